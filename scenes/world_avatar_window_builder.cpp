// The avatar window: a grid of saved avatars as cards ("avatar_<aid>"), most recent first;
// "btn_avatar_window_add" below it; the two hints over it. Items come from the item template.
#include "scenes/world_avatar_window_builder.h"

#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "shell/look/art_widgets.h"
#include "world/avatar_window/button_avatar_add.h"
#include "world/avatar_window/button_scroll_world_sub_item_avatar_window.h"
#include "world/avatar_window/ui_world_avatar_window.h"
#include "world/avatar_window/ui_world_sub_menu_avatar_window.h"

namespace scenes {

namespace {

// The window keeps the screen's corner buttons free: on a wide screen it leaves their columns
// at the sides, on a tall one their rows at the top and bottom, so a phone held upright still
// shows two avatars a row.
class WindowInsets : public engine::Component {
public:
    // Insets are given as left, bottom, right, top.
    ui::Insets wide, tall;

protected:
    void OnEnable() override { Fit(); }
    // Looks again after each frame's updates, so turning the phone or reshaping the window is
    // picked up without an event.
    void LateUpdate() override { Fit(); }

private:
    void Fit() {
        auto* self = ui::RectOf(sceneObject());
        auto* parent = sceneObject()->parent() ? ui::RectOf(sceneObject()->parent()) : nullptr;
        if (!self || !parent) return;
        const engine::Vec2 size = parent->rect().size();
        // A square parent counts as wide: 1920x1080 and 1080x1080 take the wide insets, 1080x1920
        // the tall ones.
        const bool isWide = size.x >= size.y;
        // Fill ties the window to its parent's edges, so a resize that keeps the shape needs no
        // new insets. It also means that insets changed after the first fit wait until the shape
        // flips.
        if (m_fitted && isWide == m_wide) return;
        m_fitted = true;
        m_wide = isWide;
        self->Fill(isWide ? wide : tall);
    }
    // Needed because m_wide starts as true: without this flag the first fit on a wide screen would
    // be taken for done and skipped.
    bool m_fitted = false;
    bool m_wide = true;
};

engine::SceneObject* Hint(const char* name, engine::SceneObject* parent, const char* text,
                          engine::Vec2 anchor, engine::Vec2 pos) {
    const auto& wp = look::kSkin.worldPanels;
    ui::Image* bubble =
        look::Picture(name, parent, look::kSkin.sprite.panelMessage, {0, 0}, wp.hintSize);
    bubble->raycastTarget = false;  // a hint never takes the tap meant for what it points at
    // Picture was given a plain centre position; this sets the anchor the caller asked for, with
    // `pos` measured from it to the bubble's middle.
    ui::RectOf(bubble)->Place(anchor, pos, wp.hintSize);
    auto* label = look::Label("label", bubble->sceneObject(), text, look::kSkin.text.popupMessage);
    label->raycastTarget = false;
    return bubble->sceneObject();
}

}  // namespace

engine::SceneObject* BuildAvatarWindowItemTemplate(engine::SceneObject* parent) {
    const auto& wp = look::kSkin.worldPanels;
    engine::BuildScope scope;
    ui::Image* cardImage =
        look::Picture("avatar_item", parent, look::kSkin.sprite.panelPlain, {0, 0}, wp.avatarCard);
    auto* card = cardImage->sceneObject()->AddComponent<Tavokit::ButtonScroll>();
    // The card's own image is the graphic the button acts on, and the item component sits on the
    // same object.
    card->targetGraphic = cardImage;
    cardImage->color = look::kSkin.color.cream;
    cardImage->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    engine::SceneObject* o = card->sceneObject();
    auto* item = o->AddComponent<ButtonScroll_WorldSubItem_AvatarWindow>();

    // No picture until the item is given its avatar. The picture takes the box's height, so a
    // wide avatar is cut at the card's sides rather than drawn over its neighbours.
    engine::SceneObject* frame = ui::CreateUIObject("frame", o);
    ui::RectOf(frame)->Fill(ui::Insets::All(wp.avatarCardInset));
    frame->AddComponent<ui::RectMask2D>();
    engine::SceneObject* picture = ui::CreateUIObject("img_avatar", frame);
    // Lowered by a quarter of the corner buttons' size, 15 for a button of 60, to keep the
    // avatar's top clearer of them.
    ui::RectOf(picture)->Place({0, -wp.avatarCardButton / 4}, wp.avatarBox);
    auto* img = picture->AddComponent<ui::Image>();
    img->raycastTarget = false;
    img->SetEnabled(false);
    item->m_img_avatar = img;

    const float d = wp.avatarCardButton;
    // The centre of a corner button, set so that the button reaches 4 past the card's edges. For a
    // card 200 wide and a button of 60, x is 100 - 30 + 4 = 74, and the button ends at 104. The
    // buttons hang on the card and not on the masked frame, which would cut that overhang off.
    const engine::Vec2 corner{wp.avatarCard.x / 2 - d / 2 + 4, wp.avatarCard.y / 2 - d / 2 + 4};
    auto* edit =
        look::RoundButton<Tavokit::ButtonScroll>("btn_edit_avatar", o, look::kSkin.icon.edit,
                                                 {-corner.x, corner.y}, d, look::kSkin.color.sky);
    auto* remove =
        look::RoundButton<Tavokit::ButtonScroll>("btn_remove_avatar", o, look::kSkin.icon.trash,
                                                 {corner.x, corner.y}, d, look::kSkin.color.coral);
    item->m_btn_edit = edit;
    item->m_btn_remove = remove;
    return o;
}

void RegisterAvatarWindowTemplates(engine::App& app) {
    app.templates().Register(kAvatarWindowItemTemplatePath, BuildAvatarWindowItemTemplate);
}

WorldAvatarWindowParts BuildWorldAvatarWindow(engine::SceneObject* parent) {
    const auto& wp = look::kSkin.worldPanels;
    const float m = wp.windowMargin;
    WorldAvatarWindowParts parts;
    engine::BuildScope scope;

    ui::Image* panel =
        look::Picture("avatar_window", parent, look::kSkin.sprite.panelWindow, {0, 0}, {100, 100});
    auto* insets = panel->sceneObject()->AddComponent<WindowInsets>();
    insets->wide = {wp.windowSideReserve, m, wp.windowSideReserve, wp.windowTopReserve};
    insets->tall = {m, wp.windowTopReserve, m, wp.windowTopReserve};
    // A first placement for the wide shape; WindowInsets puts the tall insets in its place once it
    // is enabled under a tall parent.
    ui::RectOf(panel)->Fill(insets->wide);
    engine::SceneObject* root = panel->sceneObject();
    parts.root = root;

    auto* title = look::Label("title", root, "My Avatars", look::kSkin.text.dialogTitle);
    // Placed by its middle, so half its height is added to the margin; its lower edge then meets
    // the top of the list, which is inset by the margin and the title's height.
    ui::RectOf(title)->Place({0.5f, 1}, {0, -m - wp.windowTitleHeight / 2},
                             {600, wp.windowTitleHeight});

    // The list between the title and the add button.
    ui::ScrollList list = look::ScrollList("avatar_list", root);
    // Room for the add button with a margin below and above it. With a margin of 20 and a button
    // 80 high this is 120: the button covers 20 to 100 and the list starts 20 higher.
    const float bottom = m + wp.windowAddButton.y + m;
    ui::RectOf(list.scroll)->Fill({m, bottom, m, m + wp.windowTitleHeight});
    auto* grid = list.content->sceneObject()->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = wp.avatarCard;
    grid->spacing = wp.avatarCardSpacing;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    // The same distances as between cards, sides first and then top and bottom, so the outer cards
    // keep that gap from the list's edge.
    grid->padding = {wp.avatarCardSpacing.x, wp.avatarCardSpacing.x, wp.avatarCardSpacing.y,
                     wp.avatarCardSpacing.y};
    // The menu sits on the scroll object but holds the scrolled content as its root. Its avatar
    // size is the same avatarBox the item template gives the picture, so the two change together.
    auto* menu = list.scroll->sceneObject()->AddComponent<UIWorldSubMenu_AvatarWindow>();
    menu->m_root = list.content;
    menu->m_item_template.path = kAvatarWindowItemTemplatePath;
    menu->m_sizeDelta = wp.avatarBox;
    parts.list = menu;

    auto* add = look::TextButton<Tavokit::ButtonScroll>(
        "btn_avatar_window_add", root, look::kSkin.sprite.buttonPrimary, "New avatar", {0, 0},
        wp.windowAddButton, look::kSkin.icon.plus);
    ui::RectOf(add)->Place({0.5f, 0}, {0, m + wp.windowAddButton.y / 2}, wp.windowAddButton);
    // This button and the one in BuildAvatarGuide look alike but carry different components, so a
    // change to one does not reach the other.
    add->sceneObject()->AddComponent<Button_AvatatWindowAdd>();

    auto* window = root->AddComponent<UIWorldAvatarWindow>();
    window->m_avatar_window_guide_add =
        Hint("guide_add", root, "Make your first avatar!", {0.5f, 0.5f}, {0, 0})->transform();
    // Stands on the list's lower edge, just above the add button: `bottom` is that edge, and half
    // the hint's height lifts its middle.
    window->m_avatar_window_guide_spawn = Hint("guide_spawn", root, "Tap your avatar to place it!",
                                               {0.5f, 0}, {0, bottom + wp.hintSize.y / 2})
                                              ->transform();
    parts.window = window;
    return parts;
}

engine::SceneObject* BuildAvatarGuide(engine::SceneObject* parent) {
    const auto& wp = look::kSkin.worldPanels;
    engine::BuildScope scope;
    engine::SceneObject* root = ui::CreateUIObject("guide_avatar", parent);
    // The root is 220 high with its middle 200 above the screen's bottom, so it covers 90 to 310.
    // The hint hangs from its top and the button stands on its bottom, so their heights together
    // have to stay under 220 or they overlap.
    ui::RectOf(root)->Place({0.5f, 0}, {0, 200}, {wp.hintSize.x, 220});
    Hint("guide_label", root, "Make your first avatar!", {0.5f, 1}, {0, -wp.hintSize.y / 2});
    auto* add = look::TextButton<Tavokit::ButtonScroll>(
        "btn_avatar_add", root, look::kSkin.sprite.buttonPrimary, "New avatar", {0, 0},
        wp.windowAddButton, look::kSkin.icon.plus);
    ui::RectOf(add)->Place({0.5f, 0}, {0, wp.windowAddButton.y / 2}, wp.windowAddButton);
    add->sceneObject()->AddComponent<Button_AvatarAdd>();
    return root;
}

}  // namespace scenes
