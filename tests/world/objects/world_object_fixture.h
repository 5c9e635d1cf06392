/*
 * Assembles a running app and builds placed objects on its canvas, so that tests can drive them
 * frame by frame. The constructor installs the services first, then the canvas, event system and
 * town root, which is why MakeObject needs only a name and a position. A test usually gives the
 * object a picture through InitObject and then calls Frames or Seconds, since contacts are
 * reported only as the app steps. The saved user data is reset at both ends of a test, as it is
 * shared beyond the single fixture.
 */
#pragma once
// A 1280x720 overlay canvas with an event system and injected input, the tween service, the
// contact pass, an in-memory store for the user's switches and the recording vibrator; and a
// placed object assembled the way the world object template lays it out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/physics2d/trigger_collider_2d.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/services/vibrator.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_system.h"
#include "userdata/save_user_data.h"
#include "tests/support/step_time.h"
#include "world/objects/event_trigger.h"
#include "world/objects/picking_world_object.h"
#include "world/objects/world_object.h"

namespace worldtest {

class WorldObjects : public ::testing::Test {
protected:
    WorldObjects() {
        app.log().SetEnabled(false);
        auto source = std::make_unique<engine::InjectedInputSource>();
        // The raw pointer must be taken before the move below, which hands the source to Input and
        // leaves the local pointer empty.
        input = source.get();
        app.Add<engine::Input>(std::make_unique<engine::Input>(std::move(source)));
        ui::UiSystem::Install(app);
        app.Add(std::make_unique<engine::Tweens>());
        app.Add(std::make_unique<engine::TriggerContacts2D>());
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
        // The app owns the vibrator. The address of the stored one is kept so that tests can count
        // its pulses.
        vibrator = &app.Add(std::make_unique<engine::Vibrator>());
        engine::Screen::SetSize(1280, 720);
        SaveUserData::ResetInstance();

        canvasObject = ui::CreateUIObject("canvas");
        canvasObject->AddComponent<ui::Canvas>();
        canvasObject->AddComponent<ui::GraphicRaycaster>();
        engine::SceneObject* es = engine::SceneObject::Create("event_system");
        eventSystem = es->AddComponent<ui::EventSystem>();
        es->AddComponent<ui::StandaloneInputModule>();
        townRoot = ui::CreateUIObject("town_root", canvasObject);
        // Anchors at opposite corners with no extra size stretch the town over the whole canvas.
        // Object positions therefore count from the screen's middle: {100, 0} lies at screen point
        // (740, 360).
        ui::RectOf(townRoot)->SetAnchors({0, 0}, {1, 1});
        ui::RectOf(townRoot)->SetSizeDelta({0, 0});
        ui::UiSystem::Current().Update();
    }
    // The body runs before the members are destroyed, so the saved data is dropped while the app
    // and its preference store still exist.
    ~WorldObjects() override { SaveUserData::ResetInstance(); }

    // Root, animation child with the picture (and its outline) and the hit-test image, and
    // the trigger child with its area and relay. Built as a template builds: fields set before
    // the creation steps run.
    WorldObject* MakeObject(const std::string& name, engine::Vec2 pos = {}) {
        // Creation steps wait for this scope to end at the return. The caller thus gets an object
        // that has been through them, and can read m_event_trigger at once although nothing here
        // assigns it.
        engine::BuildScope build;
        engine::SceneObject* root = ui::CreateUIObject(name, townRoot);
        engine::SceneObject* anim = ui::CreateUIObject("animation", root);
        engine::SceneObject* picture = ui::CreateUIObject("picture", anim);
        auto* img = picture->AddComponent<ui::Image>();
        auto* outline = picture->AddComponent<ui::Outline>();
        engine::SceneObject* hit = ui::CreateUIObject("hit", anim);
        // Stretched over the animation child instead of given a size of its own, so it follows
        // that child's size.
        ui::RectOf(hit)->SetAnchors({0, 0}, {1, 1});
        ui::RectOf(hit)->SetSizeDelta({0, 0});
        hit->AddComponent<ui::Image>();
        engine::SceneObject* trigger = ui::CreateUIObject("trigger", root);
        // InitObject scales this child to the picture, and the area grows with it: a 40 by 20
        // picture gives the scale (40, 20, 0).
        trigger->AddComponent<engine::TriggerCollider2D>();
        trigger->AddComponent<EventTrigger>();
        auto* w = root->AddComponent<WorldObject>();
        w->m_rtRoot = ui::RectOf(root);
        w->m_rtAnmation = ui::RectOf(anim);
        w->m_rtTrigger = ui::RectOf(trigger);
        w->m_object_img = img;
        w->m_object_outline = outline;
        // A raycast reports the hit child, not the root. This link leads from there back to the
        // placed object.
        hit->AddComponent<PickingWorldObject>()->m_world_obj = w;
        ui::RectOf(root)->SetAnchoredPosition(pos);
        return w;
    }

    // A readable picture of the given pixel size.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name, int w, int h) {
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        // The sprite covers the whole texture, so its size is exactly w by h pixels.
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(w), float(h)));
        sprite->SetName(name);
        return sprite;
    }

    static engine::Vec3 AnimScale(const WorldObject* o) { return o->m_rtAnmation->localScale(); }
    static float MirrorAngle(const WorldObject* o) { return o->m_rtAnmation->localEulerAngles().y; }
    void Frames(int n = 1) {
        // One step is one frame. For two areas that stay in touch, the first step reports the
        // enter and the next one a stay.
        for (int i = 0; i < n; ++i) app.Step();
    }
    void Seconds(double s) { testsupport::StepSeconds(app, s); }

    // Declared first and so destroyed last. The pointers below own nothing and are good only as
    // long as what the app and the scene hold.
    engine::App app;
    engine::InjectedInputSource* input = nullptr;
    engine::Vibrator* vibrator = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    engine::SceneObject* townRoot = nullptr;
    ui::EventSystem* eventSystem = nullptr;
};

}  // namespace worldtest
