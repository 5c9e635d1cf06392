// The avatar select screen: a card per avatar type with the type's new avatar standing on it,
// the start button that shows once a type is chosen, the settings and the way home.
#include <fmt/format.h>

#include <string>

#include "avatar/assembly/avatar_object.h"
#include "avatar/select/button_scroll_select_avatar.h"
#include "avatar/select/ui_select_avatar.h"
#include "avatar/select/ui_select_avatar_portrait.h"
#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scenes/content_common.h"
#include "scenes/template_avatar_object.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"

namespace scenes {

namespace {

// The avatar types on offer, one resource set each.
constexpr int kAvatarTypes = 3;

// The screen is seen through its main camera. The picture fills any screen shape, so the
// aspect band starts switched off, as full screen leaves it.
engine::Camera* BuildMainCamera() {
    engine::SceneObject* o = engine::SceneObject::Create("Main Camera");
    o->transform()->SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->backgroundColor = look::kSkin.backdrop.selectAvatar;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    o->AddComponent<CameraAspects>()->SetEnabled(false);
    o->AddComponent<MainCameraManager>();
    return camera;
}

// One type's card: the white card, the chosen look (a sunny card with a rim and a tick) over
// it, and the type's avatar in front of both.
void BuildTypeButton(engine::SceneObject* root, int aid) {
    const look::SelectCardLook& card = look::kSkin.selectCard;
    engine::BuildScope scope;
    ui::Image* face = look::Picture(fmt::format("btn_type_{}", aid), root,
                                    look::kSkin.sprite.panelPlain, {0, 0}, card.maxSize);
    face->color = card.unselected;
    face->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    engine::SceneObject* o = face->sceneObject();
    auto* button = o->AddComponent<Tavokit::ButtonScroll>();
    button->targetGraphic = face;

    ui::Image* unselect =
        look::Picture("unselect", o, look::kSkin.sprite.panelPlain, {0, 0}, card.maxSize);
    unselect->color = card.unselected;
    unselect->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    unselect->raycastTarget = false;
    ui::RectOf(unselect)->Fill();

    ui::Image* rim =
        look::Picture("select", o, look::kSkin.sprite.panelPlain, {0, 0}, card.maxSize);
    rim->color = card.selectedRim;
    rim->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    rim->raycastTarget = false;
    ui::RectOf(rim)->Fill();
    ui::Image* sunny = look::Picture("fill", rim->sceneObject(), look::kSkin.sprite.panelPlain,
                                     {0, 0}, card.maxSize);
    sunny->color = card.selected;
    sunny->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    sunny->raycastTarget = false;
    ui::RectOf(sunny)->Fill(ui::Insets::All(card.rim));

    engine::SceneObject* portrait = ui::CreateUIObject("portrait", o);
    ui::RectOf(portrait)->Fill(ui::Insets::All(card.rim));
    auto* picture = portrait->AddComponent<UISelectAvatarPortrait>();
    picture->m_aid = aid;
    picture->m_height_share = card.avatarShare;
    if (engine::SceneObject* avatar = engine::Instantiate(kAvatarObjectTemplatePath, portrait))
        picture->m_avatar = avatar->GetComponent<AvatarObject>();

    // The tick sits in the chosen look's corner, clear of the avatar's head.
    const float mark = card.maxSize.x * card.markShare;
    ui::Image* tick = look::Picture("mark", rim->sceneObject(), look::kSkin.sprite.markSelected,
                                    {0, 0}, {mark, mark});
    tick->raycastTarget = false;
    ui::RectOf(tick)->Place({1, 1}, {-mark * 0.4f, -mark * 0.4f}, {mark, mark});

    auto* select = o->AddComponent<ButtonScroll_SelectAvatar>();
    select->m_aid = aid;
    select->m_goUnselect = unselect->sceneObject();
    select->m_goSelect = rim->sceneObject();
}

}  // namespace

void BuildSelectAvatar(engine::Scene&) {
    engine::Camera* camera = BuildMainCamera();
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas =
        BuildCommon({"Pick an avatar", look::kSkin.backdrop.selectAvatar}, buttons);
    auto* canvasComponent = canvas->GetComponent<ui::Canvas>();
    canvasComponent->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvasComponent->worldCamera = camera;

    // Back to the town without the back key: the corner opposite the settings.
    buttons->home =
        look::RoundButton<ui::Button>("btn_home", canvas, look::kSkin.icon.home, {0, 0}, 110);
    ui::RectOf(buttons->home.get())->Place({0, 1}, {80, -80}, {110, 110});

    // The cards stand between the title and the start button.
    engine::SceneObject* root = ui::CreateUIObject("type_buttons", canvas);
    ui::RectOf(root)->Fill({40, 170, 40, 190});
    for (int aid = 1; aid <= kAvatarTypes; ++aid) BuildTypeButton(root, aid);

    const engine::Vec2 startSize = look::kSkin.selectCard.startButton;
    auto* start = look::TextButton<ui::Button>(
        "btn_start", canvas, look::kSkin.sprite.buttonPrimary, "Start", {0, 0}, startSize);
    ui::RectOf(start)->Place({0.5f, 0}, {0, 95}, startSize);

    UISelectAvatar* screen = nullptr;
    {
        engine::BuildScope scope;
        screen = root->AddComponent<UISelectAvatar>();
        screen->m_root = root;
        screen->m_btn_start = start;
        screen->m_button_size = look::kSkin.selectCard.maxSize;
        screen->m_button_gap = look::kSkin.selectCard.gap;
    }
    // The screen's own settings button action replaces the shared one.
    engine::Ref<UISelectAvatar> self(screen);
    engine::Ref<ui::Button> setting = buttons->settings;
    buttons->settings = nullptr;
    if (setting)
        setting->onClick.Add([self] {
            if (self) self->OnButtonSetting();
        });
    start->onClick.Add([self] {
        if (self) self->OnButtonStart();
    });
    BuildPopupLayer(canvas);
}

}  // namespace scenes
