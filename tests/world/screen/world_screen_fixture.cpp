/*
 * Builds a small town scene for the screen tests and gives them ways to drive and inspect it. The
 * constructor resets the save singletons and the screen's static modes, then fills a temporary
 * resource folder. Build must run next, because the stepping, arrow, list and placing helpers use
 * the pointers it sets. A remembered town has to be stored with StoreTown before the screen reads
 * it. Leave tears the scene down but keeps the app and its store, so a test can build again and
 * see what was remembered.
 */
#include "world_screen_fixture.h"

#include <nlohmann/json.hpp>

#include "avatar/data/save_avatar_data.h"
#include "kit/button_scroll.h"
#include "kit/resources_ex.h"
#include "kit/tavo_waiting.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_loaders.h"
#include "platform/ui/rect_transform.h"
#include "userdata/save_user_data.h"
#include "world/data/register_world_data.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"

namespace screentest {

WorldScreen::WorldScreen() {
    app.log().SetEnabled(false);
    app.log().AddSink(log, true);
    SaveUserData::ResetInstance();
    SaveWorldData::ResetInstance();
    SaveAvatarData::ResetInstance();
    Tavokit::ResourcesEx::ClearForTests();
    // Statics outlive a test within one process, so both modes are set here; otherwise a test
    // would start in whatever mode the previous one left.
    UIWorldManager::s_cur_screen_mode = Mode::world;
    UIWorldManager::s_old_screen_mode = Mode::none;
    catalogue = &app.Add<engine::ResourceCatalogue>(
        std::make_unique<engine::ResourceCatalogue>(folder.path()));
    engine::RegisterRenderLoaders(*catalogue);
    RegisterWorldData(app);
    folder.WritePng("world/t/bench.png");
    // The single-digit index completes the three-digit name, so 1 gives res_world_001 and 5 gives
    // res_world_005. All five sets share one sprite.
    for (int i = 1; i <= 5; ++i) {
        folder.Write("res_world_00" + std::to_string(i) + ".asset.json",
                     R"({"type": "WorldResources", "m_res": {"m_sprits": ["world/t/bench"]}})");
    }
    app.templates().Register("TavoWaiting", [](engine::SceneObject* parent) {
        engine::SceneObject* o = engine::SceneObject::Create("TavoWaiting", parent);
        o->AddComponent<Tavokit::TavoWaiting>();
        return o;
    });
}

// The body runs before any member is destroyed, so the singletons are reset while the app, its
// store and the folder still exist.
WorldScreen::~WorldScreen() {
    SaveUserData::ResetInstance();
    SaveWorldData::ResetInstance();
    SaveAvatarData::ResetInstance();
    Tavokit::ResourcesEx::ClearForTests();
}

void WorldScreen::Build(std::vector<Town> active, Town start) {
    engine::BuildScope scope;
    townObject = ui::CreateUIObject("town_canvas");
    townRoot = ui::CreateUIObject("town_root", townObject);
    world = townObject->AddComponent<WorldManager>();
    world->m_root = ui::RectOf(townRoot);

    screenObject = ui::CreateUIObject("canvas");
    screen = screenObject->AddComponent<UIWorldManager>();
    menu = screenObject->AddComponent<UIWorldMainMenu>();
    screen->m_start_menu_type = start;
    screen->m_active_menus = std::move(active);
    // The menu gets this same panel below, so calls from both land in one list, in the order they
    // were made.
    screen->m_sub_menus = panel;
    screen->m_ui_controls = controls;
    menu->m_sub_menus = panel;
    for (const char* name : {"root_avatar", "root_world", "root_select", "root_move", "guide",
                             "btn_stickers_close", "btn_stickers_open"}) {
        engine::SceneObject* o = ui::CreateUIObject(name, screenObject);
        const std::string n = name;
        if (n == "root_avatar") screen->m_root_avatar = o;
        if (n == "root_world") screen->m_root_world = o;
        if (n == "root_select") screen->m_root_select = o;
        if (n == "root_move") screen->m_root_move = o;
        if (n == "guide") screen->m_root_guide = o;
        if (n == "btn_stickers_close") screen->m_btn_show_sbumenus = o;
        if (n == "btn_stickers_open") screen->m_btn_hide_sbumenus = o;
    }

    list = ui::CreateUIObject("town_list", screenObject);
    menu->m_root = list;
    // Values 0 to 5 give six buttons, one more than the resource sets written above. The object
    // name comes from the town, so world_002 becomes town_world_002, which is what
    // ShownTownButtons returns.
    for (int i = 0; i < 6; ++i) {
        const Town town = static_cast<Town>(i);
        engine::SceneObject* o =
            ui::CreateUIObject("town_" + std::string(Defines::ToString(town)), list);
        o->AddComponent<Tavokit::ButtonScroll>();
        auto* item = o->AddComponent<ButtonScroll_WorldMainItem>();
        item->m_type = town;
        item->m_goSelect = ui::CreateUIObject("selected", o);
        item->m_goUnSelect = ui::CreateUIObject("unselected", o);
    }

    // Each arrow component sits on a holder and its button on a child, so hiding the button leaves
    // the component's own object active.
    engine::SceneObject* prevHolder = ui::CreateUIObject("prev_holder", screenObject);
    prev = prevHolder->AddComponent<ButtonPrevTown>();
    prev->m_button = ui::CreateUIObject("btn_prev_town", prevHolder)->AddComponent<ui::Button>();
    engine::SceneObject* nextHolder = ui::CreateUIObject("next_holder", screenObject);
    next = nextHolder->AddComponent<ButtonNextTown>();
    next->m_button = ui::CreateUIObject("btn_next_town", nextHolder)->AddComponent<ui::Button>();
}

// The pointers set by Build are not cleared, so they must not be used again until Build has run
// once more.
void WorldScreen::Leave() {
    engine::Destroy(screenObject);
    engine::Destroy(townObject);
    SaveWorldData::ResetInstance();
    app.Step();
}

void WorldScreen::StepUntilLoaded(int frames) {
    for (int i = 0; i < frames; ++i) {
        catalogue->WaitForDecodes();  // the worker's pace is not the frames'
        app.Step();
        // Both loading and ready count as unfinished; any other state ends the wait. Running out
        // of frames records a failure without stopping the test.
        if (menu->LoadingState() != State::loading && menu->LoadingState() != State::ready) return;
    }
    ADD_FAILURE() << "the town did not finish loading in " << frames << " frames";
}

int WorldScreen::StoredTown() const {
    auto& prefs = const_cast<engine::PrefStore&>(store);
    if (!prefs.HasKey("SaveUserData")) return -1;
    // A stored table without the field also gives -1, so that result alone does not prove nothing
    // was saved.
    return nlohmann::json::parse(prefs.GetString("SaveUserData")).value("SelectWorldMenu", -1);
}

void WorldScreen::StoreTown(int town) {
    SaveUserData::ResetInstance();
    SaveUserData::Instance()->SelectWorldMenu = town;
    SaveUserData::Instance()->SaveFile();
    SaveUserData::ResetInstance();  // the screen reads it back from the store
}

bool WorldScreen::ArrowShown(ButtonTownArrow* arrow) const {
    return arrow->m_button && arrow->m_button->sceneObject()->activeSelf();
}

bool WorldScreen::WaitingShown() const {
    return bool(Tavokit::TavoWaiting::s_waiting);
}

std::vector<std::string> WorldScreen::ShownTownButtons() const {
    std::vector<std::string> shown;
    for (size_t i = 0; i < list->childCount(); ++i) {
        engine::SceneObject* o = list->GetChild(i);
        // This tests the button's own flag, so a button still counts as shown when the list above
        // it is hidden.
        if (o->activeSelf()) shown.push_back(o->name());
    }
    return shown;
}

WorldObject* WorldScreen::PlaceObject(const std::string& name) {
    engine::BuildScope scope;
    engine::SceneObject* o = ui::CreateUIObject(name, townRoot);
    engine::SceneObject* anim = ui::CreateUIObject("animation", o);
    auto* w = o->AddComponent<WorldObject>();
    w->m_rtRoot = ui::RectOf(o);
    w->m_rtAnmation = ui::RectOf(anim);
    return w;
}

}  // namespace screentest
