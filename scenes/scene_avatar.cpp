// The avatar editor screen: the avatar drawn by the main camera into the snapshot's render
// texture and shown at the centre, the bar of part menus, the items' panel, the colour picker,
// the name field and the four screen buttons.
#include <array>
#include <string>
#include <vector>

#include "avatar/edit/avatar_manager.h"
#include "avatar/snap/avatar_snap.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "avatar_ui/editor/ui_avatar_manager.h"
#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "game/avatar_editor_screen.h"
#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/content_common.h"
#include "scenes/game_scenes.h"
#include "scenes/template_avatar_fx.h"
#include "scenes/template_avatar_object.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"

namespace scenes {

namespace {

using Mode = UIAvatarManager::ColorPickerMode;
using Path = Defines::eResourcePaths;
using Menu = Defines::eAvatarMenuType;

// Which menu lists which resource paths and points the picker at which channel. Every menu
// type has a row, in menu type order (the bar's order too); a menu whose paths are empty in
// the opened set hides its button, as does one its set switches off.
//
// | menu              | resource paths                  | picker mode       |
// |-------------------|---------------------------------|-------------------|
// | Skin              | (swatches laid out here)        | BodyColor         |
// | Body              | Body                            | BodyColor         |
// | BodyPattern       | BodyPattern                     | BodyPatternColor  |
// | Head              | Head                            | BodyColor         |
// | Eye               | Eye                             | EyeColor          |
// | Eyebrow           | Eyebrow                         | EyeBrowColor      |
// | Mouth             | Mouth                           | None              |
// | Nose              | Nose                            | None              |
// | Hair              | Hair                            | HairColor         |
// | Hair_Back         | Hair_Back                       | HairColor         |
// | Hair_Front        | Hair_Front                      | HairColor         |
// | Ear               | Ear                             | BodyColor         |
// | HeadPattern       | HeadPattern                     | HeadPatternColor  |
// | Pants             | Pants                           | None              |
// | Skirt             | Skirt                           | None              |
// | Shirt             | Shirt, Top                      | None              |
// | Coat              | Coat                            | None              |
// | Socks             | Socks, Tights                   | None              |
// | Shoes             | Shoes                           | None              |
// | Bag               | Bag, HandBag                    | None              |
// | Face              | Face_Forehead, Face_Noesering   | None              |
// | Face_Beard        | Face_Beard                      | BeardColor        |
// | Face_Earring      | Face_Earring                    | None              |
// | Accessory_Wing    | Accessory_Wing                  | WingColor         |
// | Accessory_Tail    | Accessory_Tail                  | BodyColor         |
// | Accessory_Hair    | Accessory_Hair                  | None              |
// | Accessory_Cap     | Accessory_Cap                   | None              |
// | Accessory_Glass   | Accessory_Glass                 | None              |
// | Accessory_Necklace| Accessory_Necklace              | None              |
// | Accessory_Mask    | Accessory_Mask                  | None              |
// | Accessory_BagPack | Accessory_BackPacks             | None              |
// | BodySet           | BodySet                         | None              |
// | Glove             | Glove                           | None              |
//
// The back layers (Eyeback, Skirt_Back, Coat_Back, Bodyset_Back) and the attach bodies follow
// their front parts and have no menu of their own.
struct MenuRow {
    Menu type;
    const char* caption;
    std::vector<Path> paths;
    Mode picker;
};

const std::vector<MenuRow>& MenuRows() {
    static const std::vector<MenuRow> kRows = {
        {Menu::Skin, "Skin", {}, Mode::BodyColor},
        {Menu::Body, "Body", {Path::Body}, Mode::BodyColor},
        {Menu::BodyPattern, "Spots", {Path::BodyPattern}, Mode::BodyPatternColor},
        {Menu::Head, "Head", {Path::Head}, Mode::BodyColor},
        {Menu::Eye, "Eyes", {Path::Eye}, Mode::EyeColor},
        {Menu::Eyebrow, "Brows", {Path::Eyebrow}, Mode::EyeBrowColor},
        {Menu::Mouth, "Mouth", {Path::Mouth}, Mode::None},
        {Menu::Nose, "Nose", {Path::Nose}, Mode::None},
        {Menu::Hair, "Hair", {Path::Hair}, Mode::HairColor},
        {Menu::Hair_Back, "Long hair", {Path::Hair_Back}, Mode::HairColor},
        {Menu::Hair_Front, "Fringe", {Path::Hair_Front}, Mode::HairColor},
        {Menu::Ear, "Ears", {Path::Ear}, Mode::BodyColor},
        {Menu::HeadPattern, "Marks", {Path::HeadPattern}, Mode::HeadPatternColor},
        {Menu::Pants, "Pants", {Path::Pants}, Mode::None},
        {Menu::Skirt, "Skirt", {Path::Skirt}, Mode::None},
        {Menu::Shirt, "Shirt", {Path::Shirt, Path::Top}, Mode::None},
        {Menu::Coat, "Coat", {Path::Coat}, Mode::None},
        {Menu::Socks, "Socks", {Path::Socks, Path::Tights}, Mode::None},
        {Menu::Shoes, "Shoes", {Path::Shoes}, Mode::None},
        {Menu::Bag, "Bag", {Path::Bag, Path::HandBag}, Mode::None},
        {Menu::Face, "Face", {Path::Face_Forehead, Path::Face_Noesering}, Mode::None},
        {Menu::Face_Beard, "Beard", {Path::Face_Beard}, Mode::BeardColor},
        {Menu::Face_Earring, "Earring", {Path::Face_Earring}, Mode::None},
        {Menu::Accessory_Wing, "Wings", {Path::Accessory_Wing}, Mode::WingColor},
        {Menu::Accessory_Tail, "Tail", {Path::Accessory_Tail}, Mode::BodyColor},
        {Menu::Accessory_Hair, "Hair clip", {Path::Accessory_Hair}, Mode::None},
        {Menu::Accessory_Cap, "Cap", {Path::Accessory_Cap}, Mode::None},
        {Menu::Accessory_Glass, "Glasses", {Path::Accessory_Glass}, Mode::None},
        {Menu::Accessory_Necklace, "Necklace", {Path::Accessory_Necklace}, Mode::None},
        {Menu::Accessory_Mask, "Mask", {Path::Accessory_Mask}, Mode::None},
        {Menu::Accessory_BagPack, "Backpack", {Path::Accessory_BackPacks}, Mode::None},
        {Menu::BodySet, "Outfit", {Path::BodySet}, Mode::None},
        {Menu::Glove, "Gloves", {Path::Glove}, Mode::None},
    };
    return kRows;
}

// The skin swatches: the shipped sets' own skins first, so a new avatar finds its colour
// marked, then a range from light to dark and a few fantasy tones.
constexpr std::array<unsigned, 12> kSkinTones = {0xffd9b8, 0xe8b77a, 0xffffff, 0xffe0bd,
                                                 0xf1c27d, 0xc68642, 0x8d5524, 0x5c3a1e,
                                                 0xffc8dd, 0xbde0fe, 0xcaffbf, 0xd0b3ff};

constexpr const char* kSubItemTemplate = "prefabs/prefab_AvatarSubItem";

// Where the editor's pieces go for the canvas's current shape: beside the avatar on a wide
// screen, under it on a tall one. Placed again whenever the canvas changes size.
class EditorLayout : public engine::Component {
public:
    engine::Ref<ui::RectTransform> canvas, view, bar, panel, picker, nameField;
    engine::Ref<ui::RectTransform> home, reset, save, setting;

protected:
    void Update() override {
        if (!canvas) return;
        const engine::Vec2 size = canvas->rect().size();
        if (size.x == applied_.x && size.y == applied_.y) return;
        applied_ = size;
        Apply(size.x, size.y);
    }

private:
    void Apply(float w, float h) {
        const look::EditorLook& e = look::kSkin.editor;
        const look::Metrics& m = look::kSkin.metric;
        const float top = e.topButton + 2 * e.margin;  // the buttons' row
        const float bottom = e.barHeight + e.margin;   // the menu bar
        const float pickerW = (m.pickerSquare + m.pickerGap + m.pickerHueWidth) * e.pickerScale;
        const float pickerH = m.pickerSquare * e.pickerScale;
        const float aspect = float(Defines::SCREEN_WIDTH) / float(Defines::SCREEN_HEIGHT);
        // The picker is drawn scaled up; its rect keeps the widget's own size.
        const engine::Vec2 pickerSize{pickerW / e.pickerScale, pickerH / e.pickerScale};

        // Top row: home and reset on the left, save and settings on the right, the name
        // between them.
        const float y = -(e.margin + e.topButton * 0.5f);
        const float step = e.topButton + e.margin;
        const float x0 = e.margin + e.topButton * 0.5f;
        const engine::Vec2 button{e.topButton, e.topButton};
        if (home) home->Place({0, 1}, {x0, y}, button);
        if (reset) reset->Place({0, 1}, {x0 + step, y}, button);
        if (setting) setting->Place({1, 1}, {-x0, y}, button);
        if (save) save->Place({1, 1}, {-x0 - step, y}, button);
        // Between the buttons when it fits there, else in a row of its own under them.
        const float nameRoom = w - 2 * (2 * step + e.margin);
        const bool nameInRow = nameRoom >= e.nameField.x;
        float topRoom = top;
        if (nameField) {
            if (nameInRow) {
                nameField->Place({0.5f, 1}, {0, y}, e.nameField);
            } else {
                const float nameW = std::min(e.nameField.x, w - 2 * e.margin);
                nameField->Place({0.5f, 1}, {0, -top - e.nameField.y * 0.5f},
                                 {nameW, e.nameField.y});
                topRoom += e.nameField.y + e.margin;
            }
        }

        if (bar) bar->Place({0.5f, 0}, {0, e.barHeight * 0.5f}, {w - 2 * e.margin, e.barHeight});

        const bool wide = w >= h;
        float freeLeft = 0, freeRight = w, freeBottom = bottom, freeTop = h - topRoom;
        if (wide) {
            // Panel on the right, picker on the left, the avatar between them.
            const float panelH = freeTop - freeBottom - e.margin;
            if (panel)
                panel->Place({1, 0}, {-e.margin - e.panelWidth * 0.5f, freeBottom + panelH * 0.5f},
                             {e.panelWidth, panelH});
            if (picker)
                picker->Place(
                    {0, 0}, {e.margin + pickerW * 0.5f, freeBottom + (freeTop - freeBottom) * 0.5f},
                    pickerSize);
            freeLeft = 2 * e.margin + pickerW;
            freeRight = w - 2 * e.margin - e.panelWidth;
        } else {
            // Picker and panel share a band above the bar; the avatar has the rest.
            const float bandH = std::max(e.panelHeight, pickerH);
            const float panelW = w - 3 * e.margin - pickerW;
            if (picker)
                picker->Place({0, 0}, {e.margin + pickerW * 0.5f, freeBottom + bandH * 0.5f},
                              pickerSize);
            if (panel)
                panel->Place({1, 0}, {-e.margin - panelW * 0.5f, freeBottom + bandH * 0.5f},
                             {panelW, bandH});
            freeBottom += bandH + e.margin;
        }
        // The avatar: as tall as the free room allows (a tall cap reaches the picture's top);
        // its picture's clear sides may pass under the panels, drawn after it.
        const float roomW = freeRight - freeLeft, roomH = freeTop - freeBottom;
        float viewH = std::min(roomH, roomW * 1.6f / aspect);
        if (viewH < 0) viewH = 0;
        if (view)
            view->Place({0, 0}, {(freeLeft + freeRight) * 0.5f, (freeBottom + freeTop) * 0.5f},
                        {viewH * aspect, viewH});
    }

