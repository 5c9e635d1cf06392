// Building the avatar from a record and changing one slot, with the linked back layers and
// the body set's take-off groups.
#include <memory>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"

namespace {

// What a slot shows when asked to show nothing: a face needs its head, eyes, mouth and hair.
std::string BasicName(Defines::eParts parts) {
    switch (parts) {
        case Defines::eParts::Head:
            return Defines::BasicHeadName();
        case Defines::eParts::Eye:
            return Defines::BasicEyeName();
        case Defines::eParts::Mouth:
            return Defines::BasicMouthName();
        case Defines::eParts::Hair:
            return Defines::BasicHairName();
        default:
            return {};
    }
}

// Every occurrence, scanning on after each replacement so "eye" -> "eyeback" cannot loop.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

}  // namespace

const std::vector<Defines::eParts>& AvatarObject::SetupOrder() {
    using P = eParts;
    static const std::vector<eParts> kOrder = {
        P::Body,
        P::BodyPattern,
        P::Head,
        P::HeadPattern,
        P::EyeBack,
        P::Eye,
        P::Eyebrow,
        P::Nose,
        P::Mouth,
        P::Ear,
        P::Socks,
        P::Shoes,
        P::Pants,
        P::Skirt,
        P::Shirt,
        P::Coat,
        P::Bag,
        P::BodySet,
        P::Hair_Front,
        P::Hair_Back,
        P::Hair,
        P::Face_Forehead,
        P::Face_Noesering,
        P::Face_Earring,
        P::Face_Beard,
        P::Accessory_Wing,
        P::Accessory_Tail,
        P::Accessory_Hair,
        P::Accessory_Cap,
        P::Accessory_Glass,
        P::Accessory_Necklace,
        P::Accessory_Mask,
        P::Accessory_BackPacks,
        P::Glove,
        P::Skirt_Back,
        P::Coat_Back,
        P::Bodyset_Back,
        P::Attach_Body,
        P::Tights,
        P::Handbag,
        P::Top,
    };
    return kOrder;
}

void AvatarObject::SetupAvatarBone(const AvatarResources* _res, const AvatarObjectBase& _base) {
    m_base.toClone(_base);
    // Read at each call: a front layer rewrites its back layer's field before that turn.
    for (eParts parts : SetupOrder()) {
        const AvatarObjectBase::Text* field = m_base.Slot(parts);
        ChangeParts(_res, parts, field ? *field : AvatarObjectBase::Text());
    }
}

void AvatarObject::ChangeParts(const AvatarResources* _res, eParts parts,
                               AvatarObjectBase::Text spr_name) {
    engine::Color color = AvatarObjectBase::ConvertColor(spr_name);
    // A value that is only a colour names no sprite; it counts as empty throughout, so a
    // body set cannot be "worn" with nothing recorded.
    std::string name = AvatarObjectBase::GetSpriteName(spr_name);
    if (parts == eParts::BodySet) SetActiveBodySet(!name.empty());
    if (name.empty()) name = BasicName(parts);

    std::shared_ptr<engine::Sprite> sprite =
        !name.empty() && _res ? _res->LoadSprite(name) : nullptr;
    // The body is never emptied: an avatar without one has nothing to hang its parts on.
    if (parts == eParts::Body && !sprite) return;

    UISpritePivot* pivot = GetPivotParts(parts);
    if (!pivot) return;
    pivot->SetSpritePivot(sprite);
    pivot->SetColor(color);

    // A name the set lacks is still recorded, so a later set that has it shows it.
    if (AvatarObjectBase::Text* field = m_base.Slot(parts)) {
        *field = AvatarObjectBase::SetColorSpriteName(name, color);
    }
    ChangeLinkParts(_res, parts);
    if (parts == eParts::Body) UpdateBodyParts();
}

Defines::eParts AvatarObject::LinkedBackParts(eParts front) {
    switch (front) {
        case eParts::Eye:
            return eParts::EyeBack;
        case eParts::Skirt:
            return eParts::Skirt_Back;
        case eParts::Coat:
            return eParts::Coat_Back;
        case eParts::BodySet:
            return eParts::Bodyset_Back;
        default:
            return eParts::None;
    }
}

std::string AvatarObject::LinkedBackName(eParts front, const std::string& front_name) {
    switch (front) {
        case eParts::Eye:
            return ReplaceAll(front_name, "eye", "eyeback");
        case eParts::Skirt:
            return ReplaceAll(front_name, "skirt", "skirt_back");
        case eParts::Coat:
            return ReplaceAll(front_name, "coat", "coat_back");
        case eParts::BodySet:
            return ReplaceAll(front_name, "bodyset", "bodyset_back");
        default:
            return {};
    }
}

void AvatarObject::ChangeLinkParts(const AvatarResources* _res, eParts parts) {
    eParts back = LinkedBackParts(parts);
    if (back == eParts::None) return;
    UISpritePivot* front = GetPivotParts(parts);
    if (!front) return;
    // What the front shows, not what the record says: a missing sprite shows nothing.
    std::string front_name = front->SpriteName();
    if (front_name.empty()) {
        // An eye that shows nothing keeps its white; other back layers go with their front.
        if (parts == eParts::Eye) return;
        ChangeParts(_res, back, std::string());
        return;
    }
    ChangeParts(_res, back, LinkedBackName(parts, front_name));
}

bool AvatarObject::IsActiveBodySet() const {
    return m_base.bodyset && !m_base.bodyset->empty();
}

void AvatarObject::SetActiveBodySet(bool bActive) {
    for (const auto& group : m_root_takeoffs) {
        if (group) group->sceneObject()->SetActive(!bActive);
    }
    if (bActive) return;
    for (eParts parts : {eParts::BodySet, eParts::Bodyset_Back}) {
        if (UISpritePivot* pivot = GetPivotParts(parts)) pivot->SetSpritePivot(nullptr);
    }
    m_base.bodyset = std::string();
    m_base.bodyset_back = std::string();
}

bool AvatarObject::IsEqualBody(const AvatarResources* _res, eParts parts,
                               const std::string& body_name) const {
    UISpritePivot* pivot = GetPivotParts(parts);
    std::string current = pivot ? pivot->SpriteName() : std::string();
    if (current.empty() || body_name.empty()) return false;
    std::string type = Defines::SpriteToBodyName(current);
    // A body that names no type, or a type this set does not carry, is taken as matching:
    // there is no other body to change to.
    if (type.empty()) return true;
    if (_res && !_res->LoadSprite(type)) return true;
    return type == body_name;
}
