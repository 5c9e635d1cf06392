/*
 * Runs a small town in process, with injected input, preferences in memory and resources from a
 * test folder, so tests can play it frame by frame. The constructor registers the services, writes
 * two resource sets and builds the canvas scene; Load then puts one of the sets into the world
 * manager. Pointer helpers and Place change the scene and step the App, while the query helpers
 * read back the scene, the stored preferences or the log without stepping. Points are given in
 * canvas units and converted to screen pixels at the moment of the call. The saved-data tables are
 * singletons shared by all scenes, so they are reset at both ends of a scene's life.
 */
#include "town_fixture.h"

#include <filesystem>
#include <fstream>

#include "avatar/data/save_avatar_data.h"
#include "avatar/snap/avatar_snap.h"
#include "avatar/snap/snapshot_file.h"
#include "kit/tavo_message_box.h"
#include "platform/input/input.h"
#include "platform/render/layers.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_loaders.h"
#include "platform/render/screen.h"
#include "platform/storage/folders.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_system.h"
#include "scenes/kit_templates.h"
#include "scenes/template_world_object.h"
#include "userdata/save_user_data.h"
#include "world/data/register_world_data.h"
#include "world/data/town_view.h"
#include "world/objects/button_recycle_area.h"
#include "world/wallpaper/wall_paper_manager.h"

namespace towntest {

namespace {

// Makes an opaque white picture and, if asked, sets only the alpha of its upper right quarter to
// 0. For 4 by 4 that is rows 0 and 1, columns 2 and 3; the first cleared byte is (0 * 4 + 2) * 4 +
// 3 = 11. The result is a string of raw bytes built with an explicit size, because PNG data
// contains zero bytes.
std::string Png(int w, int h, bool clearUpperRight) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h) * 4, 255);
    if (clearUpperRight) {
        for (int row = 0; row < h / 2; ++row) {  // top rows first
            for (int x = w / 2; x < w; ++x) rgba[(row * w + x) * 4 + 3] = 0;
        }
    }
    auto png = engine::EncodePNG(w, h, rgba, engine::RowOrder::TopFirst);
    return std::string(reinterpret_cast<const char*>(png.data()), png.size());
}

// These instances outlive a single scene. Without the reset, avatars or objects saved in one test
// would still be there in the next.
void ForgetTables() {
    SaveWorldData::ResetInstance();
    SaveAvatarData::ResetInstance();
    SaveUserData::ResetInstance();
}

}  // namespace

TownScene::TownScene() {
    ForgetTables();
    app.log().SetEnabled(false);
    app.log().AddSink(log, true);
    auto source = std::make_unique<engine::InjectedInputSource>();
    // The raw pointer is taken before the move, which leaves source null. Input owns the object
    // from then on, and the scene only borrows it to inject events.
    input = source.get();
    app.Add<engine::Input>(std::make_unique<engine::Input>(std::move(source)));
    ui::UiSystem::Install(app);
    app.Add(std::make_unique<engine::Tweens>());
    store = &app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    app.Add<engine::Folders>(std::make_unique<engine::Folders>(data.path()));
    catalogue = &app.Add<engine::ResourceCatalogue>(
        std::make_unique<engine::ResourceCatalogue>(folder.path()));
    engine::RegisterRenderLoaders(*catalogue);
    RegisterWorldData(app);
    scenes::RegisterKitTemplates(app);
    scenes::RegisterWorldObjectTemplate(app);
    engine::Screen::SetSize(1280, 720);

    folder.Write("world/t1/card.png", Png(kSide, kSide, false));
    folder.Write("world/t1/corner.png", Png(kSide, kSide, true));
    folder.Write("world/t1/bg_sky.png", Png(4, 4, false));
    folder.Write("world/t2/bg_night.png", Png(4, 4, false));
    // Both sets contain card, but corner is only in the first, and the second leaves out the
    // avatar scale. Wallpapers differ too, so a switch between the towns can be seen.
    folder.Write("res_world_001.asset.json",
                 R"({"type": "WorldResources",
                     "m_res": {"m_avatar_scale_factor": 0.5,
                               "m_wallpaper_back": "world/t1/bg_sky",
                               "m_sprits": ["world/t1/bg_sky", "world/t1/card",
                                            "world/t1/corner"]}})");
    folder.Write("res_world_002.asset.json",
                 R"({"type": "WorldResources",
                     "m_res": {"m_wallpaper_back": "world/t2/bg_night",
                               "m_sprits": ["world/t2/bg_night", "world/t1/card"]}})");

    // The scope stays open until the constructor ends. It holds back the creation steps, so the
    // managers find m_img_bg_simple and m_root already set, although these are assigned after
    // AddComponent.
    engine::BuildScope build;
    canvas = ui::CreateUIObject("canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::GraphicRaycaster>();

    wallpaper = ui::CreateUIObject("wallpaper", canvas);
    wallpaper->SetLayer(engine::kLayerDefault);
    auto* bg = wallpaper->AddComponent<ui::Image>();
    // The wallpaper takes no part in raycasts, so a press on empty ground does not hit its image.
    bg->raycastTarget = false;
    wallpaper->AddComponent<WallPaperManager>()->m_img_bg_simple = bg;

    townRoot = ui::CreateUIObject("town_root", canvas);
    townRoot->SetLayer(engine::kLayerDefault);
    ui::RectOf(townRoot)->Fill();

    button = ui::CreateUIObject("btn_test", canvas);
    button->SetLayer(engine::kLayerUI);
    ui::RectOf(button)->Place(kButtonAt, {120, 80});
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();

    recycle = ui::CreateUIObject("recycle_area", canvas);
    recycle->SetLayer(engine::kLayerUI);
    ui::RectOf(recycle)->Place(kRecycleAt, {160, 160});
    recycle->AddComponent<ui::Image>();
    recycle->AddComponent<Button_RecycleArea>();

    manager = canvas->AddComponent<WorldManager>();
    manager->m_root = ui::RectOf(townRoot);

    engine::SceneObject* events = engine::SceneObject::Create("event_system");
    events->AddComponent<ui::EventSystem>();
    events->AddComponent<ui::StandaloneInputModule>();
}

