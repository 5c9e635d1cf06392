// A game screen at rest draws nothing, and everything that moves it draws again: text, layout,
// tweens, clip animations, routines, the screen fade, a press on a button, a scene arriving.
#include <functional>
#include <string>

#include "overlay_fixture.h"
#include "platform/animation/animation.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/text.h"

using namespace overlays;

namespace {

// Moves its object one unit a frame for a number of frames, from a routine.
class Walker : public Component {
public:
    // Each resume comes one frame later, so Walk(10) spreads ten one-unit steps over the ten
    // frames after the start. The wait comes before the move, so starting the routine changes
    // nothing by itself. The position is read again on each pass, so the step adds to wherever the
    // object then is.
    Routine Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
            Vec3 p = sceneObject()->transform()->localPosition();
            sceneObject()->transform()->SetLocalPosition({p.x + 1, p.y, p.z});
        }
    }
};

// A 1280x720 canvas on a 256x144 screen with a label, a button, and a row laid out by a
// horizontal layout group, over a camera's clear.
class StillScreen : public OverlayFixture {
public:
    void SetUp() override {
        ASSERT_TRUE(UseRenderer(256, 144)) << "no headless renderer";
        // The tween case reaches this service through Tweens::Current(), so it has to be in the
        // app before any motion starts.
        app.Add(std::make_unique<Tweens>());
        SceneObject* camObject = SceneObject::Create("camera");
        camObject->transform()->SetPosition({0, 0, -10});
        // With no layer selected the camera draws no objects of its own, which leaves its clear as
        // the ground under the canvas.
        camObject->AddComponent<Camera>()->cullingMask = 0;

        SceneObject* canvasObject = ui::CreateUIObject("canvas");
        canvasObject->AddComponent<ui::Canvas>();
        canvasObject->AddComponent<ui::CanvasScaler>();
        canvasObject->AddComponent<ui::GraphicRaycaster>();
        SceneObject* events = SceneObject::Create("event_system");
        events->AddComponent<ui::EventSystem>();
        events->AddComponent<ui::StandaloneInputModule>();

        label = ui::CreateUIObject("label", canvasObject)->AddComponent<ui::Text>();
        ui::RectOf(label->sceneObject())->SetSizeDelta({600, 200});
        label->fontSize = 80;
        label->SetText("Hello");

        button = ui::CreateUIObject("button", canvasObject);
        ui::RectOf(button)->SetSizeDelta({200, 200});
        // One canvas unit is 256 / 1280 = 0.2 pixel here, so the centre falls 80 pixels left of
        // the middle, at x = 48. The "button pressed" case presses that point, so moving the
        // button means changing its numbers too.
        ui::RectOf(button)->SetAnchoredPosition({-400, 0});
        button->AddComponent<ui::Image>();
        button->AddComponent<ui::Button>();

        row = ui::CreateUIObject("row", canvasObject);
        ui::RectOf(row)->SetSizeDelta({800, 100});
        ui::RectOf(row)->SetAnchoredPosition({0, -250});
        row->AddComponent<ui::HorizontalLayoutGroup>();
        // Two cells of 100 take 200 of the row's 800 units, which leaves room for the one that
        // "layout grew" adds.
        for (int i = 0; i < 2; ++i) AddToRow();

        walker = ui::CreateUIObject("walker", canvasObject)->AddComponent<Walker>();
        walker->sceneObject()->AddComponent<ui::Image>()->color = Color::blue;
        ui::RectOf(walker->sceneObject())->SetSizeDelta({50, 50});

        // Settle: first frames draw, text rasters and layouts are made.
        Frames(3);
    }

    // Used while the screen is built and again as a motion: a cell added after the screen has
    // settled gives the layout group a new child to place.
    void AddToRow() {
        SceneObject* cell = ui::CreateUIObject("cell", row);
        ui::RectOf(cell)->SetSizeDelta({100, 100});
        cell->AddComponent<ui::Image>()->color = Color::green;
    }

    // Runs one whole frame and tells whether it was presented. The stats are read after the step,
    // so they describe that same frame. Every call uses up a frame, even inside a condition.
    bool StepPresents() {
        app.Step();
        return renderer->stats().presented;
    }

