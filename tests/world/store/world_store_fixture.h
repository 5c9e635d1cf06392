#pragma once
// An in-memory preference store, a tiny resource folder with two towns, and a stand-in for
// the world manager that makes plain named objects under a town root and notes every request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatar/data/save_avatar_data.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/storage/memory_pref_store.h"
#include "tests/support/resource_folder.h"
#include "world/data/register_world_data.h"
#include "world/data/world_resources.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"
#include "world/store/world_object_spawner.h"

namespace worldtest {

class FakeWorldManager : public engine::Component, public WorldObjectSpawner {
public:
    engine::SceneObject* root = nullptr;
    std::vector<std::string> requests;  // "sticker 0000 bench", "avatar 0002 9", "destroy 0003"

    WorldObject* CreateWorldObject(std::int64_t wid, const std::string& spr_name, bool, float x,
                                   float y, float scale, float ry, float rz) override {
        requests.push_back("sticker " + SaveWorldData::WidName(wid) + " " + spr_name);
        return Make(wid, x, y, scale, ry, rz);
    }
    WorldObject* CreateAvatarObject(std::int64_t wid, std::int64_t aid, bool, float x, float y,
                                    float scale, float ry, float rz) override {
        requests.push_back("avatar " + SaveWorldData::WidName(wid) + " " + std::to_string(aid));
        return Make(wid, x, y, scale, ry, rz);
    }
    void DestroyWorldObject(std::int64_t wid) override {
        requests.push_back("destroy " + SaveWorldData::WidName(wid));
        if (auto* o = root->Find(SaveWorldData::WidName(wid))) engine::Destroy(o);
    }

    // An object as the template makes it: a root with an animation child.
    WorldObject* Make(std::int64_t wid, float x, float y, float scale, float ry, float rz) {
        return MakeWorldObject(root, SaveWorldData::WidName(wid), {x, y, 0}, scale, ry, rz);
    }
    static WorldObject* MakeWorldObject(engine::SceneObject* parent, const std::string& name,
                                        engine::Vec3 pos, float scale = 1, float ry = 0,
                                        float rz = 0);
};

class WorldStore : public ::testing::Test {
protected:
    WorldStore();
    ~WorldStore() override;

    // The town of `name` from the folder, initialised as the town menu does.
    std::shared_ptr<WorldResources> Town(const std::string& name);
    // Opens the town and loads its objects into the fake manager, as a town load does.
    SaveWorldData* Visit(const std::string& name);
    // A saved avatar in the avatar store.
    void AddAvatar(std::int64_t aid);
    std::string Stored(const std::string& key) { return store.GetString(key, "<none>"); }
    // The records' ids, in order.
    static std::vector<std::int64_t> Ids(const SaveWorldData& t);
    std::vector<std::string> RootChildren() const;
    // Log lines that contain `fragment`.
    int Logged(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log->lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    engine::App app;
    engine::PrefStore& store =
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    engine::ResourceCatalogue* catalogue = nullptr;
    FakeWorldManager* manager = nullptr;
};

}  // namespace worldtest
