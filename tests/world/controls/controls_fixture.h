/*
 * Each test gets its own app, built in the constructor and moved on only by Frames, so nothing
 * happens between two steps unless the test asks for it. A test places and selects an object, acts
 * through injected input or directly on a slider, then reads the result from the object, the
 * stored text or the event file. The world and user data are singletons that outlive the app, so
 * they are reset before the scene is built and again when the test ends.
 */
#pragma once
// The town screen's object panel as the scene builds it, over a real world manager: a 1280x720
// (or 720x1280) overlay canvas with the manager, its town root and the world object template,
// injected input, an in-memory store holding the loaded town, and the usage events written to
// a file of the test's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "tests/world/manager/town_canvas.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/render/screen.h"
#include "platform/services/analytics.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"
#include "scenes/kit_templates.h"
#include "scenes/template_world_object.h"
#include "scenes/world_controls_builder.h"
#include "tests/support/temp_folder.h"
#include "userdata/save_user_data.h"
#include "world/controls/ui_control_slider.h"
#include "world/controls/ui_controls.h"
#include "world/manager/world_manager.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"

namespace controlstest {

// Both the name the town is loaded by and the key its text is stored under, which is why Stored
// and StoredText read the store with it.
inline constexpr const char* kTown = "res_world_001";

class ObjectControls : public ::testing::Test {
protected:
    explicit ObjectControls(int width = 1280, int height = 720) {
        app.log().SetEnabled(false);
        auto source = std::make_unique<engine::InjectedInputSource>();
        // Kept before the source is moved into the app's Input, which owns it from then on; the
        // pointer is good for as long as the app lives.
        input = source.get();
        app.Add<engine::Input>(std::make_unique<engine::Input>(std::move(source)));
        ui::UiSystem::Install(app);
        app.Add(std::make_unique<engine::Tweens>());
        app.Add(std::make_unique<engine::TriggerContacts2D>());
        app.Add<engine::Analytics>(std::make_unique<engine::Analytics>(analyticsFile));
        scenes::RegisterKitTemplates(app);
        scenes::RegisterWorldObjectTemplate(app);
        engine::Screen::SetSize(width, height);
        Tables(true);

        engine::BuildScope build;
        const worldtest::TownCanvas town = worldtest::BuildTownCanvas();
        canvas = town.canvas;
        manager = town.manager;
        selectRoot = ui::CreateUIObject("root_select", canvas);
        ui::RectOf(selectRoot)->Fill();
        worldRoot = ui::CreateUIObject("root_world", canvas);
        ui::RectOf(worldRoot)->Fill();
        parts = scenes::BuildWorldControls(selectRoot, worldRoot);
    }
    // Runs before the members are destroyed, so the singletons are reset while the app and its
    // store still exist.
    ~ObjectControls() override { Tables(false); }

    void Tables(bool open) {
        SaveWorldData::ResetInstance();
        SaveUserData::ResetInstance();
        Tavokit::TavoMessageBox::Hide();
        if (open) table = SaveWorldData::LoadFile(kTown);
    }

    // A stored sticker under the town root, as a town load makes it.
    WorldObject* Place(std::int64_t wid, float scale = 1, float rz = 0, float x = 0, float y = 0) {
        WorldObject* obj = manager->CreateWorldObject(wid, "bench", true, x, y, scale, 0, rz);
        // Recorded and saved at once, so a test can compare the stored values before and after an
        // action. Placing an id again gives it a fresh record, which the slider cases depend on.
        table->AddWorldObject(wid, "bench", obj);
        table->SaveFile();
        return obj;
    }
    // Selects `obj` and shows the panel for it, as the select mode does.
    void Select(WorldObject* obj) {
        manager->SetControlObject(obj);
        // This may change the object: a scale beyond the slider's range is pulled to the limit as
        // the slider takes it over.
        parts.controls->SetControls(obj);
    }

    UIControl_Scale* scale() { return parts.controls->m_control_scale.get(); }
    UIControl_Rotation* rotation() { return parts.controls->m_control_rotation.get(); }
    ui::Slider* Slider(UIControlSlider* c) { return c->m_slider.get(); }

    // Member `field` of record `wid` in the stored town text; null when there is none.
    nlohmann::json Stored(std::int64_t wid, const char* field) {
        const std::string text = store.GetString(kTown, "");
        if (text.empty()) return nullptr;
        nlohmann::json j = nlohmann::json::parse(text);
        const std::string key = std::to_string(wid);
        if (!j["worldObjects"].contains(key)) return nullptr;
        // The parsed text is not const, so a missing field reads as null instead of failing.
        return j["worldObjects"][key][field];
    }
    std::string StoredText() { return store.GetString(kTown, ""); }

    // Counts the lines written so far; a file not yet there gives 0. The closing quote is part of
    // the search, so a name that merely begins with the wanted one does not count.
    int EventCount(const std::string& name) {
        std::ifstream in(analyticsFile);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"name\":\"" + name + "\"") != std::string::npos;
        return n;
    }

    // A null or unplaced object fails the test but still returns a rectangle, so the caller runs
    // on to its own checks.
    engine::Rect RectOfObject(const engine::SceneObject* o) {
        engine::Rect r;
        EXPECT_TRUE(o && ui::ScreenRectOf(o, r));
        return r;
    }
    engine::Vec2 Centre(const engine::SceneObject* o) { return RectOfObject(o).center(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    // The press goes through the pointer, so whatever lies on top at the centre receives it. Press
    // and release each need a frame of their own, or the input module would not see them as two
    // states.
    void Tap(const engine::SceneObject* o) {
        const engine::Vec2 c = Centre(o);
        input->Press(c.x, c.y);
        Frames();
        input->Release();
        Frames();
    }

    // The order of these members matters: the file path needs the folder, and the store needs the
    // app. They are destroyed in reverse, so the app goes before the folder its analytics file is
    // in.
    testsupport::TempFolder folder{"tavo-controls"};
    std::filesystem::path analyticsFile = folder.path() / "analytics.jsonl";
    engine::App app;
    engine::PrefStore& store =
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    engine::InjectedInputSource* input = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* selectRoot = nullptr;
    engine::SceneObject* worldRoot = nullptr;
    WorldManager* manager = nullptr;
    SaveWorldData* table = nullptr;
    scenes::WorldControlsParts parts;
};

}  // namespace controlstest
