/*
 * Test support that gives each store test its own two-town resource folder, in-memory preferences
 * and fake manager. The constructor resets the saved-data singletons, registers the loaders,
 * writes the town files and then builds the manager with its root. A test normally enters through
 * Visit, which loads and initialises a town, marks the former objects for destruction, opens the
 * town's table and lets it spawn into the manager. Stepping the app then frees what was marked.
 */
#include "world_store_fixture.h"

#include "platform/ui/rect_transform.h"

namespace worldtest {

// The two rotations go to different objects: with ry 180 and rz 30 the animation child gets (0,
// 180, 0) and the root (0, 0, 30). A check on ry must therefore look at the child.
WorldObject* FakeWorldManager::MakeWorldObject(engine::SceneObject* parent, const std::string& name,
                                               engine::Vec3 pos, float scale, float ry, float rz) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    engine::SceneObject* anim = ui::CreateUIObject("animation", o);
    auto* w = o->AddComponent<WorldObject>();
    w->m_rtRoot = ui::RectOf(o);
    w->m_rtAnmation = ui::RectOf(anim);
    anim->transform()->SetLocalEulerAngles({0, ry, 0});
    o->transform()->SetLocalPosition(pos);
    o->transform()->SetLocalScale({scale, scale, 1});
    o->transform()->SetLocalEulerAngles({0, 0, rz});
    return w;
}

WorldStore::WorldStore() {
    app.log().SetEnabled(false);
    app.log().AddSink(log, true);
    // The singletons outlive a single test, so records left by an earlier one would otherwise show
    // up here. The destructor resets them again for whatever runs next.
    SaveWorldData::ResetInstance();
    SaveAvatarData::ResetInstance();
    catalogue = &app.Add<engine::ResourceCatalogue>(
        std::make_unique<engine::ResourceCatalogue>(folder.path()));
    engine::RegisterRenderLoaders(*catalogue);
    RegisterWorldData(app);
    for (const char* sprite : {"bg_street", "bench", "bus"}) {
        folder.WritePng(std::string("world/t1/") + sprite + ".png");
    }
    // Town 1 comes with a bench placed and a wallpaper chosen; town 2 with nothing.
    folder.Write("tables/res_world_001_savedata.txt",
                 R"({"worldObjects": {"4": {"spr_name": "bench", "x": 10}},
                     "wallpaper_back": "bg_street"})");
    folder.Write("res_world_001.asset.json",
                 R"({"type": "WorldResources",
                     "m_txt_saveData": "tables/res_world_001_savedata",
                     "m_res": {"m_wallpaper_back": "world/t1/bg_street",
                               "m_sprits": ["world/t1/bg_street", "world/t1/bench",
                                            "world/t1/bus"]}})");
    folder.Write("res_world_002.asset.json",
                 R"({"type": "WorldResources",
                     "m_res": {"m_sprits": ["world/t1/bench", "world/t1/bus"]}})");
    engine::SceneObject* managerObject = engine::SceneObject::Create("world_manager");
    manager = managerObject->AddComponent<FakeWorldManager>();
    manager->root = ui::CreateUIObject("town_root", managerObject);
}

WorldStore::~WorldStore() {
    SaveWorldData::ResetInstance();
    SaveAvatarData::ResetInstance();
}

std::shared_ptr<WorldResources> WorldStore::Town(const std::string& name) {
    auto set = catalogue->Load<WorldResources>(name);
    if (set) set->Init();
    return set;
}

SaveWorldData* WorldStore::Visit(const std::string& name) {
    auto res = Town(name);
    if (!res) return nullptr;
    // Destroy only marks a child, so childCount stays the same and the index walk skips none.
    for (size_t i = 0; i < manager->root->childCount(); ++i)
        engine::Destroy(manager->root->GetChild(i));
    SaveWorldData* table = SaveWorldData::OpenTownTable(*res);
    if (table) table->LoadWorldData(res.get());
    app.Step();  // the town of before is freed
    return table;
}

void WorldStore::AddAvatar(std::int64_t aid) {
    SaveAvatarData::Instance()->AddAvatarObject(aid, AvatarObjectBase());
}

std::vector<std::int64_t> WorldStore::Ids(const SaveWorldData& t) {
    std::vector<std::int64_t> ids;
    for (const auto& [wid, record] : t.worldObjects) ids.push_back(wid);
    return ids;
}

std::vector<std::string> WorldStore::RootChildren() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < manager->root->childCount(); ++i) {
        // A destroyed child stays under the root until the next Step, so it is filtered out here.
        if (!manager->root->GetChild(i)->IsDestroyed())
            names.push_back(manager->root->GetChild(i)->name());
    }
    return names;
}

}  // namespace worldtest
