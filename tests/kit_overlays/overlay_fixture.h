#pragma once
// An App as the host builds it, minus audio and storage: injected input, the generated
// resources, the UI system and the kit's templates, on a 1280x720 screen. Tests that look at
// pixels add a headless renderer with UseRenderer. The kit's static state starts over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/camera_aspects_background.h"
#include "kit/camera_fade.h"
#include "kit/resources_ex.h"
#include "kit/sound_player.h"
#include "kit/tavo_message_box.h"
#include "kit/tavo_progress_bar.h"
#include "kit/tavo_waiting.h"
#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_loaders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scenes/kit_templates.h"
#include "tests/support/find_named.h"
#include "tests/support/headless_frames.h"
#include "tests/support/look_checks.h"

namespace overlays {

using namespace engine;

// Hears the kit's sounds in the order they were asked for.
class FakeSoundPlayer : public Tavokit::ISoundPlayer {
public:
    void Play(const std::string& clip) override { played.push_back("play " + clip); }
    void Stop(const std::string& clip) override { played.push_back("stop " + clip); }
    std::vector<std::string> played;

    // Registered as the app's sound player, the way the game registers its own.
    static FakeSoundPlayer* RegisterWith(App& app) {
        return static_cast<FakeSoundPlayer*>(
            &app.Add<Tavokit::ISoundPlayer>(std::make_unique<FakeSoundPlayer>()));
    }
};

// A component to start routines on and to run a test's code inside a frame step.
class Host : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

class OverlayFixture : public ::testing::Test {
protected:
    explicit OverlayFixture(const std::string& resources = TAVO_RESOURCES_DIR) {
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add<Input>(std::make_unique<Input>(std::move(source)));
        catalogue = &app.Add(std::make_unique<ResourceCatalogue>(resources));
        RegisterRenderLoaders(*catalogue);
        ui::UiSystem::Install(app);
        Screen::SetSize(1280, 720);
        log = std::make_shared<CaptureSink>();
        app.log().AddSink(log, true);
        // The kit's caches and statics outlive an App; every test starts from nothing.
        Tavokit::ResourcesEx::ClearForTests();
        Tavokit::TavoProgressBar::s_next_id = 1;
        scenes::RegisterKitTemplates(app);
        host = SceneObject::Create("host")->AddComponent<Host>();
    }

    // A headless screen of `w` x `h`; false when none can be made on this machine.
    bool UseRenderer(int w, int h) {
        renderer = testsupport::AddHeadlessRenderer(app, w, h);
        return renderer != nullptr;
    }

    // Steps one frame and answers what it drew (bottom row first, as read back).
    std::shared_ptr<Texture2D> Frame() { return testsupport::StepAndReadFrame(app, *renderer); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }

    // Live objects of this name in the loaded scenes, inactive ones included.
    int CountObjects(const std::string& name) const { return testsupport::CountNamed(app, name); }
    SceneObject* FindObject(const std::string& name) const {
        return testsupport::FindNamed(app, name, true);
    }

    App app;
    InjectedInputSource* input = nullptr;
    ResourceCatalogue* catalogue = nullptr;
    Renderer* renderer = nullptr;
    std::shared_ptr<CaptureSink> log;
    Host* host = nullptr;
};

// The screen point (top-left origin, as input counts) at the centre of a UI object on an
// overlay canvas.
inline Vec2 ScreenCentre(const SceneObject* o) {
    Vec3 c[4];
    ui::RectOf(o)->GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, float(Screen::height()) - (c[0].y + c[2].y) * 0.5f};
}

using testsupport::PixelAt;
using testsupport::ScreenRect;

}  // namespace overlays
