/*
 * Initialises the video network when the component wakes and shows its placements on request. Each
 * show or hide first asks ReadyNetwork, which yields the network only when it can be used. A show
 * that returns true has handed the callback to the network; one that returns false has not called
 * it, so the caller must report the failure.
 */
#include "ads/video_ads_manager.h"

namespace TavoSDK {

void VideoAdsManager::Init() {
    engine::VideoAdsNetwork* network = engine::VideoAdsNetwork::Current();
    // An unsupported platform or an empty game id leaves the network untouched by this manager.
    if (!network || !network->isSupported() || AOS_id.empty()) return;
    network->Initialize(AOS_id, false);
    network->SetBannerPosition(position);
}

engine::VideoAdsNetwork* VideoAdsManager::ReadyNetwork(const char* placement) const {
    engine::VideoAdsNetwork* network = engine::VideoAdsNetwork::Current();
    if (!network || !network->isInitialized()) return nullptr;
    // A null placement asks about the network's default one.
    const bool ready = placement ? network->IsReady(placement) : network->IsReady();
    return ready ? network : nullptr;
}

bool VideoAdsManager::ShowRewardedVideo(AdResultCallback handle) {
    engine::VideoAdsNetwork* network = ReadyNetwork(nullptr);
    if (!network) return false;
    network->Show(kRewardedPlacement, std::move(handle));
    return true;
}

// For callers that need no result, such as the interstitial's fallback.
bool VideoAdsManager::ShowVideo() {
    return ShowVideo(AdResultCallback{});
}

bool VideoAdsManager::ShowVideo(AdResultCallback handle) {
    engine::VideoAdsNetwork* network = ReadyNetwork(nullptr);
    if (!network) return false;
    network->Show(kVideoPlacement, std::move(handle));
    return true;
}

bool VideoAdsManager::ShowBanner() {
    engine::VideoAdsNetwork* network = ReadyNetwork(kBannerPlacement);
    if (!network) return false;
    network->ShowBanner(kBannerPlacement);
    return true;
}

void VideoAdsManager::HideBanner() {
    if (engine::VideoAdsNetwork* network = ReadyNetwork(kBannerPlacement))
        network->HideBanner(false);
}

}  // namespace TavoSDK
