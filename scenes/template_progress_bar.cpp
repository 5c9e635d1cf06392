// "TavoProgressBar": a sky backdrop that hides the scene being added, a framed loading picture,
// a "Loading..." line and the progress bar. The panel shows the next picture each time it opens.
#include "kit/loading_picture_trigger.h"
#include "kit/tavo_progress_bar.h"
#include "platform/ui/slider.h"
#include "scenes/kit_template_builders.h"
#include "shell/look/art_widgets.h"

namespace scenes {

namespace {
constexpr engine::Color kBackdropColor{0.78f, 0.91f, 1.0f, 1};
constexpr ui::Vec2 kPictureSize{512, 288};
constexpr ui::Vec2 kFrameSize{592, 368};
constexpr ui::Vec2 kBarSize{560, 48};
}  // namespace

engine::SceneObject* BuildProgressBarTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root =
        look::OverlayRoot("TavoProgressBar", parent, kProgressBarSortingOrder);
    auto* bar = root->AddComponent<Tavokit::TavoProgressBar>();

    engine::SceneObject* panel = ui::CreateUIObject("loading_panel", root);
    look::StretchToParent(panel);
    bar->goLoadingProgress = panel;
    // Named for what it is to a finger: scripts report a control as "covered by loading_cover".
    look::Blocker(panel, kBackdropColor)->sceneObject()->SetName("loading_cover");

    ui::Image* frameImage =
        look::Picture("picture_frame", panel, "ui/panel_message", {0, 60}, kFrameSize);
    frameImage->raycastTarget = false;  // the cover takes every press itself
    engine::SceneObject* frame = frameImage->sceneObject();
    ui::Image* picture =
        look::Picture("random_img", frame, "loading/loading_01", {0, 0}, kPictureSize);
    picture->raycastTarget = false;
    bar->random_img = picture;

    look::Label("txt_loading", panel, "Loading...", 34, {0, -170}, {560, 50});

    ui::Image* track =
        look::Picture("loading_slider", panel, "ui/progress_frame", {0, -232}, kBarSize);
    track->raycastTarget = false;
    auto* slider = track->sceneObject()->AddComponent<ui::Slider>();
    // It shows progress; a finger must not move it.
    slider->transition = ui::Transition::None;
    slider->SetInteractable(false);
    ui::Image* fill =
        look::Picture("fill", track->sceneObject(), "ui/progress_fill", {0, 0}, {0, 0});
    fill->raycastTarget = false;
    look::StretchToParent(fill->sceneObject());
    slider->fillRect = ui::RectOf(fill);
    bar->loading_slider = slider;

    // Last, so the picture is chosen once everything above is configured.
    panel->AddComponent<Tavokit::LoadingPictureTrigger>();
    return root;
}

}  // namespace scenes
