// "prefabs/prefab_AdsManager": the ads object with its two network managers and their settings,
// and the debug panel (five buttons down the left edge, on wide and tall screens alike), shown
// only with UsingDebugUI.
#include "scenes/template_ads_manager.h"

#include <iterator>

#include "ads/ads_manager.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/art_widgets.h"

namespace scenes {

namespace {

// Above the game and the kit's overlays, below the ads simulator's own canvas.
constexpr int kAdsDebugSortingOrder = 29000;

struct DebugButton {
    const char* name;
    const char* label;
    void (TavoSDK::AdsManager::*action)();
};

constexpr DebugButton kDebugButtons[] = {
    {"btn_ads_rewarded", "Rewarded", &TavoSDK::AdsManager::OnButtonShowRewardedVideo},
    {"btn_ads_interstitial", "Interstitial", &TavoSDK::AdsManager::OnButtonShowInterstitial},
    {"btn_ads_banner_show", "Show banner", &TavoSDK::AdsManager::OnButtonShowBanner},
    {"btn_ads_banner_hide", "Hide banner", &TavoSDK::AdsManager::OnButtonHideBanner},
    {"btn_ads_banner_destroy", "Destroy banner", &TavoSDK::AdsManager::OnButtonDestroyBanner},
};

constexpr engine::Vec2 kDebugButtonSize{300, 90};
constexpr float kDebugButtonStep = 110;
constexpr float kDebugPanelMargin = 24;

void BuildDebugPanel(TavoSDK::AdsManager& manager, engine::SceneObject* root) {
    engine::SceneObject* panel = look::OverlayRoot("ads_debug_panel", root, kAdsDebugSortingOrder);
    // Held to the left edge's middle rather than to the centre: a tall screen's canvas is
    // narrower than a wide one's, and a column placed from the centre would leave it.
    float y = kDebugButtonStep * (std::size(kDebugButtons) - 1) / 2.0f;
    for (const DebugButton& b : kDebugButtons) {
        ui::Button* button = look::TextButton<ui::Button>(
            b.name, panel, look::kSkin.sprite.buttonSecondary, b.label, {0, 0}, kDebugButtonSize);
        ui::RectOf(button)->Place({0, 0.5f}, {kDebugPanelMargin + kDebugButtonSize.x / 2, y},
                                  kDebugButtonSize);
        button->onClick.Add([target = engine::Ref<TavoSDK::AdsManager>(&manager), b] {
            if (target) (target.get()->*b.action)();
        });
        y -= kDebugButtonStep;
    }
    manager.m_root = panel->transform();
}

}  // namespace

engine::SceneObject* BuildAdsManagerTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root = engine::SceneObject::Create("prefab_AdsManager", parent);

    auto* ads = root->AddComponent<TavoSDK::AdsManager>();
    ads->market_title = "Tavo Town";
    ads->market_android_url = "https://play.google.com/store/apps/details?id=com.tavo.tavotown";
    ads->market_ios_url = "https://apps.apple.com/app/id1544102733";
    ads->UsingDebugUI = false;

    auto* primary = root->AddComponent<TavoSDK::PrimaryAdsManager>();
    primary->AOS_banner_id = "ca-app-pub-5270418392364816/7016532940";
    primary->AOS_interstitial_id = "ca-app-pub-5270418392364816/3842601177";
    primary->AOS_reward_id = "ca-app-pub-5270418392364816/9128473605";
    primary->IOS_banner_id = "ca-app-pub-5270418392364816/2519064838";
    primary->IOS_interstitial_id = "ca-app-pub-5270418392364816/6380915442";
    primary->IOS_reward_id = "ca-app-pub-5270418392364816/4157390286";
    primary->AutoStart_Banner = false;  // the world screen shows it in its select mode
    primary->position = engine::AdPosition::Bottom;

    auto* video = root->AddComponent<TavoSDK::VideoAdsManager>();
    video->AOS_id = "4417283";
    video->IOS_id = "4417282";
    video->position = engine::BannerPosition::BottomCenter;

    BuildDebugPanel(*ads, root);
    return root;
}

void RegisterAdsManagerTemplate(engine::App& app) {
    app.templates().Register(TavoSDK::AdsManager::kTemplatePath, BuildAdsManagerTemplate);
}

}  // namespace scenes
