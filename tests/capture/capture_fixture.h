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
#include "tests/support/headless_frames.h"

namespace capturetest {

using namespace engine;

using testsupport::kBlue;
using testsupport::kGreen;
using testsupport::kRed;
using testsupport::Near;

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
        renderer = testsupport::AddHeadlessRenderer(app, w, h);
        return renderer != nullptr;
    }

    // Steps one frame and answers what it drew (bottom row first).
    std::shared_ptr<Texture2D> Frame() { return testsupport::StepAndReadFrame(app, *renderer); }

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
