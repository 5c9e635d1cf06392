/*
 * Enabling the component looks for a progress bar through its parents; without one, nothing
 * happens.
 */
#include "kit/loading_picture_trigger.h"

#include "kit/tavo_progress_bar.h"

namespace Tavokit {

void LoadingPictureTrigger::Fire(TavoProgressBar& bar) {
    bar.LoadRandomImage();
}

void LoadingPictureTrigger::OnEnable() {
    if (TavoProgressBar* bar = GetComponentInParent<TavoProgressBar>()) Fire(*bar);
}

}  // namespace Tavokit
