// Scripted play in process, on a small fixture screen: object commands wait until a finger
// would reach the object and say what stands in the way when it never does; wait-until-idle
// waits out what reports itself busy; expect reads the dumped state.
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/busy.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/layers.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture2d.h"
#include "platform/render/world_picking.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_factory.h"
#include "tests/platform/ui/event_recorder.h"

namespace {

using namespace engine;

// Something that keeps the screen busy for a number of frames, optionally hiding all of it
// (as the fade does), then settles.
class BusyFor : public Component, public BusyReporter {
public:
    int frames = 0;
    bool covers = false;
    std::string BusyReason() const override { return frames > 0 ? "working" : ""; }
    bool CoversScreen() const override { return covers && frames > 0; }

protected:
    void Update() override {
        if (frames > 0) --frames;
    }
};

// Deactivates its object after a number of frames: a cover that goes away.
class GoneAfter : public Component {
public:
    int frames = 0;

protected:
    void Update() override {
        if (--frames <= 0) sceneObject()->SetActive(false);
    }
};

// Runs the script service ahead of the input service, as the host orders them.
struct ScriptSlot : Service {
    std::unique_ptr<app::ScriptRunner> runner;
    void OnPollInput() override {
        if (runner) runner->OnPollInput();
    }
};

// A 1280x720 screen: an overlay canvas (unscaled), an event system, a world camera showing
// 100 pixels a unit with world (0, 0) at the screen centre, and injected input.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        slot = &app.Add(std::make_unique<ScriptSlot>());
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add(std::make_unique<Input>(std::move(source)));
        ui::UiSystem::Install(app);
        Screen::SetSize(1280, 720);

        canvasObject = ui::CreateUIObject("canvas");
        canvasObject->AddComponent<ui::Canvas>();
        canvasObject->AddComponent<ui::GraphicRaycaster>();
        SceneObject* es = SceneObject::Create("event_system");
        es->AddComponent<ui::EventSystem>();
        es->AddComponent<ui::StandaloneInputModule>();

