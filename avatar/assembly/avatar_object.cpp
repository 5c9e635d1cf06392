// The avatar's pictures: collecting them, finding one by slot, tinting, clearing and
// re-placing the followers.
#include "avatar/assembly/avatar_object.h"

#include <fmt/format.h>

#include "avatar/assembly/ui_sprite_pivot.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace {

// The enumerator's name, or its number for a value outside the enumeration.
std::string PartsName(Defines::eParts parts) {
    std::string_view name = Defines::ToString(parts);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(parts)) : std::string(name);
}

bool IsSlot(Defines::eParts parts) {
    auto v = static_cast<std::int32_t>(parts);
    return v >= 0 && v < Defines::PartsCount;
}

}  // namespace

void AvatarObject::Awake() {
    CollectPivotParts();
}

void AvatarObject::CollectPivotParts() {
    m_pivot_parts.clear();
    // Without a configured root the search starts at the avatar's own object.
    const engine::SceneObject* root = m_root ? m_root->sceneObject() : sceneObject();
    std::vector<UISpritePivot*> found;
    if (root) root->GetComponentsInChildren(found, /*includeInactive=*/true);
    m_pivot_parts.assign(found.begin(), found.end());
    // Set even when nothing was found, so EnsureCollected does not search again; a picture added
    // later is seen only after another collection.
    collected_ = true;
}

void AvatarObject::EnsureCollected() const {
    // The cast lets const getters start the search; the two fields it fills are mutable.
    if (!collected_) const_cast<AvatarObject*>(this)->CollectPivotParts();
}

std::vector<UISpritePivot*> AvatarObject::pivotParts() const {
    EnsureCollected();
    std::vector<UISpritePivot*> out;
    for (const auto& p : m_pivot_parts) {
        if (p) out.push_back(p.get());
    }
    return out;
}

UISpritePivot* AvatarObject::GetPivotParts(eParts parts) const {
    EnsureCollected();
    for (const auto& p : m_pivot_parts) {
        // If two pictures carry the same slot, the first one collected is used.
        if (p && p->parts == parts) return p.get();
    }
    engine::LogError(fmt::format("Failed GetPivotPart - {}", PartsName(parts)));
    return nullptr;
}

void AvatarObject::updateColor(eParts parts, const engine::Color& color) {
    if (!IsSlot(parts)) {
        engine::LogWarning(fmt::format("Not Support UpdateColor is {}", PartsName(parts)));
        return;
    }
    // Picture first: without one nothing changes, so record and pictures never disagree.
    UISpritePivot* pivot = GetPivotParts(parts);
    if (!pivot) return;
    // A slot with no field in the record is still tinted on screen. Otherwise the field keeps its
    // sprite name and only the colour part is rewritten.
    if (AvatarObjectBase::Text* field = m_base.Slot(parts)) {
        *field = AvatarObjectBase::SetColorSpriteName(*field, color);
    }
    pivot->SetColor(color);
}

void AvatarObject::Build() {
    EnsureCollected();
    for (const auto& p : m_pivot_parts) {
        // Pictures hidden at this moment are passed over and keep their image.
        if (!p || !p->sceneObject()->activeInHierarchy()) continue;
        bool keep = p->parts == eParts::Body || p->parts == eParts::Head;
        // Body and head go through the call too: they lose their soft mask but keep their sprite,
        // while the others lose both.
        p->ClearPivotImage(!keep);
    }
    UpdateBodyParts();
}

const std::vector<Defines::eParts>& AvatarObject::FollowerParts() {
    static const std::vector<eParts> kFollowers = {
        eParts::Ear,
        eParts::Hair_Back,
        eParts::Accessory_Tail,
        eParts::Accessory_Wing,
        eParts::Accessory_Mask,
        eParts::Accessory_Glass,
        eParts::Accessory_BackPacks,
        eParts::Skirt_Back,
        eParts::Coat_Back,
        eParts::Bodyset_Back,
    };
    // Built once and shared by reference. Each slot listed here is looked up by UpdateBodyParts,
    // which logs an error for one the avatar lacks.
    return kFollowers;
}

void AvatarObject::UpdateBodyParts() {
    for (eParts parts : FollowerParts()) {
        // The anchor's position is copied once, not linked, so this has to run again after the
        // body changes; ChangeParts does that. A picture with no anchor configured stays where it
        // is.
        if (UISpritePivot* pivot = GetPivotParts(parts)) pivot->UpdateParentPivot();
    }
}
