#pragma once
// The loading panel shown while a scene is added: it follows the load's progress and, at the
// end, runs its slider up to full before it removes itself. Every Show makes a new bar.
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/busy.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace Tavokit {

class TavoProgressBar : public engine::Component, public engine::BusyReporter {
public:
    // Busy while its panel shows (its backdrop blocks presses, so the UI sees it as a cover).
    std::string BusyReason() const override;

    engine::Ref<engine::SceneObject> goLoadingProgress;  // the panel, hidden until Show
    engine::Ref<ui::Slider> loading_slider;              // 0 to 1
    engine::Ref<ui::Image> random_img;                   // a decorative loading picture

    // Number of the next loading picture.
    static inline int s_next_id = 1;

    // Null (after logging) when the template "TavoProgressBar" is not packaged.
    static TavoProgressBar* Show();

    void EnableLoadingProgress();
    void DisableLoaidngProgress();
    void UpdateLoadingProgress(float progress);
    // Fills the slider, faster as time passes and full within a second of real time, then
    // destroys the bar at the end of a frame. Without a slider it ends at once.
    engine::Routine EndLoadingProgress();
    // The slider reads full: a running end routine removes the bar at the end of this frame.
    bool IsFilled() const { return loading_slider && loading_slider->value() >= 1; }

protected:
    void Awake() override;

private:
    // Only the template's own events show the next picture.
    friend class LoadingPictureTrigger;
    void LoadRandomImage();
};

}  // namespace Tavokit
