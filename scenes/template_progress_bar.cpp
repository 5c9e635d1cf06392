// "TavoProgressBar": a sky backdrop that hides the scene being added, a framed loading picture,
// a "Loading..." line and the progress bar. The panel shows the next picture each time it opens.
#include "kit/loading_picture_trigger.h"
#include "kit/tavo_progress_bar.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "scenes/kit_template_builders.h"
#include "shell/look/art_widgets.h"

namespace scenes {

namespace {
using look::kSkin;
constexpr ui::Vec2 kPictureSize{512, 288};
constexpr ui::Vec2 kFrameSize{592, 368};
constexpr ui::Vec2 kBarSize{560, 48};
}  // namespace

engine::SceneObject* BuildProgressBarTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root =
        look::OverlayRoot("TavoProgressBar", parent, kProgressBarSortingOrder);
    auto* bar = root->AddComponent<Tavokit::TavoProgressBar>();

    engine::SceneObject* panel = ui::CreateUIObject("loading_panel", root);
    ui::RectOf(panel)->Fill();
    bar->goLoadingProgress = panel;
    // Named for what it is to a finger: scripts report a control as "covered by loading_cover".
    look::Blocker(panel, kSkin.backdrop.loading)->sceneObject()->SetName("loading_cover");

    ui::Image* frameImage =
        look::Picture("picture_frame", panel, kSkin.sprite.panelMessage, {0, 60}, kFrameSize);
    frameImage->raycastTarget = false;  // the cover takes every press itself
    engine::SceneObject* frame = frameImage->sceneObject();
    ui::Image* picture =
        look::Picture("random_img", frame, kSkin.sprite.firstLoadingPicture, {0, 0}, kPictureSize);
    picture->raycastTarget = false;
    bar->random_img = picture;

    look::Label("txt_loading", panel, "Loading...", kSkin.text.loading, {0, -170}, {560, 50});
    bar->loading_slider = look::ProgressBar("loading_slider", panel, {0, -232}, kBarSize);

    // Last, so the picture is chosen once everything above is configured.
    panel->AddComponent<Tavokit::LoadingPictureTrigger>();
    return root;
}

}  // namespace scenes
