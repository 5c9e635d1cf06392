#pragma once
// The progress-bar template's own event: each time its panel is shown, the bar above it shows
// the next loading picture, so successive loads show the pictures in turn.
#include "platform/core/scene_object.h"

namespace Tavokit {

class TavoProgressBar;

class LoadingPictureTrigger : public engine::Component {
public:
    // What the event does, for a given bar.
    static void Fire(TavoProgressBar& bar);

protected:
    void OnEnable() override;
};

}  // namespace Tavokit
