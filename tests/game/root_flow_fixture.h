#pragma once
// The game as it boots: the real engine, boot and content scenes on the headless fixed clock,
// with input injected and the player's data in a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/engine_assembly.h"
#include "game/main.h"
#include "game/scene_list.h"
#include "kit/resources_ex.h"
#include "kit/setting.h"
#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "tests/support/find_named.h"
#include "tests/support/temp_folder.h"
#include "userdata/save_user_data.h"

namespace testsupport {

struct RootFlow : ::testing::Test {
    TempFolder folder{"tavo-root"};
    std::filesystem::path dir = folder.path();
    engine::App app;
    engine::InjectedInputSource* input = nullptr;

    // The screen is 1280x720 unless a test lays the game out for another.
    explicit RootFlow(int width = 1280, int height = 720) {
        SaveUserData::ResetInstance();
        Tavokit::ResourcesEx::ClearForTests();
        Tavokit::Setting::ForgetInstance();
        app::CommandLine options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.dataDir = dir.string();
        options.resourcesDir = TAVO_RESOURCES_DIR;
        auto source = std::make_unique<engine::InjectedInputSource>();
        input = source.get();
        EXPECT_TRUE(app::AssembleEngine(app, options, std::move(source)));
        app.scenes().LoadScene("boot");
    }
    ~RootFlow() override {
        SaveUserData::ResetInstance();
        Tavokit::ResourcesEx::ClearForTests();
    }

    main* Root() { return dynamic_cast<main*>(Tavokit::TavoScene::Instance()); }
    bool Named(const std::string& name) { return FindNamed(app, name); }
    // Steps until the scene is current, added, loaded and its loading bar gone.
    bool SettleOn(const SceneList* scene, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            main* root = Root();
            if (root && root->CurScene() == scene && !root->IsChangeScene &&
                root->IsLoadLevel(scene) && root->RequestAddList.empty() &&
                app.scenes().GetSceneByName(scene->Value()) && !Named("TavoProgressBar"))
                return true;
            app.Step();
        }
        return false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    void Back() {
        input->Key(engine::KeyCode::Escape);
        Frames(3);
    }
    std::string Analytics() {
        std::ifstream in(dir / "data" / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

}  // namespace testsupport
