// Sliders, toggles and buttons: their events fire when (and only when) the value changes,
// whether set by code or by the pointer.
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// --- Slider ---------------------------------------------------------------------------------

struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    std::vector<float> sets;   // values set in turn
    std::vector<float> heard;  // what onValueChanged reported
    float final;
};

void PrintTo(const SliderCase& c, std::ostream* os) {
    *os << c.name;
}

class SliderValues : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValues, FiresOnlyOnChange) {
    const SliderCase& c = GetParam();
    SceneObject* o = Box("slider", nullptr, {0, 0}, {200, 20});
    Slider* s = o->AddComponent<Slider>();
    s->SetMaxValue(c.max);
    s->SetMinValue(c.min);
    s->SetWholeNumbers(c.whole);
    std::vector<float> heard;
    // The listener comes after the range setup, so a change the setup itself makes to the value is
    // not recorded.
    s->onValueChanged.Add([&](float v) { heard.push_back(v); });
    for (float v : c.sets) s->SetValue(v);
    EXPECT_EQ(heard, c.heard);
    EXPECT_FLOAT_EQ(s->value(), c.final);
}

// Each value is fitted to the range before it is compared with the current one: 2 and 3 both
// become 1 and fire once, and 2.4 and 2.2 both round to 2. Not a number must end as the minimum,
// as it equals nothing, not even itself, and would count as a change every time.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderValues,
    ::testing::ValuesIn(std::vector<SliderCase>{
        {"repeats are silent", 0, 1, false, {0.5f, 0.5f, 0.25f, 0.25f}, {0.5f, 0.25f}, 0.25f},
        {"clamped into range", 0, 1, false, {2, 3, -1}, {1, 0}, 0},
        {"whole numbers round", 0, 10, true, {2.4f, 2.2f, 2.6f, 9.9f}, {2, 3, 10}, 10},
        {"negative range", -5, 5, false, {-7, 0}, {-5, 0}, 0},
        {"not a number is the minimum", 1, 3, false, {2, std::nanf("")}, {2, 1}, 1},
    }));

TEST_F(UiFixture, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    SceneObject* o = Box("slider", nullptr, {0, 0}, {200, 20});
    Slider* s = o->AddComponent<Slider>();
    SceneObject* fillArea = CreateUIObject("fill_area", o);
    RectOf(fillArea)->SetAnchors({0, 0}, {1, 1});
    RectOf(fillArea)->SetSizeDelta({0, 0});
    SceneObject* fill = CreateUIObject("fill", fillArea);
    // With no size of its own the fill is exactly as large as its anchors make it, so its width
    // shows the value.
    RectOf(fill)->SetSizeDelta({0, 0});
    SceneObject* track = CreateUIObject("track", o);
    RectOf(track)->SetAnchors({0, 0}, {1, 1});
    RectOf(track)->SetSizeDelta({0, 0});
    SceneObject* handle = CreateUIObject("handle", track);
    RectOf(handle)->SetSizeDelta({10, 0});
    s->fillRect = RectOf(fill);
    s->handleRect = RectOf(handle);
    s->SetMaxValue(100);
    s->SetWholeNumbers(true);
    std::vector<float> heard;
    s->onValueChanged.Add([&](float v) { heard.push_back(v); });

    module->pointerMode = PointerMode::Touch;
    Vec2 left = Screen(-100, 0);  // the track runs from x -100 to 100
    // 50 of the track's 200 is a quarter, or 25 of 100; the later points give 75, then 75.1
    // rounded to 75, then 200 held at 100.
    input->TouchDown(0, left.x + 50, left.y);
    Frames();
    EXPECT_FLOAT_EQ(s->value(), 25);
    input->TouchMove(0, left.x + 150, left.y);
    Frames();
    input->TouchMove(0, left.x + 150.2f, left.y);  // rounds to the same whole number
    Frames();
    input->TouchMove(0, left.x + 400, left.y);  // past the end
    Frames();
    input->TouchUp(0);
    Frames();
    EXPECT_EQ(heard, (std::vector<float>{25, 75, 100}));
    EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 1.0f);
    s->SetValue(30);
    UiSystem::Current().Update();
    // 30 of 100 across a fill area 200 wide is 60.
    EXPECT_NEAR(RectOf(fill)->rect().width, 60, 1e-3f);
    Vec3 c[4];
    RectOf(handle)->GetWorldCorners(c);
    // Corners 0 and 1 are the lower left and lower right, so their mean is the handle's centre, 60
    // from the track's left end at 540.
    EXPECT_NEAR((c[0].x + c[1].x) / 2, 640 - 100 + 60, 1e-3f);
}

