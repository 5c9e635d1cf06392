// The town screen. The town lives on a canvas the main camera draws, scaled so that the town
// fills every screen shape; the screen's buttons sit on an overlay canvas above it, one root
// per screen mode, with the popups last over everything.
#include <string>

#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/content_common.h"
#include "scenes/world_avatar_window_builder.h"
#include "scenes/world_controls_builder.h"
#include "scenes/world_stickers_builder.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"
#include "world/controls/ui_controls.h"
#include "world/data/town_list.h"
#include "world/data/town_view.h"
#include "world/manager/world_manager.h"
#include "world/objects/button_recycle_area.h"
#include "world/screen/button_scroll_world_main_item.h"
#include "world/screen/button_town_arrows.h"
#include "world/screen/ui_world_main_menu.h"
#include "world/screen/ui_world_manager.h"
#include "world/stickers/ui_world_sub_menus.h"
#include "world/wallpaper/wall_paper_manager.h"

namespace scenes {

namespace {

using look::kSkin;
constexpr const auto& kLook = kSkin.worldScreen;

// The camera rig: the main camera with its aspect band, which stays off while playing (the
// town fills the screen); the screenshot window switches it on.
engine::Camera* BuildMainCamera() {
    engine::SceneObject* rig = engine::SceneObject::Create("main_camera");
    rig->transform()->SetPosition({0, 0, -10});
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->orthographicSize = townview::kReference.y / 200;
    camera->backgroundColor = kSkin.backdrop.world;
    auto* aspects = rig->AddComponent<CameraAspects>();
    aspects->aspect = {1, 1};  // the square that the screenshot window's 1:1 mode captures
    aspects->SetEnabled(false);
    auto* manager = rig->AddComponent<MainCameraManager>();
    manager->m_camera = camera;
    manager->m_aspects = aspects;
    return camera;
}

// The town canvas: wallpaper, then the town root whose children are the placed objects, with
// the world manager beside the canvas's raycaster.
void BuildTown(engine::Camera* camera) {
    engine::SceneObject* town = ui::CreateUIObject("town_canvas");
    auto* canvas = town->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    auto* scaler = town->AddComponent<ui::CanvasScaler>();
    const ui::ScalerSettings settings = townview::TownCanvasScaler();
    scaler->uiScaleMode = settings.mode;
    scaler->referenceResolution = settings.referenceResolution;
    scaler->screenMatchMode = settings.match;
    scaler->matchWidthOrHeight = settings.matchWidthOrHeight;
    town->AddComponent<ui::GraphicRaycaster>();

    ui::Image* wallpaper =
        look::Picture("wallpaper", town, kSkin.sprite.white, {0, 0}, townview::kTownArea);
    wallpaper->color = kSkin.backdrop.world;
    wallpaper->raycastTarget = false;
    town->AddComponent<WallPaperManager>()->m_img_bg_simple = wallpaper;

    engine::SceneObject* root = ui::CreateUIObject("town_root", town);
    ui::RectOf(root)->Fill();
    town->AddComponent<WorldManager>()->m_root = ui::RectOf(root);
}

// The sticker panel and the object panel behind the faces the screen drives them through.
class StickerPanelLink : public IWorldStickerPanel {
public:
    explicit StickerPanelLink(UIWorldSubMenus* panel) : m_panel(panel) {}
    void BuildMenus(Defines::eWorldMenuType type) override {
        if (m_panel) m_panel->BuildMenus(type);
    }
    void SetSubMenu(Defines::eWorldMenuType type) override {
        if (m_panel) m_panel->SetSubMenu(type);
    }
    void SetEnableSubMenus(bool enable) override {
        if (m_panel) m_panel->SetEnableSubMenus(enable);
    }
    bool ShowSubMenus() override { return m_panel && m_panel->ShowSubMenus(); }
    bool HideSubMenus() override { return m_panel && m_panel->HideSubMenus(); }

private:
    engine::Ref<UIWorldSubMenus> m_panel;
};

class ControlPanelLink : public IWorldControlPanel {
public:
    explicit ControlPanelLink(UIControls* controls) : m_controls(controls) {}
    void SetControls(WorldObject* target) override {
        if (m_controls) m_controls->SetControls(target);
    }

private:
    engine::Ref<UIControls> m_controls;
};

engine::SceneObject* ModeRoot(const char* name, engine::SceneObject* canvas) {
    engine::SceneObject* root = ui::CreateUIObject(name, canvas);
    ui::RectOf(root)->Fill();
    return root;
}

// A round button at a corner or edge: `anchor` on the screen, `inward` corner-button steps
// from it.
template <class T = ui::Button>
T* EdgeButton(const char* name, engine::SceneObject* parent, const char* glyph, engine::Vec2 anchor,
              engine::Vec2 inward) {
    auto* button = look::RoundButton<T>(name, parent, glyph, {0, 0}, kLook.roundButton);
    ui::RectOf(button)->Place(anchor, inward * kLook.edgeInset,
                              {kLook.roundButton, kLook.roundButton});
    return button;
}

// The arrow holder stays active so it can show and hide its arrow.
template <class Arrow>
void BuildArrow(const char* name, engine::SceneObject* parent, const char* glyph,
                engine::Vec2 anchor, engine::Vec2 inward) {
    engine::SceneObject* holder = ModeRoot((std::string(name) + "_holder").c_str(), parent);
    auto* arrow = holder->AddComponent<Arrow>();
    arrow->m_button = EdgeButton(name, holder, glyph, anchor, inward);
}

// The town list: one button per town of the town list file, hidden until the towns button
// opens it. The menu shows exactly the reachable towns, in their order.
engine::SceneObject* BuildTownList(engine::SceneObject* parent) {
    ui::ScrollList list = look::ScrollList("town_list", parent);
    // Under the towns button, clear of the arrows at the screen's sides at 16:9 and 9:16.
    ui::RectOf(list.scroll)
        ->Place({0, 1}, {kLook.textButton.x * 1.5f + 40, -kLook.townListTop}, kLook.townList,
                {0.5f, 1});
    auto* layout = list.content->sceneObject()->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 8;
    // A wheel notch moves the list by one town.
    list.scroll->scrollSensitivity = kLook.townItem.y + layout->spacing;
    layout->padding = {8, 8, 8, 8};

    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    const TownList towns = catalogue ? TownList::Load(*catalogue) : TownList{};
    for (const TownListEntry& entry : towns.entries()) {
        const std::string town(Defines::ToString(entry.town));
        engine::BuildScope scope;
        auto* button = look::TextButton<Tavokit::ButtonScroll>(
            "town_" + town, list.content->sceneObject(), kSkin.sprite.buttonPlain, "", {0, 0},
            kLook.townItem);
        engine::SceneObject* face = button->sceneObject();
        look::Picture("picture", face, entry.button,
                      {-kLook.townItem.x * 0.5f + kLook.townPicture * 0.5f + 10, 2},
                      {kLook.townPicture, kLook.townPicture})
            ->raycastTarget = false;
        look::Label("name", face, entry.name, kSkin.text.body, {kLook.townPicture * 0.5f + 6, 2},
                    {kLook.townItem.x - kLook.townPicture - 30, kLook.townItem.y});
        auto* item = face->AddComponent<ButtonScroll_WorldMainItem>();
        item->m_type = entry.town;
        ui::Image* mark =
            look::Picture("selected", face, kSkin.icon.check,
                          {kLook.townItem.x * 0.5f - 24, kLook.townItem.y * 0.5f - 20}, {36, 36});
        mark->raycastTarget = false;
        mark->color = kSkin.color.grass;
        item->m_goSelect = mark->sceneObject();
        engine::SceneObject* unselected = ui::CreateUIObject("unselected", face);
        ui::RectOf(unselected)->Fill();
        item->m_goUnSelect = unselected;
    }
    return list.scroll->sceneObject();
}

// Shows and hides the town list (scene content: the menu itself never opens it); a town
// that has come closes it, so the player sees the town picked.
class TownListToggle : public engine::Component {
public:
    engine::Ref<ui::Button> m_button;
    engine::Ref<engine::SceneObject> m_list;

protected:
    void Start() override {
        if (m_button)
            m_button->onClick.Add([this] {
                if (m_list) m_list->SetActive(!m_list->activeSelf());
            });
    }
    void LateUpdate() override {
        UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
        const Defines::eWorldMenuType town = menu ? menu->CurMenu() : Defines::eWorldMenuType::none;
        if (town == m_shown_town) return;
        m_shown_town = town;
        if (m_list) m_list->SetActive(false);
    }

private:
    Defines::eWorldMenuType m_shown_town = Defines::eWorldMenuType::none;
};

}  // namespace

void BuildWorld(engine::Scene&) {
    engine::BuildScope scope;  // every field is wired before anything wakes
    BuildTown(BuildMainCamera());

    engine::SceneObject* canvas = look::OverlayRoot("canvas", nullptr, 0);
    auto* screen = canvas->AddComponent<UIWorldManager>();
    auto* menu = canvas->AddComponent<UIWorldMainMenu>();

    // The plain town: the ways to the avatars, the town list and the arrows.
    engine::SceneObject* world = ModeRoot("root_world", canvas);
    screen->m_root_world = world;
    auto* toAvatar = look::TextButton<ui::Button>(
        "btn_to_avatar", world, kSkin.sprite.buttonPrimary, "New Avatar", {0, 0}, kLook.textButton);
    ui::RectOf(toAvatar)->Place({0, 1}, {kLook.textButton.x * 0.5f + 20, -kLook.edgeInset},
                                kLook.textButton);
    toAvatar->onClick.Add([screen] { screen->OnButtonToAvatar(); });

    // The hint that asks for a first avatar, a little smaller, under the towns button: clear
    // of the side buttons, of the middle where a new sticker lands and of the sticker strip,
    // at 16:9 and at 9:16.
    engine::SceneObject* guide = BuildAvatarGuide(world);
    ui::RectTransform* guideRect = ui::RectOf(guide);
    const engine::Vec2 shown = guideRect->sizeDelta() * kLook.guideScale;
    guideRect->Place({0, 1},
                     {kLook.guideCorner.x + shown.x * 0.5f, -kLook.guideCorner.y - shown.y * 0.5f},
                     guideRect->sizeDelta());
    guideRect->SetLocalScale({kLook.guideScale, kLook.guideScale, 1});
    screen->m_root_guide = guide;

    // Down the left side: the sticker strip takes the bottom edge.
    auto* avatarMode =
        EdgeButton("btn_avatar_mode", world, kSkin.icon.avatarMode, {0, 1}, {1, -kLook.secondRow});
    avatarMode->onClick.Add([screen] { screen->OnButton_AvatarMode(); });

    auto* towns = look::TextButton<ui::Button>("btn_towns", world, kSkin.sprite.buttonSecondary,
                                               "Towns", {0, 0}, kLook.textButton);
    // Beside the avatar button: at 9:16 the top row is just wide enough for both and the
    // settings.
    ui::RectOf(towns)->Place({0, 1}, {kLook.textButton.x * 1.5f + 40, -kLook.edgeInset},
                             kLook.textButton);
    BuildArrow<ButtonPrevTown>("btn_prev_town", world, kSkin.icon.arrowLeft, {0, 0.5f}, {1, 0});
    BuildArrow<ButtonNextTown>("btn_next_town", world, kSkin.icon.arrowRight, {1, 0.5f}, {-1, 0});

    // The sticker strip and its two buttons; the screen opens and closes it.
    const WorldStickerPanel stickers = BuildWorldStickerPanel(world);
    auto panel = std::make_shared<StickerPanelLink>(stickers.subMenus);
    screen->m_sub_menus = panel;
    menu->m_sub_menus = panel;
    if (stickers.open) {
        screen->m_btn_hide_sbumenus = stickers.open->sceneObject();
        stickers.open->onClick.Add([screen] { screen->OnShowSubMenus(); });
    }
    if (stickers.close) {
        screen->m_btn_show_sbumenus = stickers.close->sceneObject();
        stickers.close->onClick.Add([screen] { screen->OnHideSubMenus(); });
    }

    // The town list opens over everything else of the town view.
    engine::SceneObject* list = BuildTownList(world);
    menu->m_root = list;
    auto* toggle = world->AddComponent<TownListToggle>();
    toggle->m_button = towns;
    toggle->m_list = list;

    // The avatar window.
    engine::SceneObject* avatar = ModeRoot("root_avatar", canvas);
    screen->m_root_avatar = avatar;
    BuildWorldAvatarWindow(avatar);
    // In the top row the window leaves free for the screen's buttons.
    auto* worldMode = EdgeButton("btn_world_mode", avatar, kSkin.icon.worldMode, {0, 1}, {1, -1});
    worldMode->onClick.Add([screen] { screen->OnButton_WorldMode(); });

    // The selected object's controls.
    engine::SceneObject* select = ModeRoot("root_select", canvas);
    screen->m_root_select = select;
    auto* close = EdgeButton("btn_close_control", select, kSkin.icon.close, {0, 1}, {1, -1});
    close->onClick.Add([screen] { screen->OnButton_CloseControl(); });
    // The panel keeps below the screen's top row and above the banner the select mode shows.
    engine::SceneObject* controlArea = ui::CreateUIObject("select_area", select);
    ui::RectOf(controlArea)->Fill({0, kLook.bannerReserve, 0, kLook.topReserve});
    const WorldControlsParts controls = BuildWorldControls(controlArea, world);
    if (controls.controls)
        screen->m_ui_controls = std::make_shared<ControlPanelLink>(controls.controls);
    if (controls.reset) {
        // Down the right side, under the settings: the top left holds the avatar buttons.
        ui::RectOf(controls.reset)
            ->Place({1, 1}, {-kLook.edgeInset, -kLook.edgeInset * kLook.secondRow},
                    ui::RectOf(controls.reset)->sizeDelta());
    }

    // While an object is carried: the recycle area it can be dropped on.
    engine::SceneObject* move = ModeRoot("root_move", canvas);
    screen->m_root_move = move;
    ui::Image* recycle =
        look::Picture("recycle_area", move, kSkin.sprite.buttonRound, {0, 0}, kLook.recycleArea);
    recycle->color = kSkin.color.coral;
    ui::RectOf(recycle)->Place({0.5f, 0}, {0, kLook.recycleArea.y * 0.5f + 20}, kLook.recycleArea);
    look::Picture("icon", recycle->sceneObject(), kSkin.icon.trash, {0, 0},
                  kLook.recycleArea * 0.55f)
        ->raycastTarget = false;
    engine::SceneObject* highlight = ui::CreateUIObject("highlight", recycle->sceneObject());
    ui::RectOf(highlight)->Fill();
    highlight->AddComponent<ui::Image>()->color = kSkin.color.sun.WithAlpha(0.35f);
    highlight->GetComponent<ui::Image>()->raycastTarget = false;
    recycle->sceneObject()->AddComponent<Button_RecycleArea>()->goHighlight = highlight;

    for (engine::SceneObject* root : {avatar, select, move}) root->SetActive(false);

    auto* setting = EdgeButton("btn_setting", canvas, kSkin.icon.settings, {1, 1}, {-1, -1});
    setting->onClick.Add([screen] { screen->OnButtonSetting(); });

    BuildPopupLayer(canvas);  // last: popups cover every button of the scene
}

}  // namespace scenes
