/*
 * Builds the basic look of one avatar type and fits it into this object's rect. Start loads the
 * set, initialises it if needed, builds the avatar and makes the first fit; LateUpdate compares
 * rect versions to decide on another. Fit measures the visible pictures, then scales and moves the
 * avatar as a whole.
 */
#include "avatar/select/ui_select_avatar_portrait.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/edit/avatar_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

void UISelectAvatarPortrait::Start() {
    const std::string name = AvatarResources::ResourceName(m_aid);
    res_ = AvatarResources::Load(name);
    if (!res_ || !m_avatar) {
        engine::LogError(fmt::format("Failed Load AvatarResources - {0}", name));
        return;
    }
    // Must come before the build, which takes the default colours from the set.
    if (!res_->IsInitialised()) {
        res_->Init();
        initialisedHere_ = true;
    }
    m_avatar->SetupAvatarBone(res_.get(), AvatarManager::BasicRecord(*res_));
    built_ = true;
    Fit();
}

void UISelectAvatarPortrait::LateUpdate() {
    ui::RectTransform* frame = ui::RectOf(this);
    if (built_ && frame && frame->rectVersion() != fittedVersion_) Fit();
}

void UISelectAvatarPortrait::OnDestroy() {
    if (res_ && initialisedHere_) res_->Clear();
    res_.reset();
}

void UISelectAvatarPortrait::Fit() {
    ui::RectTransform* frame = ui::RectOf(this);
    if (!frame || !m_avatar) return;
    fittedVersion_ = frame->rectVersion();
    engine::Transform* avatar = m_avatar->sceneObject()->transform();

    // What the shown pictures cover, in the avatar's own units.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (UISpritePivot* part : m_avatar->pivotParts()) {
        ui::Image* image = part->image();
        ui::RectTransform* rt = ui::RectOf(part);
        if (!image || !image->enabled() || !image->sprite || !rt ||
            !part->sceneObject()->activeInHierarchy())
            continue;
        engine::Vec3 corners[4];
        rt->GetWorldCorners(corners);
        for (const engine::Vec3& c : corners) {
            // Measuring in the avatar's own space leaves out the scale and position set by an
            // earlier fit, so repeated fits do not build on each other.
            const engine::Vec3 p = avatar->InverseTransformPoint(c);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    // With no visible picture the bounds keep their inverted start values and end here, as does an
    // area of zero width or height, which would divide by zero below.
    if (x1 <= x0 || y1 <= y0) return;

    const engine::Vec2 room = frame->rect().size();
    // The tighter direction wins: a 200x600 look in a 300x400 rect with share 0.9 gets min(360 /
    // 600, 300 / 200) = 0.6.
    const float scale = std::min(room.y * m_height_share / (y1 - y0), room.x / (x1 - x0));
    const engine::Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    const engine::Vec2 frameCentre = frame->rect().center();
    avatar->SetLocalScale({scale, scale, 1});
    // Scaling also moves the measured centre away from the avatar's origin, so the scaled centre
    // is what gets subtracted.
    avatar->SetLocalPosition(
        {frameCentre.x - centre.x * scale, frameCentre.y - centre.y * scale, 0});
}
