#pragma once
// The ads object from its template, over the real desktop services (both simulated networks on
// their overlay), on a 1280x720 headless screen with an event system and injected input. Each
// test gets its own data folder and in-memory preference store, and fresh user data.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/services/ads_sim/mobile_ads_sim.h"
#include "platform/services/ads_sim/video_ads_sim.h"
#include "platform/services/desktop_services.h"
#include "platform/services/device.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"
#include "scenes/template_ads_manager.h"
#include "tests/support/find_named.h"
#include "tests/support/step_time.h"
#include "userdata/save_user_data.h"

namespace ads_test {

namespace fs = std::filesystem;
using namespace engine;
using TavoSDK::AdResultCallback;
using TavoSDK::AdShowResult;
using TavoSDK::AdsManager;
using TavoSDK::PrimaryAdsManager;
using TavoSDK::VideoAdsManager;
using Results = std::vector<AdShowResult>;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "tavo-ads-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Quick loads, short shows, every kind filling; tests change what they need.
inline AdsSimConfig TestConfig() {
    AdsSimConfig c;
    c.banner.loadSeconds = 0.3;
    c.interstitial.loadSeconds = 0.5;
    c.interstitial.closeAfterSeconds = 1;
    c.rewarded.loadSeconds = 0.5;
    c.rewarded.showSeconds = 3;
    c.rewarded.closeAfterSeconds = 0;
    c.rewarded.skipAfterSeconds = 1;
    c.video.loadSeconds = 0.5;
    c.video.showSeconds = 4;
    c.video.skipAfterSeconds = 1;
    return c;
}

// Public throughout: tables of cases reach into it from their check functions.
class AdsFixture : public ::testing::Test {
public:
    using Configure = std::function<void(AdsManager&, PrimaryAdsManager&, VideoAdsManager&)>;

    AdsFixture() {
        app.log().SetEnabled(false);
        app.log().AddSink(sink, true);
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add<Input>(std::make_unique<Input>(std::move(source)));
        store = &app.Add<PrefStore>(std::make_unique<MemoryPrefStore>());
        ui::UiSystem::Install(app);
        Screen::SetSize(1280, 720);
        SceneObject* es = SceneObject::Create("event_system");
        es->AddComponent<ui::EventSystem>();
        es->AddComponent<ui::StandaloneInputModule>();
        app.scenes().DontDestroyOnLoad(es);
        SaveUserData::ResetInstance();
    }
    ~AdsFixture() override { SaveUserData::ResetInstance(); }

    void StartServices(const AdsSimConfig& config = TestConfig()) {
        AddDesktopServices(app,
                           {temp.path() / "data", temp.path() / "pictures", true, true, config});
        overlay = AdsOverlay::Current();
        mobile = static_cast<MobileAdsSimulator*>(MobileAdsNetwork::Current());
        video = static_cast<VideoAdsSimulator*>(VideoAdsNetwork::Current());
    }

    // The ads object from its template; `configure` changes its settings before its creation
    // steps run. The first frame runs its start (the mobile network's first loads).
    AdsManager* MakeAds(const Configure& configure = {}) {
        SceneObject* root = nullptr;
        {
            BuildScope scope;
            root = scenes::BuildAdsManagerTemplate(nullptr);
            if (configure) {
                configure(*root->GetComponent<AdsManager>(),
                          *root->GetComponent<PrimaryAdsManager>(),
                          *root->GetComponent<VideoAdsManager>());
            }
        }
        Frames(1);
        return root->GetComponent<AdsManager>();
    }
    // Services with `config`, then the ads object.
    AdsManager* Boot(const AdsSimConfig& config = TestConfig(), const Configure& configure = {}) {
        StartServices(config);
        ads = MakeAds(configure);
        primary = ads->m_primary_ad.get();
        return ads;
    }

    AdResultCallback Record() {
        return [this](AdShowResult r) { results.push_back(r); };
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    void Seconds(double seconds) { testsupport::StepSeconds(app, seconds); }
    SceneObject* Find(const std::string& name) { return testsupport::FindNamed(app, name); }
    // Taps the centre of the named object as a player would; false when it is not there.
    bool Tap(const std::string& name) {
        if (!testsupport::TapCentre(*input, Find(name))) return false;
        Frames(3);
        return true;
    }
    SaveUserData& user() { return *SaveUserData::Instance(); }

    TempFolder temp;
    App app;
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    InjectedInputSource* input = nullptr;
    PrefStore* store = nullptr;
    AdsOverlay* overlay = nullptr;
    MobileAdsSimulator* mobile = nullptr;
    VideoAdsSimulator* video = nullptr;
    AdsManager* ads = nullptr;
    PrimaryAdsManager* primary = nullptr;
    Results results;
};

}  // namespace ads_test