    engine::Vec2 applied_{-1, -1};
};

// What the back key asks of the editor, answered by its screen.
class AvatarEditorScreenLink : public engine::Component, public IAvatarEditorScreen {
public:
    void OnButtonHome() override {
        if (UIAvatarManager* screen = UIAvatarManager::Instance()) screen->OnButtonHome();
    }
};

// One item button: the picture on the round base, the worn mark over it and, on part items,
// the two badges in its top right corner. The item takes its button when it wakes.
ButtonScroll_AvatarSubItem* BuildItemButton(engine::SceneObject* parent, bool swatch) {
    const look::EditorLook& e = look::kSkin.editor;
    engine::BuildScope scope;
    auto* button = look::RoundButton<Tavokit::ButtonScroll>(
        "item", parent, swatch ? look::kSkin.sprite.swatch : look::kSkin.sprite.white, {0, 0},
        e.itemCell.x);
    // The kit's list button keeps its pressed tint until the finger leaves it; the worn ring
    // is this button's feedback instead.
    button->transition = ui::Transition::None;
    engine::SceneObject* o = button->sceneObject();
    ButtonScroll_AvatarSubItem* item = swatch ? o->AddComponent<ButtonScroll_AvatarSubItem_Skin>()
                                              : o->AddComponent<ButtonScroll_AvatarSubItem>();
    // The round button's glyph is the item picture.
    for (const auto& childPtr : o->children()) {
        engine::SceneObject* child = childPtr.get();
        if (child->name() == "icon") item->m_img_obj = child->GetComponent<ui::Image>();
    }
    // Worn: a coloured ring round the picture and a tick in the lower right corner.
    ui::Image* ring = look::Picture("mark_ring", o, look::kSkin.sprite.swatchSelected, {0, 0},
                                    e.itemCell * 0.92f);
    ring->color = look::kSkin.color.grass;
    ring->raycastTarget = false;
    ui::Image* tick = look::Picture(
        "mark_selected", o, look::kSkin.sprite.markSelected,
        {e.itemCell.x * 0.5f - e.badge * 0.45f, -e.itemCell.y * 0.5f + e.badge * 0.45f},
        {e.badge, e.badge});
    tick->raycastTarget = false;
    item->m_tr_selects = {ring->transform(), tick->transform()};
    if (swatch) return item;
    const engine::Vec2 corner{e.itemCell.x * 0.5f - e.badge * 0.4f,
                              e.itemCell.y * 0.5f - e.badge * 0.4f};
    ui::Image* video =
        look::Picture("badge_video", o, look::kSkin.sprite.badgeVideo, corner, {e.badge, e.badge});
    video->raycastTarget = false;
    ui::Image* reward = look::Picture("badge_reward", o, look::kSkin.sprite.badgeRewarded, corner,
                                      {e.badge, e.badge});
    reward->raycastTarget = false;
    item->m_tr_video = video->transform();
    item->m_tr_reward = reward->transform();
    return item;
}

engine::SceneObject* BuildSubItem(engine::SceneObject* parent) {
    return BuildItemButton(parent, false)->sceneObject();
}

// A scrolling grid of `e.itemCell` items under a header with the menu's name and its reset.
struct Grid {
    engine::SceneObject* root;
    ui::ScrollList list;
};

Grid BuildGrid(const std::string& name, const std::string& caption, engine::SceneObject* parent,
               bool withReset) {
    const look::EditorLook& e = look::kSkin.editor;
    engine::SceneObject* root = ui::CreateUIObject(name, parent);
    ui::RectOf(root)->Fill();
    look::Backdrop("panel", root, look::kSkin.color.cream, true);
    ui::Text* label = look::Label("caption", root, caption, look::kSkin.text.rowLabel);
    ui::RectOf(label)->Place({0, 1}, {e.margin * 2 + 130, -36}, {260, 56});
    if (withReset) {
        auto* reset = look::RoundButton<Tavokit::ButtonScroll>("btn_sub_reset", root,
                                                               look::kSkin.icon.reset, {0, 0}, 64);
        ui::RectOf(reset)->Place({1, 1}, {-e.margin - 32, -36}, {64, 64});
        reset->transition = ui::Transition::None;  // the list button's tint would stay pressed
        reset->sceneObject()->AddComponent<ButtonScroll_AvatarSubReset>();
    }
    ui::ScrollList list = look::ScrollList("items", root);
    ui::RectOf(list.scroll)->Fill({e.margin, e.margin, e.margin, 72});
    list.scroll->scrollSensitivity = look::kSkin.metric.wheelStep;
    auto* grid = list.content->sceneObject()->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = e.itemCell;
    grid->spacing = e.itemSpacing;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    grid->padding = {6, 6, 6, 6};
    return {root, list};
}

}  // namespace

void RegisterAvatarEditorTemplates(engine::App& app) {
    app.templates().Register(kSubItemTemplate, BuildSubItem);
}

void BuildAvatar(engine::Scene&) {
    const look::EditorLook& e = look::kSkin.editor;
    engine::BuildScope scope;

    // The avatar's camera and its canvas: drawn at the reference aspect into the snapshot's
    // render texture, one reference unit per 740th of its height on every screen.
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.7f;
    camera->backgroundColor = engine::Color::clear;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The render texture already has the reference aspect: the aspect band stays off, so the
    // picture fills the texture whatever the screen's shape.
    auto* aspects = camObject->AddComponent<CameraAspects>();
    aspects->aspect = {float(Defines::SCREEN_WIDTH), float(Defines::SCREEN_HEIGHT)};
    aspects->UsingClearCamera = false;
    aspects->SetEnabled(false);
    auto* cameraManager = camObject->AddComponent<MainCameraManager>();
    cameraManager->m_aspects = aspects;
    cameraManager->m_camera = camera;

    engine::SceneObject* avatarCanvas = ui::CreateUIObject("avatar_canvas");
    auto* stage = avatarCanvas->AddComponent<ui::Canvas>();
    stage->renderMode = ui::RenderMode::ScreenSpaceCamera;
    stage->worldCamera = camera;
    auto* stageScaler = avatarCanvas->AddComponent<ui::CanvasScaler>();
    stageScaler->referenceResolution = {float(Defines::SCREEN_WIDTH),
                                        float(Defines::SCREEN_HEIGHT)};
    stageScaler->matchWidthOrHeight = 1;
    engine::SceneObject* avatarRoot = ui::CreateUIObject("avatar_root", avatarCanvas);
    if (engine::SceneObject* avatar = engine::Instantiate(kAvatarObjectTemplatePath, avatarRoot)) {
        // About two thirds of the picture's height, feet a little above its bottom.
        ui::RectOf(avatar)->SetLocalScale({0.8f, 0.8f, 1});
    }
    engine::SceneObject* snapRoot = ui::CreateUIObject("snap_root", avatarCanvas);
    engine::SceneObject* fxEquip = ui::CreateUIObject("fx_equip", avatarCanvas);
    engine::SceneObject* fxCovert = ui::CreateUIObject("fx_covert", avatarCanvas);

    // The screen itself.
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas =
        BuildCommon({"Avatar studio", look::kSkin.backdrop.avatar}, buttons);
    // The name field is the screen's title here.
    for (const auto& childPtr : canvas->children()) {
        engine::SceneObject* child = childPtr.get();
        if (child->name() == "title") child->SetActive(false);
    }
    canvas->AddComponent<ScreenMusic>()->m_music = "bgm_avatar";

    auto* view = ui::CreateUIObject("avatar_view", canvas)->AddComponent<ui::RawImage>();
    view->raycastTarget = false;

    auto* snap = engine::SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
    snap->m_root = ui::RectOf(snapRoot);
    snap->m_root_fxEquip = ui::RectOf(fxEquip);
    snap->m_root_fxCovert = ui::RectOf(fxCovert);
    snap->m_raw_img_ToCanvas = view;
    snap->m_goFxEquip = {kFxEquipTemplate};
    snap->m_goFxCovert = {kFxCovertTemplate};

    auto* session = engine::SceneObject::Create("AvatarManager")->AddComponent<AvatarManager>();
    session->m_root = ui::RectOf(avatarRoot);

    // The screen's controller with its picker and name field.
    auto* screen = engine::SceneObject::Create("UIAvatarManager")->AddComponent<UIAvatarManager>();
    screen->sceneObject()->AddComponent<AvatarEditorScreenLink>();
    ui::ColorPicker* picker = look::ColorPicker("color_picker", canvas, {0, 0});
    screen->m_ColorPicker = picker;
    ui::InputField* name =
        look::InputField("input_nickname", canvas, "Name your avatar", {0, 0}, e.nameField);
    name->characterLimit = 16;
    screen->m_input_nickname = name;

    auto* home = look::RoundButton<ui::Button>("btn_home", canvas, look::kSkin.icon.home, {0, 0},
                                               e.topButton);
    home->onClick.Add([] {
        if (UIAvatarManager* s = UIAvatarManager::Instance()) s->OnButtonHome();
    });
    auto* reset = look::RoundButton<ui::Button>("btn_reset_avatar", canvas, look::kSkin.icon.reset,
                                                {0, 0}, e.topButton, look::kSkin.color.coral);
    reset->onClick.Add([] {
        if (UIAvatarManager* s = UIAvatarManager::Instance()) s->OnButtonResetAvatar();
    });
    auto* save = look::RoundButton<ui::Button>("btn_save", canvas, look::kSkin.icon.save, {0, 0},
                                               e.topButton, look::kSkin.color.grass);
    save->onClick.Add([] {
        if (UIAvatarManager* s = UIAvatarManager::Instance()) s->OnButtonSave();
    });
    // The settings button goes through the editor's own handler (its usage event and popup).
    buttons->settings = nullptr;
    engine::SceneObject* settingObject = nullptr;
    for (const auto& childPtr : canvas->children()) {
        engine::SceneObject* child = childPtr.get();
        if (child->name() == "btn_setting") settingObject = child;
    }
    if (settingObject) {
        settingObject->GetComponent<ui::Button>()->onClick.Add([] {
            if (UIAvatarManager* s = UIAvatarManager::Instance()) s->OnButtonSetting();
        });
    }

    // The items' panel, a hint behind it while no menu is open, and one sub menu per menu.
    engine::SceneObject* panel = ui::CreateUIObject("submenus", canvas);
    look::Backdrop("panel", panel, look::kSkin.color.cream, true);
    look::Label("hint", panel, "Pick a menu below", look::kSkin.text.caption);
    auto* subMenus = panel->AddComponent<UIAvatarSubMenus>();
    subMenus->m_root = panel->transform();

    // The bar: a sideways list of round menu buttons.
    ui::ScrollList bar = look::ScrollList("menu_bar", canvas);
    bar.scroll->horizontal = true;
    bar.scroll->vertical = false;
    bar.scroll->scrollSensitivity = look::kSkin.metric.wheelStep;
    bar.content->SetAnchors({0, 0}, {0, 1});
    bar.content->SetPivot({0, 0.5f});
    bar.content->SetSizeDelta({0, 0});
    auto* fitter = bar.content->sceneObject()->GetComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::FitMode::Unconstrained;
    fitter->horizontalFit = ui::FitMode::PreferredSize;
    auto* row = bar.content->sceneObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = e.menuSpacing;
    row->childAlignment = ui::TextAnchor::MiddleLeft;
    row->padding = {8, 8, 4, 4};

    auto* mainMenu = bar.scroll->sceneObject()->AddComponent<UIAvatarMainMenu>();
    mainMenu->m_root = bar.content->transform();
    mainMenu->ui_avatar_submenus = subMenus;
    mainMenu->m_main_menus.resize(UIAvatarMainMenu::kMenuCount);

    for (const MenuRow& r : MenuRows()) {
        const std::string typeName(Defines::ToString(r.type));
        // The sub menu.
        const bool skin = r.type == Menu::Skin;
        Grid grid = BuildGrid("submenu_" + typeName, r.caption, panel, !skin);
        UIAvatarSubMenu* sub = skin ? grid.root->AddComponent<UIAvatarSubMenu_Skin>()
                                    : grid.root->AddComponent<UIAvatarSubMenu>();
        sub->m_type = r.type;
        sub->m_res_paths = r.paths;
        sub->m_sizeDelta = e.itemPicture;
        sub->m_root_parent = ui::RectOf(grid.list.scroll);
        sub->m_root_child = grid.list.content;
        sub->m_item_template = {kSubItemTemplate};
        sub->UsingBuildMenu = !skin;
        if (skin) {
            for (std::size_t i = 0; i < kSkinTones.size(); ++i) {
                ButtonScroll_AvatarSubItem* swatch =
                    BuildItemButton(grid.list.content->sceneObject(), true);
                swatch->sceneObject()->SetName("swatch_" + std::to_string(i));
                // Its picture is the colour.
                swatch->m_img_obj->color = look::Rgb(kSkinTones[i]);
                ui::RectOf(swatch->m_img_obj.get())->Place({0, 0}, e.itemPicture);
            }
        }
        grid.root->SetActive(false);

        // Its button in the bar: the menu's first item as its picture, its name under it.
        auto* button = look::RoundButton<Tavokit::ButtonScroll>(
            "menu_" + typeName, bar.content->sceneObject(), look::kSkin.sprite.white, {0, 0},
            e.menuButton);
        button->transition = ui::Transition::None;  // the selected ring shows the open menu
        engine::SceneObject* b = button->sceneObject();
        auto* item = b->AddComponent<ButtonScroll_AvatarMainItem>();
        item->m_menu_type = r.type;
        item->m_colorPickerMenu = r.picker;
        for (const auto& childPtr : b->children()) {
            engine::SceneObject* child = childPtr.get();
            if (child->name() == "icon") item->m_img_icon = child->GetComponent<ui::Image>();
        }
        engine::SceneObject* unselected = ui::CreateUIObject("unselected", b);
        ui::RectOf(unselected)->Fill();
        ui::Image* ring = look::Picture("selected", b, look::kSkin.sprite.swatchSelected, {0, 0},
                                        engine::Vec2{e.menuButton, e.menuButton} * 0.92f);
        ring->color = look::kSkin.color.grass;
        ring->raycastTarget = false;
        item->m_goUnSelect = unselected;
        item->m_goSelect = ring->sceneObject();
        ui::Text* caption = look::Label("caption", b, r.caption, look::kSkin.text.note,
                                        {0, -e.menuButton * 0.5f + 12}, {e.menuButton + 8, 26});
        caption->raycastTarget = false;
        mainMenu->m_main_menus[static_cast<int>(r.type)] = item;
    }

    auto* layout = canvas->AddComponent<EditorLayout>();
    layout->canvas = ui::RectOf(canvas);
    layout->view = ui::RectOf(view);
    layout->bar = ui::RectOf(bar.scroll);
    layout->panel = ui::RectOf(panel);
    layout->picker = ui::RectOf(picker);
    layout->nameField = ui::RectOf(name);
    layout->home = ui::RectOf(home);
    layout->reset = ui::RectOf(reset);
    layout->save = ui::RectOf(save);
    if (settingObject) layout->setting = ui::RectOf(settingObject);
    ui::RectOf(picker)->SetLocalScale({e.pickerScale, e.pickerScale, 1});

    BuildPopupLayer(canvas);
}

}  // namespace scenes