    // Public: the table of motions reaches in.
    using OverlayFixture::app;
    using OverlayFixture::input;
    // Set by SetUp and null before it; the motions reach the screen's parts through these.
    ui::Text* label = nullptr;
    SceneObject* button = nullptr;
    SceneObject* row = nullptr;
    Walker* walker = nullptr;
};

struct MotionCase {
    const char* name;
    std::function<void(StillScreen&)> start;
    // A lower bound, not the exact length: the test lets further frames be drawn afterwards.
    // One-off changes use 1, and timed ones stay in motion for many frames.
    int framesMoving;  // frames right after the start that must all be drawn
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct, so it must stay in the namespace of MotionCase.
void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryMotion : public StillScreen, public ::testing::WithParamInterface<MotionCase> {};

// Runs in three stages: the screen is at rest, the motion draws each of its promised frames, then
// drawing stops. Every case gets a newly built screen, so no motion carries over into the next.
TEST_P(EveryMotion, DrawsWhileItMovesAndRestsWhenItEnds) {
    // Without this check, frames left over from building the screen could pass for the motion's
    // own.
    ASSERT_FALSE(StepPresents()) << "the screen must start at rest";
    // A frame could be drawn and merely not presented, so the geometry count has to be zero as
    // well.
    ASSERT_EQ(renderer->stats().geometryCalls, 0);
    GetParam().start(*this);
    for (int i = 0; i < GetParam().framesMoving; ++i) {
        EXPECT_TRUE(StepPresents()) << "frame " << i << " of the motion";
    }
    // Counts the frames still drawn after the promised ones. The cap ends the loop for a screen
    // that never rests: after 300 presented frames the count is 300 and the check below fails,
    // while 299 or fewer pass.
    int frames = 0;
    while (StepPresents() && frames < 300) ++frames;
    EXPECT_LT(frames, 300) << "the screen never came to rest";
}

const MotionCase kMotions[] = {
    {"text changed", [](StillScreen& s) { s.label->SetText("Goodbye"); }, 1},
    {"text restyled", [](StillScreen& s) { s.label->fontSize = 60; }, 1},
    {"layout grew", [](StillScreen& s) { s.AddToRow(); }, 1},
    {"tween",
     [](StillScreen& s) {
         Tweens::Current()->LocalMove(s.label->sceneObject()->transform(), {100, 0, 0}, 0.25f);
     },
     14},
    {"clip animation",
     [](StillScreen& s) {
         auto clip = std::make_shared<AnimationClip>();
         // Play is given this same string further down, so the two must match.
         clip->name = "slide";
         clip->length = 0.25f;
         clip->sample = [](SceneObject& o, float t) {
             // The place depends on t alone, so each sample at a new t moves the button, and the
             // position set in SetUp is overwritten.
             o.transform()->SetLocalPosition({t * 400, 0, 0});
         };
         auto* animation = s.button->AddComponent<Animation>();
         animation->AddClip(clip);
         animation->Play("slide");
     },
     14},
    {"routine", [](StillScreen& s) { s.walker->StartRoutine(s.walker->Walk(10)); }, 10},
    {"fade", [](StillScreen&) { Tavokit::CameraFade::StartAlphaFade(Color::black, true, 0.5f); },
     20},
    {"button pressed",
     [](StillScreen& s) {
         // The button's centre on the 256x144 screen: (-400, 0) canvas units from the middle.
         s.input->Press(128 - 80, 72);
     },
     1},
    {"scene loaded",
     [](StillScreen& s) {
         // The scene is registered first because LoadScene asks for it by name. Additive loading
         // keeps the settled screen in place, so the new canvas is what brings the change.
         s.app.scenes().Register("still_screen_extra", [](Scene&) {
             SceneObject* canvas = ui::CreateUIObject("extra_canvas");
             canvas->AddComponent<ui::Canvas>();
             canvas->AddComponent<ui::CanvasScaler>();
             ui::CreateUIObject("extra", canvas)->AddComponent<ui::Image>()->color = Color::red;
         });
         s.app.scenes().LoadScene("still_screen_extra", LoadSceneMode::Additive);
     },
     1},
};

INSTANTIATE_TEST_SUITE_P(Overlays, EveryMotion, ::testing::ValuesIn(kMotions),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "text changed" becomes "text_changed". Two cases must not
                             // end up with the same name.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

}  // namespace
