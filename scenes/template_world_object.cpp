// "prefabs/prefab_WorldObject": a placed sticker or avatar.
//
//   prefab_WorldObject   WorldObject; placed, scaled and turned about z by the world manager
//     animation          the reactions scale it; turned 180 degrees about y to mirror
//       picture          the sticker sprite or avatar snapshot, pivot at its centre, outlined
//                        while selected
//         hit            the invisible hit-test image over the whole picture (raycast target)
//     trigger            a unit trigger box scaled to the picture's pixel size
//
// Everything lies on the layer "Default": the screen's controls are on "UI", and the pick
// looks through placed objects only until it meets something of another layer.
#include "scenes/template_world_object.h"

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/physics2d/trigger_collider_2d.h"
#include "platform/render/layers.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/skin.h"
#include "world/manager/world_manager.h"
#include "world/objects/event_trigger.h"
#include "world/objects/picking_world_object.h"
#include "world/objects/world_object.h"

namespace scenes {

namespace {

engine::SceneObject* CreatePart(const char* name, engine::SceneObject* parent) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    o->SetLayer(engine::kLayerDefault);
    ui::RectOf(o)->SetSizeDelta({0, 0});
    return o;
}

}  // namespace

engine::SceneObject* BuildWorldObjectTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root = CreatePart("prefab_WorldObject", parent);
    auto* obj = root->AddComponent<WorldObject>();
    obj->m_rtRoot = ui::RectOf(root);

    engine::SceneObject* animation = CreatePart("animation", root);
    obj->m_rtAnmation = ui::RectOf(animation);

    engine::SceneObject* picture = CreatePart("picture", animation);
    auto* img = picture->AddComponent<ui::Image>();
    img->raycastTarget = false;  // the hit-test image answers the raycast
    auto* outline = picture->AddComponent<ui::Outline>();
    outline->effectColor = look::kSkin.worldObject.selectOutline;
    outline->effectDistance = look::kSkin.worldObject.selectOutlineDistance;
    outline->SetEnabled(false);
    obj->m_object_img = img;
    obj->m_object_outline = outline;
    obj->m_rt_img = ui::RectOf(picture);

    engine::SceneObject* hit = CreatePart("hit", picture);
    ui::RectOf(hit)->Fill();
    auto* hitImg = hit->AddComponent<ui::Image>();
    hitImg->color = engine::Color{1, 1, 1, 0};
    hitImg->raycastTarget = true;
    auto* picking = hit->AddComponent<PickingWorldObject>();
    picking->m_world_obj = obj;
    picking->m_img = hitImg;

    engine::SceneObject* trigger = CreatePart("trigger", root);
    trigger->AddComponent<engine::TriggerCollider2D>();
    trigger->AddComponent<EventTrigger>();
    obj->m_rtTrigger = ui::RectOf(trigger);
    return root;
}

void RegisterWorldObjectTemplate(engine::App& app) {
    app.templates().Register(WorldManager::kWorldObjectTemplate, BuildWorldObjectTemplate);
}

}  // namespace scenes
