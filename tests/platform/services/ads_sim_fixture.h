#pragma once
// The ads simulator on a 1280x720 headless screen with an event system and injected input, so
// its buttons are pressed the way a player (or a script) presses them. No renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/services/ads_sim/mobile_ads_sim.h"
#include "platform/services/ads_sim/video_ads_sim.h"
#include "platform/ui/event_system.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"
#include "tests/support/find_named.h"
#include "tests/support/step_time.h"

namespace ads_sim_test {

using namespace engine;

class AdsSimFixture : public ::testing::Test {
protected:
    AdsSimFixture() {
        app.log().SetEnabled(false);
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add<Input>(std::make_unique<Input>(std::move(source)));
        ui::UiSystem::Install(app);
        Screen::SetSize(1280, 720);
        SceneObject* es = SceneObject::Create("event_system");
        es->AddComponent<ui::EventSystem>();
        es->AddComponent<ui::StandaloneInputModule>();
        // The game keeps its event system across scene changes; so does the fixture.
        app.scenes().DontDestroyOnLoad(es);
    }

    // Adds the overlay and both networks with `config`.
    void Start(const AdsSimConfig& config) {
        overlay = &app.Add(std::make_unique<AdsOverlay>());
        AdsSimulator& sim = app.Add(std::make_unique<AdsSimulator>(config, *overlay));
        mobile = static_cast<MobileAdsSimulator*>(
            &app.Add<MobileAdsNetwork>(std::make_unique<MobileAdsSimulator>(sim)));
        video = static_cast<VideoAdsSimulator*>(
            &app.Add<VideoAdsNetwork>(std::make_unique<VideoAdsSimulator>(sim)));
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    void Seconds(double seconds) { testsupport::StepSeconds(app, seconds); }
    SceneObject* Find(const std::string& name) { return testsupport::FindNamed(app, name); }
    // Taps the centre of the named object through the event system; false when it is not there.
    bool Tap(const std::string& name) {
        if (!testsupport::TapCentre(*input, Find(name))) return false;
        Frames(3);
        return true;
    }

    App app;
    InjectedInputSource* input = nullptr;
    AdsOverlay* overlay = nullptr;
    MobileAdsSimulator* mobile = nullptr;
    VideoAdsSimulator* video = nullptr;
};

}  // namespace ads_sim_test
