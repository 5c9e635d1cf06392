/*
 * Gives show results their names and finds the current App's video ads network.
 */
#include "platform/services/video_ads.h"

#include "platform/core/app.h"

namespace engine {

const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    // Reached only by a value outside the enum, which is reported as a failure.
    return "Failed";
}

VideoAdsNetwork* VideoAdsNetwork::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<VideoAdsNetwork>() : nullptr;
}

}  // namespace engine
