/*
 * Builds a complete app for each test, then offers the steps a test is made of. The usual path is
 * AddAvatar, OpenWindow, Tap, and then a look at the list, the town, the stored text or the event
 * file. Input and time move only through Tap and Frames, so nothing happens between a test's
 * steps. The save tables and the message box are shared by the process, so they are reset before
 * and after each test.
 */
#pragma once
// The town's avatar window as the scene builds it, over a real world manager and a loaded
// town: a 1280x720 overlay canvas, injected input, an in-memory store, a data folder of the
// test's own for the snapshots, the usage events in a file, a readable log, and the ways into
// the avatar scenes recorded instead of taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "avatar/data/save_avatar_data.h"
#include "avatar/snap/avatar_snap.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "tests/world/manager/town_canvas.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/render/screen.h"
#include "platform/render/texture2d.h"
#include "platform/services/analytics.h"
#include "platform/storage/folders.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"
#include "scenes/kit_templates.h"
#include "scenes/template_world_object.h"
#include "scenes/world_avatar_window_builder.h"
#include "tests/support/find_named.h"
#include "tests/support/temp_folder.h"
#include "userdata/save_user_data.h"
#include "world/avatar_window/avatar_window_links.h"
#include "world/avatar_window/ui_world_avatar_window.h"
#include "world/avatar_window/ui_world_sub_menu_avatar_window.h"
#include "world/manager/world_manager.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"

namespace avatarwindowtest {

// Serves both as the name of the town to load and as the key its text is stored under.
inline constexpr const char* kTown = "res_world_001";

// Writes each request to leave for an avatar scene into one list, so a test can compare which were
// made, in what order and with which id, while the town stays loaded.
class RecordedAvatarScenes : public IWorldAvatarScenes {
public:
    std::vector<std::string> calls;  // "select", "edit 7"
    void OnButtonToAvatar() override { calls.push_back("select"); }
    void WorldToAvatarScene(std::int64_t aid) override {
        calls.push_back("edit " + std::to_string(aid));
    }
};

// The members at the bottom are initialised before the constructor body runs, so the store and the
// recorded scenes are already in the app when the services are added. Anything a test changes in
// the store before a reload is picked up by calling Tables(true) again.
class AvatarWindow : public ::testing::Test {
protected:
    AvatarWindow() {
        app.log().AddSink(log, true);
        auto source = std::make_unique<engine::InjectedInputSource>();
        // The bare pointer is taken before ownership moves into Input, since the tests still need
        // it to inject taps.
        input = source.get();
        app.Add<engine::Input>(std::make_unique<engine::Input>(std::move(source)));
        ui::UiSystem::Install(app);
        app.Add(std::make_unique<engine::Tweens>());
        app.Add(std::make_unique<engine::TriggerContacts2D>());
        app.Add<engine::Folders>(std::make_unique<engine::Folders>(data.path()));
        app.Add<engine::Analytics>(
            std::make_unique<engine::Analytics>(data.path() / "analytics.jsonl"));
        scenes::RegisterKitTemplates(app);
        scenes::RegisterWorldObjectTemplate(app);
        scenes::RegisterAvatarWindowTemplates(app);
        engine::Screen::SetSize(1280, 720);
        Tables(true);

        // The scope lasts until the constructor returns, so the whole town canvas is built inside
        // it.
        engine::BuildScope build;
        const worldtest::TownCanvas built = worldtest::BuildTownCanvas();
        canvas = built.canvas;
        town = built.townRoot;
        manager = built.manager;
    }
    // Leaves no table or message box behind for the next test, and loads nothing.
    ~AvatarWindow() override { Tables(false); }

    // Resetting drops what the tables hold in memory. Only an opening call sets `table`, from the
    // town's text as it is in the store at that moment.
    void Tables(bool open) {
        SaveWorldData::ResetInstance();
        SaveAvatarData::ResetInstance();
        SaveUserData::ResetInstance();
        Tavokit::TavoMessageBox::Hide();
        if (open) table = SaveWorldData::LoadFile(kTown);
    }

    // The window as the world scene builds it (again, as a new world scene would).
    void OpenWindow() {
        // An earlier window goes first, so that a lookup by name does not find items of the old
        // one.
        if (window.root) engine::Destroy(window.root);
        window = scenes::BuildWorldAvatarWindow(canvas);
        // Lets the new window run two frames before a test looks at its list.
        Frames(2);
    }

