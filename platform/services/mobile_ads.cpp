/*
 * Finds the mobile ads network held by the current App, if any.
 */
#include "platform/services/mobile_ads.h"

#include "platform/core/app.h"

namespace engine {

MobileAdsNetwork* MobileAdsNetwork::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<MobileAdsNetwork>() : nullptr;
}

}  // namespace engine
