/*
 * Runs the loading panel: Show creates it and sets the slider to zero, the loader feeds it
 * progress, and EndLoadingProgress fills the rest and destroys the bar. The decorative pictures
 * are numbered, and the counter is shared by successive bars, so a new bar continues the sequence.
 */
#include "kit/tavo_progress_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/resources_ex.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"

namespace Tavokit {

TavoProgressBar* TavoProgressBar::Show() {
    auto tmpl = ResourcesEx::Load<engine::ObjectTemplate>("TavoProgressBar");
    engine::SceneObject* o = tmpl ? tmpl->Instantiate(nullptr) : nullptr;
    TavoProgressBar* bar = o ? o->GetComponent<TavoProgressBar>() : nullptr;
    if (!bar) {
        // The game goes on without a loading panel rather than stopping.
        engine::LogError("TavoProgressBar: the template \"TavoProgressBar\" is not packaged");
        if (o) engine::Destroy(o);
        return nullptr;
    }
    o->SetName("TavoProgressBar");
    bar->EnableLoadingProgress();
    return bar;
}

std::string TavoProgressBar::BusyReason() const {
    // A panel hidden through an inactive parent does not count as loading.
    return goLoadingProgress && goLoadingProgress->activeInHierarchy() ? "loading" : "";
}

void TavoProgressBar::Awake() {
    DisableLoaidngProgress();
}

void TavoProgressBar::EnableLoadingProgress() {
    // A panel already visible keeps its slider value; only a newly shown one starts from zero.
    if (goLoadingProgress && goLoadingProgress->activeInHierarchy()) return;
    if (goLoadingProgress) goLoadingProgress->SetActive(true);
    if (loading_slider) loading_slider->SetValue(0);
}

void TavoProgressBar::DisableLoaidngProgress() {
    if (goLoadingProgress && goLoadingProgress->activeInHierarchy()) {
        goLoadingProgress->SetActive(false);
    }
}

void TavoProgressBar::UpdateLoadingProgress(float progress) {
    if (loading_slider) loading_slider->SetValue(progress);
}

engine::Routine TavoProgressBar::EndLoadingProgress() {
    // The routine usually runs on the caller's component, so the bar may be destroyed by
    // someone else (a scene unloading) while it waits: look again after every wait.
    engine::Ref<TavoProgressBar> self(this);
    if (!loading_slider) co_return;
    float timer = 0;
    while (self && self->loading_slider) {
        ui::Slider& slider = *self->loading_slider;
        // Tested before the step, so a slider filled in one frame is still there, full, during the
        // next, and only then is the bar destroyed.
        if (slider.value() >= 1) {
            co_await engine::EndOfFrame{};
            if (self) engine::Destroy(self->sceneObject());
            co_return;
        }
        timer += engine::Time::unscaledDeltaTime();
        // t is the share of the remaining gap closed in this frame. With frames of 0.1 s from
        // zero, the value goes 0.1, then 0.1 + 0.9 * 0.2 = 0.28, then 0.28 + 0.72 * 0.3 = 0.496.
        // After one second t is 1 and the whole gap closes.
        const float t = std::min(timer, 1.0f);
        slider.SetValue(slider.value() + (1 - slider.value()) * t);
        co_await engine::NextFrame{};
    }
}

void TavoProgressBar::LoadRandomImage() {
    // A template without a picture has nothing to cycle.
    if (!random_img) return;
    // Switched off first, so the image stays hidden when no picture can be loaded.
    random_img->SetEnabled(false);
    auto picture = [] {
        return ResourcesEx::Load<engine::Sprite>(fmt::format("loading/loading_{:02}", s_next_id));
    };
    std::shared_ptr<engine::Sprite> sprite = picture();
    if (!sprite) {
        // A missing number marks the end of the set, so pictures must be numbered without gaps
        // from loading_01. With three of them, loading_04 fails and the cycle returns to
        // loading_01.
        s_next_id = 1;
        sprite = picture();
        if (!sprite) return;
    }
    ++s_next_id;
    random_img->SetEnabled(true);
    random_img->sprite = sprite;
    random_img->SetNativeSize();
}

}  // namespace Tavokit