    // A saved avatar with display order `sorting`, with a snapshot of `w` x `h` unless not.
    void AddAvatar(std::int64_t aid, std::int64_t sorting, bool snapshot = true, int w = 60,
                   int h = 80) {
        AvatarObjectBase record;
        record.sorting = sorting;
        record.resources = "res_avatar_001";
        // The record goes into the live avatar table. Tests that compare the stored avatar text
        // call SaveFile themselves.
        SaveAvatarData::Instance()->AddAvatarObject(aid, record);
        // Leaves a record without a picture, the case where the list cannot load a snapshot.
        if (!snapshot) return;
        engine::Texture2D tex(w, h);
        tex.Fill({200, 120, 40, 255});
        // An ASSERT in a helper returns from the helper only: the test is marked as failed but
        // carries on.
        ASSERT_TRUE(AvatarSnap::SavePNG(aid, tex));
    }
    // Avatar 2 gives Avatars/avatar_2.png under the data folder, which here is the test's own
    // temporary one.
    std::filesystem::path SnapshotFile(std::int64_t aid) const {
        return engine::Folders::Current()->persistentData() / "Avatars" /
               ("avatar_" + std::to_string(aid) + ".png");
    }

    // The list's item names, in list order.
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const auto& item : window.list->items()) {
            // Empty references are skipped, so the result can be shorter than the list itself.
            if (item) names.push_back(item->sceneObject()->name());
        }
        return names;
    }
    // A name that is not found fails the test but still returns null, so the message names the
    // missing object.
    engine::SceneObject* Named(const std::string& name) {
        engine::SceneObject* o = testsupport::FindNamed(app, name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    // Needed for buttons that repeat in every item, such as the edit and remove buttons; the
    // search starts at the named parent.
    engine::SceneObject* NamedUnder(const std::string& parent, const std::string& name) {
        engine::SceneObject* o = testsupport::FindNamedUnder(Named(parent), name);
        EXPECT_NE(o, nullptr) << parent << "/" << name;
        return o;
    }
    // Injects a tap at the object's centre and runs two frames so that its effects are in place on
    // return. As the tap goes through the input, it tests what lies at that point, not only the
    // object's handler.
    void Tap(const engine::SceneObject* o) {
        ASSERT_TRUE(testsupport::TapCentre(*input, o));
        Frames(2);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    // With no message box, or one without its text, the result is an empty string, so a comparison
    // fails instead of crashing.
    std::string MessageText() {
        auto* box = Tavokit::TavoMessageBox::goBox.get();
        return box && box->txt_msg ? box->txt_msg->text() : "";
    }
    // An empty reference counts as not shown.
    bool Shown(const engine::Ref<engine::Transform>& hint) {
        return hint && hint->sceneObject()->activeSelf();
    }

    std::string StoredText(const std::string& key) { return store.GetString(key, ""); }
    // The loaded town's stored records; none before its first save.
    nlohmann::json StoredRecords() {
        // Empty text is not valid JSON and parsing it would throw, so a town that was never saved
        // gives an empty object instead; its size is 0 and the tests can count it as usual.
        const std::string text = StoredText(kTown);
        return text.empty() ? nlohmann::json::object()
                            : nlohmann::json::parse(text)["worldObjects"];
    }
    // The search includes the closing quote, so ACT_AvatarWindow_Add does not count a longer name
    // that begins the same way. With no file yet the count is 0.
    int EventCount(const std::string& name) {
        std::ifstream in(data.path() / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"name\":\"" + name + "\"") != std::string::npos;
        return n;
    }

    // Declared first, so the folder exists before the app that writes into it and is removed only
    // after the app is gone.
    testsupport::TempFolder data{"tavo-avatar-window"};
    engine::App app;
    engine::PrefStore& store =
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    // Add hands back the interface, so it is cast to the recording class to reach `calls`; the
    // object made in the same expression is of that class.
    RecordedAvatarScenes& ways = static_cast<RecordedAvatarScenes&>(
        app.Add<IWorldAvatarScenes>(std::make_unique<RecordedAvatarScenes>()));
    // Shared with the app's log, so a test can search the messages while the app is still writing
    // them.
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    // These pointers own nothing. The constructor fills them in, and what they point to belongs to
    // the app, its scene or the save table.
    engine::InjectedInputSource* input = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* town = nullptr;
    WorldManager* manager = nullptr;
    SaveWorldData* table = nullptr;
    // Empty until OpenWindow fills it, which is why that method checks the root before destroying
    // it.
    scenes::WorldAvatarWindowParts window;
};

}  // namespace avatarwindowtest
