// The hand-over from the loading bar to the new scene, read back frame by frame: every frame
// until the fade-in has run its course shows the loading picture or the fade over the scene,
// never the scene uncovered. Set TAVO_HANDOVER_SHOTS=DIR to keep each frame as DIR/NNN.png.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kit/camera_fade.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "tests/kit_flow/scene_flow_fixture.h"
#include "tests/support/headless_frames.h"

namespace {

using namespace flow_test;
using testsupport::Near;

// The loading panel's backdrop, the two scenes and the colour the fade starts from.
constexpr Color32 kBarBackdrop{199, 232, 255, 255};
constexpr Color32 kSceneA = testsupport::kRed;
constexpr Color32 kSceneB = testsupport::kGreen;
constexpr Color32 kBackground{20, 40, 160, 255};

// One frame of a hand-over: the top-left pixel (clear of the loading picture) and what the
// flow held after the frame.
struct Shot {
    Color32 pixel;
    bool bar;         // a loading bar is still up
    bool fade;        // a fade is up
    float fadeAlpha;  // its overlay's alpha, which this frame drew
};

class Handover : public SceneFlow {
protected:
    void SetUp() override {
        renderer = testsupport::AddHeadlessRenderer(app, 640, 360);
        ASSERT_NE(renderer, nullptr) << "no headless renderer";
        sceneColour["scene_a"] = kSceneA;
        sceneColour["scene_b"] = kSceneB;
        MakeController(true, true, kBackground);
    }

    Shot Step() {
        auto f = testsupport::StepAndReadFrame(app, *renderer);
        if (const char* dir = std::getenv("TAVO_HANDOVER_SHOTS")) {
            std::filesystem::create_directories(dir);
            char name[32];
            std::snprintf(name, sizeof name, "%04d.png", Time::frameCount());
            auto png = f->EncodeToPNG();
            std::ofstream(std::filesystem::path(dir) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        Shot shot{f->GetPixel32(8, f->height() - 9), false, false, 0};
        shot.bar = testsupport::FindNamed(app, "TavoProgressBar") != nullptr;
        if (SceneObject* o = testsupport::FindNamed(app, "CameraFade")) {
            shot.fade = true;
            shot.fadeAlpha = o->GetComponent<Tavokit::CameraFade>()->m_CurrentScreenOverlayColor.a;
        }
        return shot;
    }

    // Steps through the add now under way until its fade has run its course (a bar, then a
    // fade once the bar is gone, then neither), answering every frame. Each frame that shows
    // `scene` uncovered before that end is a failure, unless a fade is up whose overlay has
    // all but cleared (its last steps).
    std::vector<Shot> WatchHandover(Color32 scene) {
        std::vector<Shot> shots;
        bool barSeen = false, fadeAfterBar = false;
        for (int i = 0; i < 400; ++i) {
            const Shot s = Step();
            shots.push_back(s);
            barSeen = barSeen || s.bar;
            fadeAfterBar = fadeAfterBar || (barSeen && !s.bar && s.fade);
            if (fadeAfterBar && !s.fade) return shots;
            const bool clearing = s.fade && s.fadeAlpha < 0.01f;
            if (!clearing) {
                EXPECT_FALSE(Near(s.pixel, scene, 2))
                    << "frame " << Time::frameCount() << " shows the scene uncovered"
                    << (s.bar    ? " with the bar up"
                        : s.fade ? " under a fade"
                                 : "");
            }
        }
        ADD_FAILURE() << "the hand-over never ended";
        return shots;
    }

    Renderer* renderer = nullptr;
};

TEST_F(Handover, TheFadeCoversTheSceneFromTheFirstFrameWithoutTheBar) {
    flow->gotoScene(&kA);
    const std::vector<Shot> shots = WatchHandover(kSceneA);
    // The loading picture, then the fade over the scene: from all but opaque down to clear.
    auto firstBar = std::find_if(shots.begin(), shots.end(),
                                 [](const Shot& s) { return Near(s.pixel, kBarBackdrop, 4); });
    ASSERT_NE(firstBar, shots.end()) << "no loading picture";
    auto afterBar = std::find_if(firstBar, shots.end(),
                                 [](const Shot& s) { return !Near(s.pixel, kBarBackdrop, 4); });
    ASSERT_NE(afterBar, shots.end());
    EXPECT_TRUE(Near(afterBar->pixel, kBackground, 12)) << "the first frame without the bar";
    for (auto s = afterBar; s != shots.end(); ++s) {
        EXPECT_FALSE(Near(s->pixel, kBarBackdrop, 4)) << "the bar came back";
    }
    EXPECT_TRUE(Near(Step().pixel, kSceneA, 2)) << "the scene shows in full once the fade ends";
}

// A change asked for while the last fade still clears: the next bar ends while that fade may
// still run, or just after it ended. Either way the new scene is covered until its own fade.
class HandoverDuringAFade : public Handover, public ::testing::WithParamInterface<int> {};

TEST_P(HandoverDuringAFade, TheNextSceneIsCoveredToo) {
    flow->gotoScene(&kA);
    for (int i = 0; i < 300 && !testsupport::FindNamed(app, "CameraFade"); ++i) app.Step();
    ASSERT_TRUE(testsupport::FindNamed(app, "CameraFade")) << "no fade after the first add";
    Frames(GetParam());
    flow->gotoScene(&kB);
    WatchHandover(kSceneB);
    EXPECT_TRUE(Near(Step().pixel, kSceneB, 2)) << "the scene shows in full once the fade ends";
    EXPECT_EQ(LoadedContent(), std::vector<std::string>{"scene_b"});
}

// The next bar ends around the last fade's end: from its first frame on, past that alignment.
INSTANTIATE_TEST_SUITE_P(FramesIntoTheFade, HandoverDuringAFade, ::testing::Range(0, 12));

}  // namespace
