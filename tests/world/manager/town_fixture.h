#pragma once
// A small town screen built headless around the real world manager: a 1280x720 overlay canvas
// at scale 1 (a canvas unit is a screen pixel, the canvas's origin the screen centre, y up),
// the wallpaper behind the town root, a button and the recycle area in front of it, the real
// world object template and message box, injected mouse input, an in-memory store and a tiny
// resource folder with two towns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/input/injected_input_source.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/storage/pref_store.h"
#include "tests/support/resource_folder.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"

namespace towntest {

// Sticker pictures, 40x40: "card" is opaque; "corner" has its upper right quarter clear.
inline constexpr int kSide = 40;
inline constexpr const char* kTown = "res_world_001";
inline constexpr const char* kOtherTown = "res_world_002";

class TownScene : public ::testing::Test {
protected:
    TownScene();
    ~TownScene() override;

    std::shared_ptr<WorldResources> Town(const std::string& name);
    // Loads the town as the town menu does, then lets a frame pass (the old town is freed).
    bool Load(const std::string& name = kTown);

    // Screen point (pixels, top left) of a canvas point (units from the centre, y up).
    engine::Vec2 Screen(engine::Vec2 canvas) const;
    // A screen of `w` x `h` pixels with the world screen's town canvas scaling.
    void UseTownScreen(int w, int h);

    // Input, a frame each step.
    void Press(engine::Vec2 canvas);
    void MoveTo(engine::Vec2 canvas);
    void Release();
    void Tap(engine::Vec2 canvas) {
        Press(canvas);
        Release();
    }
    void Frames(int n);

    // A sticker placed as the sticker menu places it, then put at `at` without animation.
    WorldObject* Place(const std::string& sprite, engine::Vec2 at);
    // The live children of the town root, in drawing order.
    std::vector<std::string> Children() const;
    WorldObject* Child(const std::string& name) const;
    // The stored town table's record ids, in order, as the store has them now.
    std::vector<std::string> StoredIds(const std::string& key = kTown) const;
    std::string Stored(const std::string& key) const { return store->GetString(key, "<none>"); }
    // Log lines that contain `fragment`.
    int Logged(const std::string& fragment) const;
    // A saved avatar with a snapshot (40x40 opaque) or without one.
    void AddAvatar(std::int64_t aid, bool withSnapshot);

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    testsupport::TempFolder data;
    engine::App app;
    engine::InjectedInputSource* input = nullptr;
    engine::PrefStore* store = nullptr;
    engine::ResourceCatalogue* catalogue = nullptr;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* townRoot = nullptr;
    engine::SceneObject* button = nullptr;   // a screen control at canvas (-500, 250)
    engine::SceneObject* recycle = nullptr;  // the recycle area at canvas (500, -250)
    engine::SceneObject* wallpaper = nullptr;
    WorldManager* manager = nullptr;
};

inline constexpr engine::Vec2 kButtonAt{-500, 250};
inline constexpr engine::Vec2 kRecycleAt{500, -250};

}  // namespace towntest
