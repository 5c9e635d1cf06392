#pragma once
// An App with a screen of a chosen size and a log that tests can read. Tests that look at
// pixels add a headless renderer with UseRenderer; the rest draw nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capture/camera_aspects.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/rect.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture2d.h"

namespace capturetest {

using namespace engine;

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};

// Channels within a small tolerance: GL rounds blends slightly apart.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << ") want (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << "," << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected,
                                           float tolerance = 1e-4f) {
    auto off = [&](float a, float b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.x, expected.x) || off(actual.y, expected.y) ||
        off(actual.width, expected.width) || off(actual.height, expected.height)) {
        return ::testing::AssertionFailure()
               << "got (" << actual.x << ", " << actual.y << ", " << actual.width << ", "
               << actual.height << ") want (" << expected.x << ", " << expected.y << ", "
               << expected.width << ", " << expected.height << ")";
    }
    return ::testing::AssertionSuccess();
}

inline const Rect kFullViewport{0, 0, 1, 1};

class CaptureFixture : public ::testing::Test {
protected:
    CaptureFixture() {
        log = std::make_shared<CaptureSink>();
        app.log().AddSink(log, true);
    }

    // A headless screen of `w` x `h`; false when none can be made on this machine.
    bool UseRenderer(int w, int h) {
        auto r = Renderer::CreateHeadless(w, h);
        if (!r) return false;
        renderer = &app.Add<Renderer>(std::move(r));
        Screen::SetSize(w, h);
        return true;
    }

    // Steps one frame and answers what it drew (bottom row first).
    std::shared_ptr<Texture2D> Frame() {
        std::shared_ptr<Texture2D> frame;
        renderer->RequestReadback([&](const Texture2D& f) {
            frame = std::make_shared<Texture2D>(f.width(), f.height());
            frame->SetPixels32(f.pixels32());
        });
        app.Step();
        EXPECT_NE(frame, nullptr) << "no frame read back";
        if (!frame) frame = std::make_shared<Texture2D>(1, 1);
        return frame;
    }

    static Camera* AddCamera(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<Camera>();
    }

    // A camera rig as scenes build it: the aspect component and a camera on the root, a
    // second camera on a child and a third on an inactive child. `configure` sets the
    // component's fields before its creation step.
    template <class Configure>
    CameraAspects* MakeRig(Configure configure) {
        BuildScope scope;
        SceneObject* rig = SceneObject::Create("rig");
        rig->AddComponent<Camera>();
        AddCamera("ui camera", rig);
        SceneObject* hidden = SceneObject::Create("hidden", rig);
        hidden->AddComponent<Camera>();
        hidden->SetActive(false);
        CameraAspects* aspects = rig->AddComponent<CameraAspects>();
        configure(*aspects);
        return aspects;
    }
    CameraAspects* MakeRig() {
        return MakeRig([](CameraAspects&) {});
    }

    App app;
    std::shared_ptr<CaptureSink> log;
    Renderer* renderer = nullptr;
};

}  // namespace capturetest
