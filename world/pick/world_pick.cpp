// Hit tests over the screen's raycast: the first hit on a layer, and the town's pixel-exact
// pick of placed objects.
#include "world/pick/world_pick.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/layers.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_query.h"
#include "world/pick/world_object_views.h"

namespace {

std::vector<ui::RaycastResult> HitsUnder(engine::Vec2 touchPos) {
    ui::EventSystem* events = ui::EventSystem::current();
    if (!events) return {};
    return events->RaycastAll(touchPos);
}

}  // namespace

engine::SceneObject* WorldPick::RaycastGamedObject(engine::Vec2 touchPos, std::string_view layer) {
    int wanted = engine::LayerMask::NameToLayer(layer);
    for (const auto& hit : HitsUnder(touchPos)) {
        engine::SceneObject* o = hit.object.get();
        if (o && o->layer() == wanted) return o;
    }
    return nullptr;
}

engine::SceneObject* WorldPick::RaycastWorldObject(engine::Vec2 touchPos, std::string_view layer) {
    int wanted = engine::LayerMask::NameToLayer(layer);
    for (const auto& hit : HitsUnder(touchPos)) {
        engine::SceneObject* o = hit.object.get();
        // Whatever lies in front of the town on another layer (a screen control) blocks it.
        if (!o || o->layer() != wanted) return nullptr;
        auto* picking = o->GetComponent<IPickingWorldObject>();
        if (!picking) continue;
        // A transparent spot lets the touch through to the object below.
        if (IsColorPixel(picking->pickedWorldObject(), touchPos)) return o;
    }
    return nullptr;
}

bool WorldPick::IsColorPixel(const IWorldObjectPicture* world_obj, engine::Vec2 touchPos) {
    if (!world_obj) return false;
    ui::Image* img = world_obj->objectImage();
    if (!img || !img->sprite) return false;
    ui::RectTransform* rt = world_obj->pictureRect();
    if (!rt) return false;

    // Through the camera the picture's canvas is seen by (none for a screen overlay), as the
    // raycast that found it looked.
    engine::Vec2 local;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rt, touchPos, ui::ViewCameraOf(rt->sceneObject()), local)) {
        return false;
    }
    // The local point is counted from the picture's centre; the texture from its lower-left.
    engine::Vec2 size = world_obj->pictureSize();
    float x = local.x + std::trunc(size.x * 0.5f);
    float y = local.y + std::trunc(size.y * 0.5f);

    const engine::Sprite& sprite = *img->sprite;
    if (!sprite.texture()) return false;
    engine::Texture2D* pixels = sprite.texture2D();
    if (!pixels) {
        engine::LogError(fmt::format("Not Readable Texture Format - {}", sprite.name()));
        return false;
    }
    // Truncated toward zero; a point off the sprite is not on the picture (the texture read
    // itself would clamp it to the edge pixel, or read a neighbour on a shared atlas page).
    int px = static_cast<int>(x), py = static_cast<int>(y);
    const engine::Rect& r = sprite.rect();
    if (px < 0 || py < 0 || px >= static_cast<int>(r.width) || py >= static_cast<int>(r.height)) {
        return false;
    }
    return pixels->GetAlpha(static_cast<int>(r.x) + px, static_cast<int>(r.y) + py) != 0;
}