        SceneObject* cam = SceneObject::Create("world_camera");
        Camera* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 3.6f;
        cam->transform()->SetPosition({0, 0, -10});
        worldCamera = camera;
        ui::UiSystem::Current().Update();
    }

    // A UI image of `size` whose centre sits `pos` from its parent's centre (y up), with a
    // recorder that logs what it hears.
    SceneObject* Box(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = ui::CreateUIObject(name, parent ? parent : canvasObject);
        o->AddComponent<ui::Image>();
        ui::RectOf(o)->SetSizeDelta(size);
        ui::RectOf(o)->SetAnchoredPosition(pos);
        o->AddComponent<uitest::EventRecorder>()->log = &heard;
        return o;
    }

    // A 1x1-unit (100-pixel) sprite placed in the world at `at`.
    SceneObject* Sticker(const std::string& name, Vec2 at, int order) {
        if (!texture) texture = std::make_shared<Texture2D>(100, 100);
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition({at.x, at.y, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(texture, {0, 0, 100, 100});
        r->order = order;
        return o;
    }

    // Plays `script` until it ends, fails, or `maxFrames` pass; the failure line, or "".
    std::string Play(const std::string& script, int maxFrames = 2000) {
        app::ParsedScript parsed = app::ParseScript(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        slot->runner = std::make_unique<app::ScriptRunner>(std::move(parsed.commands), *input);
        for (frames = 0; frames < maxFrames; ++frames) {
            app.Step();
            if (slot->runner->failed() || slot->runner->finished()) break;
        }
        EXPECT_TRUE(slot->runner->failed() || slot->runner->finished()) << "still playing";
        return slot->runner->failure();
    }

    int Count(const std::string& entry) const {
        return int(std::count(heard.begin(), heard.end(), entry));
    }

    App app;
    ScriptSlot* slot = nullptr;
    InjectedInputSource* input = nullptr;
    SceneObject* canvasObject = nullptr;
    Camera* worldCamera = nullptr;
    std::shared_ptr<Texture2D> texture;
    std::vector<std::string> heard;
    int frames = 0;
};

// --- What stands in the way, and how each command says so ------------------------------------

struct BlockedCase {
    const char* name;
    const char* script;
    const char* failure;  // the whole line
};

std::ostream& operator<<(std::ostream& os, const BlockedCase& c) {
    return os << c.name;
}

class Blocked : public ScriptRunnerTest, public ::testing::WithParamInterface<BlockedCase> {
protected:
    void SetUp() override {
        Box("btn_target", {0, 0}, {200, 80});
        Box("btn_covered", {0, 200}, {100, 50});
        Box("panel_front", {0, 200}, {400, 200});  // drawn later: over btn_covered
        Box("btn_far", {900, 0}, {100, 50});       // centre past the right edge
        SceneObject* list = Box("list", {-400, 0}, {200, 200});
        list->AddComponent<ui::RectMask2D>();
        Box("item_hidden", {0, -250}, {100, 50}, list);  // below the mask
        Box("btn_inert", {400, -250}, {100, 50})->GetComponent<ui::Image>()->raycastTarget = false;

        // A list with an item below its view, all under a dimming panel.
        ui::ScrollList list2 =
            ui::CreateScrollList("list_dimmed", canvasObject, nullptr, {200, 100}, 0);
        ui::RectOf(list2.scroll->sceneObject())->SetAnchoredPosition({400, 250});
        Box("row_far", {0, -300}, {100, 40}, list2.content->sceneObject());
        Box("dim", {400, 250}, {300, 200});

        // World: one sticker half over another, one out of the camera's view.
        Sticker("sticker_back", {2, -2}, 0);
        Sticker("sticker_front", {2.2f, -2}, 1);
        Sticker("sticker_gone", {9, 0}, 0);
        Sticker("sticker_under_ui", {-4, 0}, 5);  // under the list box
    }
};

TEST_P(Blocked, FailsAfterItsLimitNamingWhatIsInTheWay) {
    const BlockedCase& c = GetParam();
    EXPECT_EQ(Play(c.script), c.failure);
    EXPECT_EQ(Count("btn_covered:click") + Count("btn_target:click"), 0) << "nothing was pressed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Blocked,
    ::testing::Values(
        BlockedCase{"Missing", "tap-object nowhere 4\n",
                    "script line 1: tap-object nowhere: no active object of that name after 4 "
                    "frames"},
        BlockedCase{"Covered", "wait 1\ntap-object btn_covered 5\n",
                    "script line 2: tap-object btn_covered: covered by panel_front after 5 "
                    "frames"},
        BlockedCase{"OffScreen", "tap-object btn_far 3\n",
                    "script line 1: tap-object btn_far: its centre is off screen after 3 frames"},
        BlockedCase{"Clipped", "press-object item_hidden 2\n",
                    "script line 1: press-object item_hidden: its centre is clipped away by a "
                    "scroll view after 2 frames"},
        BlockedCase{"NothingTakesThePress", "tap-object btn_inert 1\n",
                    "script line 1: tap-object btn_inert: nothing at its centre takes a press "
                    "after 1 frame"},
        BlockedCase{"DragCovered", "drag-object btn_covered 10 10 5 2\n",
                    "script line 1: drag-object btn_covered: covered by panel_front after 2 "
                    "frames"},
        BlockedCase{"WorldCoveredBySprite", "tap-object sticker_back 3\n",
                    "script line 1: tap-object sticker_back: covered by sticker_front after 3 "
                    "frames"},
        BlockedCase{"WorldCoveredByUi", "tap-object sticker_under_ui 3\n",
                    "script line 1: tap-object sticker_under_ui: covered by list after 3 frames"},
        BlockedCase{"WorldOffScreen", "tap-object sticker_gone 3\n",
                    "script line 1: tap-object sticker_gone: its centre is off screen after 3 "
                    "frames"},
        BlockedCase{"ScrollToCovered", "scroll-to row_far 4\n",
                    "script line 1: scroll-to row_far: covered by dim after 4 frames"},
        BlockedCase{"ScrollToNotInAList", "scroll-to btn_target\n",
                    "script line 1: scroll-to btn_target: the object is not inside a scroll "
                    "view"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, AScreenCoverHidesEverythingUntilItGoes) {
    Box("btn_target", {0, 0}, {200, 80});
    SceneObject* fade = SceneObject::Create("CameraFade");
    auto* busy = fade->AddComponent<BusyFor>();
    busy->covers = true;
    busy->frames = 1000;
    EXPECT_EQ(Play("tap-object btn_target 20\n"),
              "script line 1: tap-object btn_target: covered by CameraFade after 20 frames");

    busy->frames = 30;  // now it goes in time
    EXPECT_EQ(Play("tap-object btn_target 60\n"), "");
    EXPECT_EQ(Count("btn_target:click"), 1);
    EXPECT_GE(frames, 30) << "the tap waited for the cover";
}

TEST_F(ScriptRunnerTest, TapWaitsForACoverToGoAndThenLands) {
    Box("btn_target", {0, 0}, {200, 80});
    SceneObject* cover = Box("loading_cover", {0, 0}, {1280, 720});
    cover->AddComponent<GoneAfter>()->frames = 40;
    EXPECT_EQ(Play("tap-object btn_target\n"), "");
    EXPECT_EQ(Count("loading_cover:click"), 0) << "the tap never landed on the cover";
    EXPECT_EQ(Count("btn_target:click"), 1);
    EXPECT_GE(frames, 40);
}

TEST_F(ScriptRunnerTest, PressObjectHoldsUntilReleaseAndDragObjectEndsWhereItIsTold) {
    Box("btn_target", {0, 0}, {200, 80});
    EXPECT_EQ(Play("press-object btn_target\nwait 5\n"), "");
    EXPECT_EQ(Count("btn_target:down"), 1);
    EXPECT_TRUE(Input::Current()->GetMouseButton(0)) << "still held";
    EXPECT_EQ(Input::Current()->mousePosition(), (Vec2{640, 360})) << "pressed on its centre";
    EXPECT_EQ(Play("release\n"), "");
    EXPECT_EQ(Count("btn_target:click"), 1);

    heard.clear();
    EXPECT_EQ(Play("drag-object btn_target 100 600 8\n"), "");
    EXPECT_EQ(Count("btn_target:begin-drag"), 1);
    EXPECT_EQ(Count("btn_target:end-drag"), 1);
    EXPECT_EQ(Input::Current()->mousePosition(), (Vec2{100, 600}));
    EXPECT_FALSE(Input::Current()->GetMouseButton(0));
}

TEST_F(ScriptRunnerTest, WorldObjectsAreTappedAtTheirCameraPoint) {
    Sticker("sticker_back", {2, -2}, 0);
    Sticker("sticker_front", {2.2f, -2}, 1);
    EXPECT_EQ(Play("tap-object sticker_front 3\n"), "");
    // World (2.2, -2) at 100 pixels a unit from the screen centre.
    EXPECT_EQ(Input::Current()->mousePosition(), (Vec2{860, 560}));
    // Behind it, nothing: its own picking says so.
    EXPECT_EQ(WorldPicker::Pick(app, {860, 560})->name(), "sticker_front");
    EXPECT_EQ(WorldPicker::Pick(app, {790, 560})->name(), "sticker_back");
    EXPECT_EQ(WorldPicker::Pick(app, {600, 560}), nullptr);

    // A camera that sees only a strip at the left (centred on x 160) leaves it outside.
    worldCamera->rect = {0, 0, 0.25f, 1};
    EXPECT_EQ(Play("tap-object sticker_front 2\n"),
              "script line 1: tap-object sticker_front: its centre is outside its camera's view "
              "after 2 frames");
}

// A game with finer picking registers its own picker; scripts then ask it.
class PicksNothing : public WorldPicker {
public:
    SceneObject* PickAt(Vec2) const override { return nullptr; }
};

TEST_F(ScriptRunnerTest, ARegisteredWorldPickerDecides) {
    Sticker("sticker_front", {2.2f, -2}, 1);
    app.Add<WorldPicker>(std::make_unique<PicksNothing>());
    EXPECT_EQ(Play("tap-object sticker_front 2\n"),
              "script line 1: tap-object sticker_front: nothing at its centre takes a press after "
              "2 frames");
}

// A picker that sees through the front picture's transparent spot to the one below.
class PicksNamed : public WorldPicker {
public:
    explicit PicksNamed(SceneObject* o) : picked(o) {}
    SceneObject* PickAt(Vec2) const override { return picked.get(); }
    Ref<SceneObject> picked;
};

TEST_F(ScriptRunnerTest, APictureTheWorldPickerSeesThroughTheOneInFrontIsTapped) {
    // Placed pictures live on the world's layer, not the UI's.
    SceneObject* back = Box("placed_back", {0, 0}, {200, 200});
    SceneObject* front = Box("placed_front", {20, 0}, {200, 200});  // over the back one's centre
    back->SetLayer(LayerMask::NameToLayer("Default"));
    front->SetLayer(LayerMask::NameToLayer("Default"));
    EXPECT_EQ(Play("tap-object placed_back 2\n"),
              "script line 1: tap-object placed_back: covered by placed_front after 2 frames");
    app.Add<WorldPicker>(std::make_unique<PicksNamed>(back));
    EXPECT_EQ(Play("tap-object placed_back 2\n"), "");
    // The finger went down at the back picture's centre; there the UI hears the front one, and
    // in the game the world's own pick takes the press.
    EXPECT_EQ(Count("placed_front:click"), 1);

    // A control in front covers whatever the picker says.
    Box("panel_over", {0, 0}, {300, 300});
    EXPECT_EQ(Play("tap-object placed_back 2\n"),
              "script line 1: tap-object placed_back: covered by panel_over after 2 frames");
}

TEST_F(ScriptRunnerTest, WaitUntilIdleWaitsOutWhatIsBusyAndNamesIt) {
    SceneObject* spinner = SceneObject::Create("spinner");
    auto* busy = spinner->AddComponent<BusyFor>();
    busy->frames = 1000;
    EXPECT_EQ(Play("wait-until-idle 10\n"),
              "script line 1: wait-until-idle: still busy after 10 frames: spinner (working)");

    busy->frames = 25;
    EXPECT_EQ(Play("wait-until-idle 100\n"), "");
    EXPECT_GE(frames, 25);

    // A scene load in flight counts too.
    app.scenes().Register("slow_scene",
                          SceneDefinition{[](Scene&) {},
                                          [] {
                                              return std::vector<std::shared_ptr<AsyncOperation>>{
                                                  std::make_shared<AsyncOperation>()};
                                          }});
    app.scenes().LoadSceneAsync("slow_scene");
    EXPECT_EQ(Play("wait-until-idle 5\n"),
              "script line 1: wait-until-idle: still busy after 5 frames: scenes (loading "
              "slow_scene)");
}

struct ExpectCase {
    const char* line;
    const char* failure;  // after "script line 1: " and the line itself; "" passes
};

std::ostream& operator<<(std::ostream& os, const ExpectCase& c) {
    return os << c.line;
}

class Expect : public ScriptRunnerTest, public ::testing::WithParamInterface<ExpectCase> {
protected:
    void SetUp() override {
        SceneObject* label = ui::CreateUIObject("txt_status", canvasObject);
        label->AddComponent<ui::Text>()->SetText("Ready to go");
        ui::CreateUIObject("panel_hidden", canvasObject)->SetActive(false);
        Box("img_icon", {0, 0}, {10, 10});
    }
};

TEST_P(Expect, ComparesTheDumpedProperty) {
    const ExpectCase& c = GetParam();
    std::string want = *c.failure ? std::string("script line 1: ") + c.line + ": " + c.failure : "";
    EXPECT_EQ(Play(std::string(c.line) + "\n"), want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Expect,
    ::testing::Values(ExpectCase{"expect txt_status text Ready to go", ""},
                      ExpectCase{"expect txt_status text Ready", "it is \"Ready to go\""},
                      ExpectCase{"expect txt_status active true", ""},
                      ExpectCase{"expect panel_hidden active false", ""},
                      ExpectCase{"expect panel_hidden active true", "it is false"},
                      ExpectCase{"expect img_icon sprite", ""},  // no sprite: empty name
                      ExpectCase{"expect txt_status isOn true", "the object has no isOn"},
                      ExpectCase{"expect nowhere text x", "no active object of that name"}));

}  // namespace
