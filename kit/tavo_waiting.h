#pragma once
// A plain waiting indicator with no progress (a town's resources loading). At most one is
// shown; showing again replaces it.
#include "platform/core/scene_object.h"
#include "platform/core/busy.h"

namespace Tavokit {

class TavoWaiting : public engine::Component, public engine::BusyReporter {
public:
    // Busy for as long as it shows.
    std::string BusyReason() const override { return "waiting"; }

    // Null (after logging) when the template "TavoWaiting" is not packaged.
    static TavoWaiting* Show();
    static void Hide();

    static inline engine::Ref<TavoWaiting> s_waiting;
};

}  // namespace Tavokit