// The body runs before the members are destroyed, so the message box is hidden while the App still
// exists.
TownScene::~TownScene() {
    Tavokit::TavoMessageBox::Hide();
    ForgetTables();
}

std::shared_ptr<WorldResources> TownScene::Town(const std::string& name) {
    auto set = catalogue->Load<WorldResources>(name);
    if (set) set->Init();
    return set;
}

// A name that cannot be loaded reaches ReLoadWorld as null, and its answer is returned unchanged.
// One frame is run afterwards whether or not the load succeeded.
bool TownScene::Load(const std::string& name) {
    const bool loaded = manager->ReLoadWorld(Town(name));
    app.Step();
    return loaded;
}

// Canvas points start at the centre with y up, screen points at the top left with y down, hence
// the minus sign. At 1280 by 720 and scale 1, (100, 50) becomes (740, 310); at scale 2 it becomes
// (840, 260).
engine::Vec2 TownScene::Screen(engine::Vec2 canvasPoint) const {
    const float scale = canvas->GetComponent<ui::Canvas>()->scaleFactor();
    return {engine::Screen::width() / 2.0f + canvasPoint.x * scale,
            engine::Screen::height() / 2.0f - canvasPoint.y * scale};
}

// Switches from the plain canvas to the scaling the town uses. Call it once per scene, since each
// call adds another scaler. The step lets the new scale take effect before Screen reads it for the
// next pointer position.
void TownScene::UseTownScreen(int w, int h) {
    engine::Screen::SetSize(w, h);
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    const ui::ScalerSettings town = townview::TownCanvasScaler();
    scaler->uiScaleMode = town.mode;
    scaler->referenceResolution = town.referenceResolution;
    scaler->screenMatchMode = town.match;
    scaler->matchWidthOrHeight = town.matchWidthOrHeight;
    scaler->scaleFactor = town.scaleFactor;
    app.Step();
}

// The event is injected first and then a frame is run, so its effects are visible on return. The
// pointer stays down until Release, which makes a following MoveTo a drag.
void TownScene::Press(engine::Vec2 canvasPoint) {
    engine::Vec2 p = Screen(canvasPoint);
    input->Press(p.x, p.y);
    app.Step();
}

void TownScene::MoveTo(engine::Vec2 canvasPoint) {
    engine::Vec2 p = Screen(canvasPoint);
    input->Move(p.x, p.y);
    app.Step();
}

void TownScene::Release() {
    input->Release();
    app.Step();
}

void TownScene::Frames(int n) {
    for (int i = 0; i < n; ++i) app.Step();
}

// Spawns a sticker and skips its entry animation. The tweens are stopped before the position is
// set, as a running one could move the object again, and the transform is saved after that, so the
// stored record has the final place. Returns null, without running a frame, if the manager spawns
// nothing.
WorldObject* TownScene::Place(const std::string& sprite, engine::Vec2 at) {
    WorldObject* obj = manager->DoSpawnSticker(sprite);
    if (!obj) return nullptr;
    engine::Tweens::Current()->Kill(obj->transform());
    engine::Tweens::Current()->Kill(obj->m_rtAnmation.get());
    obj->ResetAnimation();
    obj->transform()->SetLocalPosition({at.x, at.y, 0});
    manager->SaveObjectTransform(obj);
    app.Step();
    return obj;
}

std::vector<std::string> TownScene::Children() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < townRoot->childCount(); ++i) {
        // A destroyed object can still be listed under its parent, so it is filtered out here and
        // in Child.
        if (!townRoot->GetChild(i)->IsDestroyed()) names.push_back(townRoot->GetChild(i)->name());
    }
    return names;
}

WorldObject* TownScene::Child(const std::string& name) const {
    for (size_t i = 0; i < townRoot->childCount(); ++i) {
        engine::SceneObject* o = townRoot->GetChild(i);
        if (!o->IsDestroyed() && o->name() == name) return o->GetComponent<WorldObject>();
    }
    return nullptr;
}

// Parsing is told not to throw, so broken text, like an absent key or a missing worldObjects
// member, gives an empty list. The ids come in the string order of the JSON object's keys, so "10"
// stands before "2".
std::vector<std::string> TownScene::StoredIds(const std::string& key) const {
    std::vector<std::string> ids;
    auto json = nlohmann::json::parse(store->GetString(key, "{}"), nullptr, false);
    if (json.is_discarded() || !json.contains("worldObjects")) return ids;
    for (auto& [id, record] : json["worldObjects"].items()) ids.push_back(id);
    return ids;
}

int TownScene::Logged(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : log->lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

void TownScene::AddAvatar(std::int64_t aid, bool withSnapshot) {
    SaveAvatarData::Instance()->AddAvatarObject(aid, AvatarObjectBase());
    if (!withSnapshot) return;
    auto file = avatarsnap::SnapshotPath(aid);
    // In a helper, a failed ASSERT leaves only this function and not the calling test. The avatar
    // record has already been added by then.
    ASSERT_TRUE(file);
    std::filesystem::create_directories(file->parent_path());
    // Binary mode keeps the PNG bytes unchanged on Windows. The temporary stream closes at the end
    // of the statement, so the file is complete on return.
    std::ofstream(*file, std::ios::binary) << Png(kSide, kSide, false);
}

}  // namespace towntest
