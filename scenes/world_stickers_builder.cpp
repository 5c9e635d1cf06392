/*
 * Builds the sticker panel as a tree: a holder that fills the parent, a strip image along its
 * bottom edge, one scrolling list per town inside the strip, and the open and close buttons beside
 * the strip under the holder. The lists are built without items; each menu gets the template name
 * and picture size it needs, and the item builder is registered under that same name. Sizes and
 * gaps come from one look table, which keeps the buttons and the space the lists leave for them in
 * step.
 */
#include "scenes/world_stickers_builder.h"

#include <string>

#include "avatar/defines/defines.h"
#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/widget_factory.h"
#include "shell/look/art_widgets.h"
#include "world/stickers/button_scroll_world_sub_item.h"
#include "world/stickers/ui_world_sub_menu.h"
#include "world/stickers/ui_world_sub_menus.h"

namespace scenes {

namespace {

const look::StickerPanelLook& kLook = look::kSkin.stickerPanel;

// Along the bottom edge of the parent, `height` tall, `bottom` up from it and `left` and
// `right` in from its sides.
void DockBottom(ui::RectTransform* rt, float height, float bottom, float left, float right) {
    // The anchors stretch along the bottom edge, so the offsets are the strip's lower-left and
    // upper-right corners measured from the parent's bottom corners. With height 100 and 10 for
    // the rest they are (10, 10) and (-10, 110); the right inset is negated because it runs
    // leftwards.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, bottom + height});
}

// The button's centre, measured leftwards from the holder's right edge: the strip's margin, the
// padding inside it, then half the button. With margin 10, padding 8 and diameter 60 this is -48.
float ButtonX() {
    return -(kLook.margin + kLook.padding + kLook.buttonDiameter / 2);
}

ui::Image* Marker(const std::string& name, engine::SceneObject* card, const char* sprite) {
    ui::Image* badge = look::Picture(name, card, sprite, {0, 0}, {0, 0});
    const float size = kLook.badgeSize;
    // In the card's top-right corner, inside it: the list clips what leaves the strip.
    ui::RectOf(badge)->Place({1, 1}, {-size * 0.5f, -size * 0.5f}, {size, size});
    badge->raycastTarget = false;
    badge->sceneObject()->SetActive(false);
    return badge;
}

// One town's list: a strip that scrolls sideways, by finger and by wheel.
UIWorldSubMenu* TownList(engine::SceneObject* panel, Defines::eWorldMenuType type) {
    ui::ScrollList list = ui::CreateScrollList(
        "stickers_" + std::string(Defines::ToString(type)), panel, nullptr, {0, 0}, 0);
    // The right inset keeps the list clear of the button that PanelButton puts there. With padding
    // 8, diameter 60 and margin 10 it is 78, which leaves a gap of 10 between them; change ButtonX
    // and this sum together.
    ui::RectOf(list.scroll)
        ->Fill({kLook.padding, kLook.padding,
                kLook.padding + kLook.buttonDiameter + kLook.margin, kLook.padding});
    ui::RectTransform* content = list.content;
    // Full height of the list and pinned to its left edge. With the pivot at x = 0, added width
    // grows to the right and the first item stays in place.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    // The width follows the row's items so there is something to scroll; the height is left to the
    // anchors.
    if (auto* fitter = content->sceneObject()->GetComponent<ui::ContentSizeFitter>()) {
        fitter->horizontalFit = ui::FitMode::PreferredSize;
        fitter->verticalFit = ui::FitMode::Unconstrained;
    }
    auto* row = content->sceneObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = kLook.spacing;
    row->childAlignment = ui::TextAnchor::MiddleLeft;
    list.scroll->horizontal = true;
    list.scroll->vertical = false;
    list.scroll->scrollSensitivity = kLook.wheelStep;

    auto* menu = list.scroll->sceneObject()->AddComponent<UIWorldSubMenu>();
    // These fields are set after the component is added. That works because the BuildScope opened
    // by BuildWorldStickerPanel is still alive here, so the menu wakes with them filled.
    menu->m_type = type;
    menu->m_root = content;
    menu->m_item_template = kWorldSubItemTemplate;
    menu->m_sizeDelta = kLook.picture;
    return menu;
}

// Both buttons land on the same spot, level with the middle of the strip: margin 10 and height 100
// give y = 60 for a strip from 10 to 110. They start inactive, so at most one should be shown at a
// time.
ui::Button* PanelButton(const std::string& name, engine::SceneObject* parent, const char* icon) {
    const float d = kLook.buttonDiameter;
    auto* button = look::RoundButton<ui::Button>(name, parent, icon, {0, 0}, d);
    ui::RectOf(button)->Place({1, 0}, {ButtonX(), kLook.margin + kLook.height / 2}, {d, d});
    button->sceneObject()->SetActive(false);
    return button;
}

}  // namespace

engine::SceneObject* BuildWorldSubItemTemplate(engine::SceneObject* parent) {
    engine::BuildScope scope;  // fields are wired before the item wakes
    ui::Image* card = look::Picture("sticker_item", parent, look::kSkin.sprite.panelPlain, {0, 0},
                                    kLook.cell);
    card->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    engine::SceneObject* o = card->sceneObject();
    auto* button = o->AddComponent<Tavokit::ButtonScroll>();
    button->targetGraphic = card;

    ui::Image* picture = ui::CreateImage("picture", o, nullptr, kLook.picture);
    ui::RectOf(picture)->Place({0, 0}, kLook.picture);
    // The picture and badges ignore raycasts, so a tap on them lands on the card, the graphic the
    // button works with.
    picture->raycastTarget = false;

    auto* item = o->AddComponent<ButtonScroll_WorldSubItem>();
    item->m_img_obj = picture;
    item->m_tr_video = Marker("badge_video", o, look::kSkin.sprite.badgeVideo)->transform();
    item->m_tr_reward = Marker("badge_reward", o, look::kSkin.sprite.badgeRewarded)->transform();
    item->m_button = button;
    item->m_rt = ui::RectOf(o);
    return o;
}

void RegisterWorldStickerTemplates(engine::App& app) {
    app.templates().Register(kWorldSubItemTemplate, BuildWorldSubItemTemplate);
}

WorldStickerPanel BuildWorldStickerPanel(engine::SceneObject* parent) {
    engine::BuildScope scope;  // the panel hides its root when it wakes
    engine::SceneObject* holder = ui::CreateUIObject("sticker_menus", parent);
    ui::RectOf(holder)->Fill();

    ui::Image* strip =
        look::Picture("sticker_panel", holder, look::kSkin.sprite.panelSticker, {0, 0}, {0, 0});
    DockBottom(ui::RectOf(strip), kLook.height, kLook.margin, kLook.margin, kLook.margin);
    // The strip takes the taps between items, so they never reach the town under it.
    strip->raycastTarget = true;
    // The loop includes `last` and casts plain numbers, so it relies on the town types running
    // from 0 without gaps. A type added after this one gets no list until the bound is moved.
    const int last = static_cast<int>(Defines::eWorldMenuType::world_020);
    for (int t = 0; t <= last; ++t) {
        TownList(strip->sceneObject(), static_cast<Defines::eWorldMenuType>(t));
    }

    WorldStickerPanel built;
    built.subMenus = holder->AddComponent<UIWorldSubMenus>();
    // The root is the strip, not the holder: hiding it hides the lists but leaves the buttons, its
    // siblings, free to show. Being added after the strip, the buttons are also drawn over it.
    built.subMenus->m_root = strip->transform();
    built.open = PanelButton("btn_stickers_open", holder, look::kSkin.icon.stickersShow);
    built.close = PanelButton("btn_stickers_close", holder, look::kSkin.icon.stickersHide);
    return built;
}

}  // namespace scenes
