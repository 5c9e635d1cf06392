#pragma once
// A town screen as the world scene holds it, small: the town canvas with the world manager,
// the town root, the wallpaper and the sticker panel from its builder, the popup layer over
// them, an event system with injected input, and tiny towns in a test resource folder:
//   res_world_001  bg_sky (wallpaper), apple (with a menu thumbnail), ball, crown, drum, egg;
//                  its reward-lock table names ball (plain video) and crown (rewarded video),
//                  and frees the first four positions, the rest plain video;
//   res_world_002  apple only, no reward-lock table;
//   res_world_003  nothing to offer.
// The ads are the desktop simulators when a test asks for them. Every table starts over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_manager.h"
#include "kit/resources_ex.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/render_loaders.h"
#include "platform/render/screen.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/services/desktop_services.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_system.h"
#include "scenes/kit_templates.h"
#include "scenes/template_ads_manager.h"
#include "scenes/template_world_object.h"
#include "scenes/world_stickers_builder.h"
#include "shell/popups/popup_layer.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/find_named.h"
#include "tests/support/resource_folder.h"
#include "tests/support/step_time.h"
#include "userdata/save_user_data.h"
#include "world/data/register_world_data.h"
#include "world/data/town_view.h"
#include "world/data/world_resources.h"
#include "shell/look/art_widgets.h"
#include "shell/look/skin.h"
#include "world/manager/world_manager.h"
#include "world/objects/world_object.h"
#include "world/stickers/button_scroll_world_sub_item.h"
#include "world/stickers/ui_world_sub_menu.h"
#include "world/stickers/ui_world_sub_menus.h"
#include "world/store/save_world_data.h"
#include "world/wallpaper/wall_paper_manager.h"

namespace stickers_test {

using namespace engine;
using Town = Defines::eWorldMenuType;

class StickersFixture : public ::testing::Test {
protected:
    StickersFixture() {
        app.log().SetEnabled(false);
        app.log().AddSink(log, true);
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add<Input>(std::make_unique<Input>(std::move(source)));
        catalogue = &app.Add(std::make_unique<ResourceCatalogue>(folder.path()));
        RegisterRenderLoaders(*catalogue);
        RegisterWorldData(app);
        store = &app.Add<PrefStore>(std::make_unique<MemoryPrefStore>());
        ui::UiSystem::Install(app);
        Screen::SetSize(1280, 720);
        scenes::RegisterKitTemplates(app);
        scenes::RegisterWorldObjectTemplate(app);
        scenes::RegisterWorldStickerTemplates(app);
        Tavokit::ResourcesEx::ClearForTests();
        SaveUserData::ResetInstance();
        SaveWorldData::ResetInstance();
        Tavokit::TavoMessageBox::goBox.Reset();
        WriteTowns();
    }
    ~StickersFixture() override {
        SaveUserData::ResetInstance();
        SaveWorldData::ResetInstance();
    }

