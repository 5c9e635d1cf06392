// The screenshot and share buttons stand down the right side, clear of the reset button, the
// next-town arrow and the sticker button at 16:9 and 9:16. Each preview window dims the town behind it and
// shows the picture in a frame, with its four buttons in a row under the frame.
#include "scenes/template_screenshot.h"


#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "screenshot/gallery_manager.h"
#include "screenshot/share_manager.h"
#include "screenshot/ui_screen_shot_manager.h"
#include "screenshot/ui_screen_shot_window.h"
#include "shell/look/art_widgets.h"

namespace scenes {

namespace {

using look::kSkin;
// These paths are the keys the templates are registered under at the end of the file. The window's
// path is also handed to the gallery, so both uses have to stay the same string.
constexpr const char* kManagerTemplate = "prefabs/prefab_UIScreenShotManager";
constexpr const char* kWindowTemplate = "prefabs/prefab_UIScreenShotWindow";

// Down the right side, `row` edge insets from the top.
ui::Button* SideButton(const char* name, engine::SceneObject* parent, const char* glyph,
                       float row, engine::Color tint) {
    const auto& ws = kSkin.worldScreen;
    auto* button = look::RoundButton<ui::Button>(name, parent, glyph, {0, 0}, ws.roundButton, tint);
    // Replaces the centre position given above with one measured from the parent's top right
    // corner: one edge inset to the left and `row` insets down, so row 2 lies twice as far from
    // the top as from the side.
    ui::RectOf(button)->Place({1, 1}, {-ws.edgeInset, -ws.edgeInset * row},
                              {ws.roundButton, ws.roundButton});
    return button;
}

// Runs `action` on the window when it is still there.
template <class Fn>
void OnWindowClick(ui::Button* button, UIScreenShotWindow* window, Fn action) {
    // The button keeps this closure for as long as it lives, which may be longer than the window
    // does; hence the Ref tested at the press and the action held by value.
    button->onClick.Add([target = engine::Ref<UIScreenShotWindow>(window), action] {
        if (target) action(*target.get());
    });
}

}  // namespace

engine::SceneObject* BuildScreenShotManagerTemplate(engine::SceneObject* parent) {
    // Opened before the first component is added and held until the return, so the managers wake
    // with the fields below already set.
    engine::BuildScope scope;
    const auto& ss = kSkin.screenShot;
    engine::SceneObject* root = look::OverlayRoot("prefab_UIScreenShotManager", parent, ss.sortingOrder);
    auto* manager = root->AddComponent<UIScreenShotManager>();
    auto* gallery = root->AddComponent<GalleryManager>();
    auto* share = root->AddComponent<ShareManager>();

    // The buttons get a parent of their own beside the windows' place, so hiding them through
    // m_root leaves an open preview window alone.
    engine::SceneObject* buttons = ui::CreateUIObject("screenshot_buttons", root);
    ui::RectOf(buttons)->Fill();
    manager->m_root = buttons;
    auto* shot =
        SideButton("btn_screenshot", buttons, kSkin.icon.camera, ss.buttonsRow, kSkin.color.sky);
    shot->onClick.Add([target = engine::Ref<GalleryManager>(gallery)] {
        if (target) target->OnScreenShot();
    });
    auto* shareButton =
        SideButton("btn_share", buttons, kSkin.icon.share, ss.buttonsRow, kSkin.color.grass);
    ui::RectTransform* shareRect = ui::RectOf(shareButton);
    // Both buttons are made with the same row and so start on the same spot. This moves the share
    // button left by one button's width and the gap, which puts it beside the screenshot button.
    shareRect->SetAnchoredPosition(shareRect->anchoredPosition() -
                                   engine::Vec2{kSkin.worldScreen.roundButton + ss.windowButtonGap, 0});
    shareButton->onClick.Add([target = engine::Ref<ShareManager>(share)] {
        if (target) target->OnScreenShare();
    });

    // The windows' place: the whole screen, which each window dims.
    engine::SceneObject* place = ui::CreateUIObject("screenshot_window_place", root);
    ui::RectOf(place)->Fill();
    gallery->goScreenShotWindow = place;
    // The gallery gets the path and not a built window, so the place starts out empty.
    gallery->m_window_template = {kWindowTemplate};
    return root;
}

engine::SceneObject* BuildScreenShotWindowTemplate(engine::SceneObject* parent) {
    engine::BuildScope scope;
    const auto& ss = kSkin.screenShot;
    engine::SceneObject* root = ui::CreateUIObject("screenshot_window", parent);
    ui::RectOf(root)->Fill();
    ui::Image* dim = look::Blocker(root);
    auto* window = root->AddComponent<UIScreenShotWindow>();
    window->m_img_window = dim;
    window->width = ss.pictureWidth;

    // The frame is raised by half the drop to the button row, which centres the two together. With
    // a picture 600 high and a drop of 100, the frame's top lies 350 above the centre and the
    // row's middle 350 below it.
    ui::Image* frame = look::Picture("frame", root, kSkin.sprite.panelPlain,
                                     {0, ss.buttonRowBelow * 0.5f}, {ss.pictureWidth, ss.pictureWidth});
    frame->color = kSkin.color.cream;
    frame->pixelsPerUnitMultiplier = kSkin.metric.plainPanelPixelsPerUnit;
    window->m_rt_bg = ui::RectOf(frame);

    engine::SceneObject* picture = ui::CreateUIObject("picture", frame->sceneObject());
    // The picture has a size of its own and does not stretch with the frame. The window therefore
    // holds both rects, and a change of the picture's shape has to set both.
    ui::RectOf(picture)->Place({0, 0}, {ss.pictureWidth, ss.pictureWidth});
    auto* raw = picture->AddComponent<ui::RawImage>();
    raw->raycastTarget = false;
    window->m_rt_raw = ui::RectOf(picture);
    window->m_raw_image = raw;

    // The row hangs from the frame's lower edge, so it follows the picture's height.
    engine::SceneObject* row = ui::CreateUIObject("window_buttons", frame->sceneObject());
    const float step = ss.windowButton + ss.windowButtonGap;
    ui::RectOf(row)->Place({0.5f, 0}, {0, -ss.buttonRowBelow}, {step * 4, ss.windowButton});
    // Four buttons centred on the row: with a step of 100 they stand at -150, -50, 50 and 150.
    // Another button changes both the 4 in the row's width and this 1.5, which is half of one less
    // than the count.
    float x = -step * 1.5f;
    // Moves x on by a step at each call, so the order of the calls below is the order of the
    // buttons from left to right.
    auto next = [&](const char* name, const char* glyph, engine::Color tint) {
        auto* b = look::RoundButton<ui::Button>(name, row, glyph, {x, 0}, ss.windowButton, tint);
        x += step;
        return b;
    };
    OnWindowClick(next("btn_save_gallery", kSkin.icon.picture, kSkin.color.grass), window,
                  [](UIScreenShotWindow& w) { w.OnSaveTexture(); });
    OnWindowClick(next("btn_share_texture", kSkin.icon.share, kSkin.color.sky), window,
                  [](UIScreenShotWindow& w) { w.OnShareTexture(); });
    // The aspect button's own glyph is the 16:9 mark; the 1:1 mark sits in the same place.
    auto* toggle = next("btn_toggle_aspect", kSkin.icon.aspect16x9, kSkin.color.sun);
    // The gallery sits on the manager's object, which this builder does not know, so it is looked
    // up at the press. Without a manager or a gallery the press does nothing.
    toggle->onClick.Add([] {
        UIScreenShotManager* manager = UIScreenShotManager::Instance();
        if (manager && manager->Gallery()) manager->Gallery()->ToogleAspect();
    });
    auto* marks = toggle->sceneObject()->AddComponent<UIToogleAspects>();
    // Finds the glyph that RoundButton made, by its name "icon". Should that name change, neither
    // mark is handed over and the 1:1 picture is not made.
    for (const auto& child : toggle->sceneObject()->children()) {
        if (child->name() != "icon") continue;
        ui::RectTransform* wide = ui::RectOf(child.get());
        marks->m_img_16x9 = child->GetComponent<ui::Image>();
        ui::Image* square = look::Picture("icon_1x1", toggle->sceneObject(), kSkin.icon.aspect1x1,
                                          wide->anchoredPosition(), wide->sizeDelta());
        square->raycastTarget = false;
        marks->m_img_1x1 = square;
        // The new picture has just joined the children being walked, so the loop has to end here
        // and must not touch `child` again.
        break;
    }
    // Comes after the loop so that both marks are in place when the mode is applied.
    marks->SetAspectsMenu(UIToogleAspects::AspectsMode::None);
    OnWindowClick(next("btn_close_window", kSkin.icon.close, kSkin.color.coral), window,
                  [](UIScreenShotWindow& w) { w.OnClose(); });
    return root;
}

void RegisterScreenShotTemplates(engine::App& app) {
    app.templates().Register(kManagerTemplate, BuildScreenShotManagerTemplate);
    app.templates().Register(kWindowTemplate, BuildScreenShotWindowTemplate);
}

}  // namespace scenes