// --- Toggle ---------------------------------------------------------------------------------

class Toggles : public UiFixture {
protected:
    Toggle* MakeToggle(const char* name, Vec2 pos, ToggleGroup* group = nullptr) {
        SceneObject* o = Box(name, nullptr, pos, {50, 50});
        Toggle* t = o->AddComponent<Toggle>();
        // The check mark lies over the middle of the toggle, so a tap there can land on this child
        // and must still reach the toggle.
        SceneObject* check = Box(std::string(name) + "_check", o, {0, 0}, {30, 30});
        t->graphic = check->GetComponent<Image>();
        t->SetGroup(group);
        // The name is kept as a bare pointer, so it has to outlive the toggle; the tests pass
        // literals. Listening starts after SetGroup, which leaves out anything that joining a
        // group may change.
        t->onValueChanged.Add(
            [this, name](bool on) { heard.push_back(std::string(name) + (on ? ":on" : ":off")); });
        return t;
    }
    void TapAt(Vec2 p) {
        input->TouchDown(0, p.x, p.y);
        input->TouchUp(0);
        Frames(3);
    }
    std::vector<std::string> heard;
};

TEST_F(Toggles, TapFlipsAndSettingTheSameValueIsSilent) {
    Toggle* t = MakeToggle("t", {0, 0});
    t->SetIsOn(false);
    EXPECT_TRUE(heard.empty());
    TapAt(Screen(0, 0));
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic->enabled());
    t->SetIsOn(true);
    // Switching off silently still hides the mark, and it lets the next tap report on a second
    // time.
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->graphic->enabled());
    TapAt(Screen(0, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"t:on", "t:on"}));
}

TEST_F(Toggles, GroupKeepsOneOn) {
    SceneObject* g = CreateUIObject("group", canvasObject);
    ToggleGroup* group = g->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {-100, 0}, group);
    Toggle* b = MakeToggle("b", {100, 0}, group);
    a->SetIsOn(true);
    TapAt(Screen(100, 0));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    TapAt(Screen(100, 0));  // the only one on cannot be switched off
    EXPECT_TRUE(b->isOn());
    // The group switches a off before b reports, so a listener that hears b:on finds a already
    // off. The repeated tap on b adds nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:on", "a:off", "b:on"}));

    group->allowSwitchOff = true;
    TapAt(Screen(100, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
}

// --- Button ---------------------------------------------------------------------------------

TEST_F(UiFixture, ButtonClicksOnlyWhileInteractableAndTintsItsState) {
    SceneObject* o = Box("btn_ok", nullptr, {0, 0}, {100, 40});
    Button* b = o->AddComponent<Button>();
    Image* img = o->GetComponent<Image>();
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    Vec2 p = Screen(0, 0);

    // The highlighted state needs a pointer that rests on the button without pressing it, which a
    // touch does not give.
    module->pointerMode = PointerMode::Mouse;
    input->Move(p.x, p.y);
    Frames();
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Highlighted);
    EXPECT_EQ(img->stateTint(), b->colors.highlightedColor);
    input->Press(p.x, p.y);
    Frames();
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(img->stateTint(), b->colors.pressedColor);
    input->Release();
    Frames();
    EXPECT_EQ(clicks, 1);

    b->SetInteractable(false);
    // The disabled tint is expected at once, without a frame in between.
    EXPECT_EQ(img->stateTint(), b->colors.disabledColor);
    input->Press(p.x, p.y);
    Frames();
    input->Release();
    Frames();
    EXPECT_EQ(clicks, 1);
    // A press made from code has to respect the disabled state as well, not only one from the
    // pointer.
    b->Press();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