    void WriteTowns() {
        for (const char* name : {"bg_sky", "apple", "ball", "crown", "drum", "egg"})
            folder.WritePng(std::string("world/t/") + name + ".png", 60, 40);
        folder.WritePng("world/t/thumb/apple.png", 20, 40);
        folder.Write("tables/t1_locks.json",
                     R"({"ball": {"video_type": 1, "count_free": 0},
                         "crown": {"video_type": 2, "count_free": 0},
                         "setting": {"video_type": 1, "count_free": 4}})");
        folder.Write("res_world_001.asset.json",
                     R"({"type": "WorldResources", "m_txt_purchase_items": "tables/t1_locks",
                         "m_res": {"m_wallpaper_back": "world/t/bg_sky",
                                   "m_sprits": ["world/t/bg_sky", "world/t/apple",
                                                "world/t/ball", "world/t/crown",
                                                "world/t/drum", "world/t/egg"],
                                   "m_thumbnails": ["world/t/thumb/apple"]}})");
        folder.Write("res_world_002.asset.json",
                     R"({"type": "WorldResources", "m_res": {"m_sprits": ["world/t/apple"]}})");
        folder.Write("res_world_003.asset.json", R"({"type": "WorldResources"})");
    }

    // The screen; its first frame runs every start step.
    void BuildScreen() {
        {
            BuildScope scope;
            canvasObject = ui::CreateUIObject("canvas");
            canvasObject->AddComponent<ui::Canvas>();
            auto* scaler = canvasObject->AddComponent<ui::CanvasScaler>();
            const ui::ScalerSettings town = townview::TownCanvasScaler();
            scaler->uiScaleMode = town.mode;
            scaler->referenceResolution = town.referenceResolution;
            scaler->screenMatchMode = town.match;
            canvasObject->AddComponent<ui::GraphicRaycaster>();
            SceneObject* es = SceneObject::Create("event_system");
            es->AddComponent<ui::EventSystem>();
            es->AddComponent<ui::StandaloneInputModule>();

            SceneObject* bg = ui::CreateUIObject("background", canvasObject);
            background = bg->AddComponent<ui::Image>();
            auto* wallpaper = bg->AddComponent<WallPaperManager>();
            wallpaper->m_img_bg_simple = background;

            SceneObject* root = ui::CreateUIObject("town_root", canvasObject);
            manager = canvasObject->AddComponent<WorldManager>();
            manager->m_root = ui::RectOf(root);

            // The screen's controls on an overlay canvas over the town, as the scene has them.
            screenObject = look::OverlayRoot("screen", nullptr, 1);
            panel = scenes::BuildWorldStickerPanel(screenObject);
        }
        popups = BuildPopupLayer(screenObject);
        Frames(1);
    }

    // Loads a town as the town menu does, then lets the player open the panel.
    std::shared_ptr<WorldResources> LoadTown(Town type) {
        auto set = catalogue->Load<WorldResources>(WorldResources::ResourceName(type));
        if (!set) {
            ADD_FAILURE() << "no set for town " << static_cast<int>(type);
            return nullptr;
        }
        set->Init();
        EXPECT_TRUE(manager->ReLoadWorld(set));
        panel.subMenus->BuildMenus(type);
        panel.subMenus->SetSubMenu(type);
        panel.subMenus->HideSubMenus();
        panel.subMenus->SetEnableSubMenus(true);
        panel.subMenus->ShowSubMenus();
        Frames(2);  // the new items start: their taps are listened to
        return set;
    }

    // The desktop services with the simulated ads and the ads object, as the game boots them.
    void StartAds(const AdsSimConfig& config) {
        AddDesktopServices(app, {folder.path() / "data", folder.path() / "pictures", true, true,
                                 config});
        BuildScope scope;
        scenes::BuildAdsManagerTemplate(nullptr);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    void Seconds(double s) { testsupport::StepSeconds(app, s); }
    SceneObject* Find(const std::string& name, bool includeInactive = false) {
        return testsupport::FindNamed(app, name, includeInactive);
    }
    ButtonScroll_WorldSubItem* Item(const std::string& sprite) {
        SceneObject* o = Find(ButtonScroll_WorldSubItem::kNamePrefix + sprite, true);
        return o ? o->GetComponent<ButtonScroll_WorldSubItem>() : nullptr;
    }
    // Taps the centre of the named object as a player would; false when it is not shown.
    bool Tap(const std::string& name) {
        if (!testsupport::TapCentre(*input, Find(name))) return false;
        Frames(3);
        return true;
    }
    bool TapSticker(const std::string& sprite) {
        return Tap(ButtonScroll_WorldSubItem::kNamePrefix + sprite);
    }
    // The placed objects' names under the town root, in drawing order.
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        for (auto& c : manager->m_root->sceneObject()->children())
            if (!c->IsDestroyed()) names.push_back(c->name());
        return names;
    }
    // The town's table as stored, parsed back.
    nlohmann::json StoredTown(const std::string& key = "res_world_001") const {
        if (!store->HasKey(key)) return nullptr;
        return nlohmann::json::parse(store->GetString(key));
    }
    nlohmann::json StoredUser() const {
        if (!store->HasKey("SaveUserData")) return nullptr;
        return nlohmann::json::parse(store->GetString("SaveUserData"));
    }
    std::string MessageTitle() const {
        auto& box = Tavokit::TavoMessageBox::goBox;
        return box && box->txt_title ? box->txt_title->text() : "";
    }
    std::string MessageText() const {
        auto& box = Tavokit::TavoMessageBox::goBox;
        return box && box->txt_msg ? box->txt_msg->text() : "";
    }

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    App app;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    InjectedInputSource* input = nullptr;
    ResourceCatalogue* catalogue = nullptr;
    PrefStore* store = nullptr;
    SceneObject* canvasObject = nullptr;  // the town's
    SceneObject* screenObject = nullptr;  // the controls'
    ui::Image* background = nullptr;
    WorldManager* manager = nullptr;
    scenes::WorldStickerPanel panel;
    PopupManager* popups = nullptr;
};

}  // namespace stickers_test
