// Rich text parsing, the input field's editing, and the colour picker's values.
#include "platform/ui/color_picker.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// --- Rich text ------------------------------------------------------------------------------

struct RunView {
    std::string text;
    Color32 color;
    int size;
    bool bold;
    bool operator==(const RunView&) const = default;
};

// GoogleTest prints both lists with this when they differ. The casts make each channel print as a
// number; a byte type would stream as a character.
std::ostream& operator<<(std::ostream& os, const RunView& r) {
    return os << "{" << r.text << " #" << int(r.color.r) << "," << int(r.color.g) << ","
              << int(r.color.b) << " " << r.size << (r.bold ? " b" : "") << "}";
}

struct RichCase {
    const char* name;
    const char* source;
    std::vector<RunView> runs;
};

void PrintTo(const RichCase& c, std::ostream* os) {
    *os << c.name;
}

class RichText : public ::testing::TestWithParam<RichCase> {};

constexpr Color32 kW{255, 255, 255, 255};
constexpr Color32 kRedInk{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

// The starting style is white, size 20, not bold, and text outside any tag must come back with
// exactly that. Colours are compared as bytes, which leaves float rounding out of it.
TEST_P(RichText, SplitsIntoStyledRuns) {
    const RichCase& c = GetParam();
    std::vector<RunView> got;
    for (auto& r : ParseRichText(c.source, TextStyle{Color::white, 20, false})) {
        got.push_back({r.text, ToColor32(r.style.color), r.style.size, r.style.bold});
    }
    EXPECT_EQ(got, c.runs);
}

// A tag counts only if it is known, has a valid value and, for a closing one, has something to
// close; otherwise its characters stay in the text without splitting the run. Inner tags change
// one property and inherit the rest, so B in the nested case is red, size 30 and bold. Empty
// source gives no runs, not one empty run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichText,
    ::testing::ValuesIn(std::vector<RichCase>{
        {"plain", "Hello", {{"Hello", kW, 20, false}}},
        {"bold word",
         "a <b>b</b> c",
         {{"a ", kW, 20, false}, {"b", kW, 20, true}, {" c", kW, 20, false}}},
        {"nested",
         "<color=#ff0000>r<size=30>R<b>B</b></size></color>",
         {{"r", kRedInk, 20, false}, {"R", kRedInk, 30, false}, {"B", kRedInk, 30, true}}},
        {"unknown tags stay", "<i>x</i>", {{"<i>x</i>", kW, 20, false}}},
        {"bad colour stays", "<color=red>x</color>", {{"<color=red>x</color>", kW, 20, false}}},
        {"bad size stays", "<size=0>x", {{"<size=0>x", kW, 20, false}}},
        {"unclosed runs on", "<color=#00ff00>go", {{"go", kGreen, 20, false}}},
        {"stray close is text", "a</b>", {{"a</b>", kW, 20, false}}},
        {"lone angle", "1 < 2", {{"1 < 2", kW, 20, false}}},
        {"empty", "", {}},
    }));

TEST(RichTextStrip, LeavesWhatAReaderSees) {
    EXPECT_EQ(StripRichText("<b>Lv</b>.<color=#ffcc00>3</color>"), "Lv.3");
}

// --- Input field ----------------------------------------------------------------------------

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        SceneObject* o = Box("input_nickname", nullptr, {0, 0}, {300, 50});
        field = o->AddComponent<InputField>();
        SceneObject* label = CreateUIObject("label", o);
        field->textComponent = label->AddComponent<Text>();
        SceneObject* hint = CreateUIObject("placeholder", o);
        field->placeholder = hint->AddComponent<Text>();
        field->onValueChanged.Add([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.Add([this](std::string s) { ends.push_back(s); });
        module->pointerMode = PointerMode::Touch;
    }
    // Press and release are both injected before a frame runs, so they may arrive together; the
    // frames after them let the tap be handled before the test reads anything.
    void TapAt(Vec2 p) {
        input->TouchDown(0, p.x, p.y);
        input->TouchUp(0);
        Frames(3);
    }
    InputField* field;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingAndBackspaceEditWhileFocused) {
    // Text typed without focus must be dropped, not held back: a kept copy would show up after the
    // tap as part of the first change.
    input->Text("ignored");  // not focused yet
    Frames();
    EXPECT_EQ(field->text(), "");
    TapAt(Screen(0, 0));
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(eventSystem->selectedObject(), field->sceneObject());
    input->Text("Tav");
    Frames();
    input->Text("o\x01");  // control characters never reach the text
    Frames();
    input->Key(KeyCode::Backspace);
    Frames(2);
    EXPECT_EQ(field->text(), "Tav");
    EXPECT_EQ(field->textComponent->text(), "Tav");
    EXPECT_FALSE(field->placeholder->enabled());
    // There is one change per frame of typing, not per character: Tav arrives as a whole, then the
    // o, then the deletion.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tav", "Tavo", "Tav"}));
    EXPECT_TRUE(ends.empty());

    input->Key(KeyCode::Return);
    Frames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Tav"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 4;
    TapAt(Screen(0, 0));
    // A hex escape takes in every hex digit that follows it, so this one ends where it should only
    // because l is not a hex digit.
    input->Text("h\xc3\xa9llo");  // "héllo": five characters, six bytes
    Frames();
    EXPECT_EQ(field->text(), "h\xc3\xa9ll");
    input->Key(KeyCode::Backspace);
    Frames(2);
    input->Key(KeyCode::Backspace);
    Frames(2);
    input->Key(KeyCode::Backspace);
    Frames(2);
    // Three presses remove l, l and the accented letter. Removing three bytes instead would leave
    // h and half a character.
    EXPECT_EQ(field->text(), "h");  // the two-byte character went in one press
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    TapAt(Screen(0, 0));
    input->Text("Mia");
    Frames();
    TapAt(Screen(0, 300));  // empty canvas
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Mia"}));
    EXPECT_EQ(eventSystem->selectedObject(), nullptr);
    field->SetText("");
    EXPECT_TRUE(field->placeholder->enabled());
}

// --- Colour picker --------------------------------------------------------------------------

struct HsvCase {
    Color rgb;
    Hsv hsv;
};

class HsvConversion : public ::testing::TestWithParam<HsvCase> {};

TEST_P(HsvConversion, RoundTrips) {
    const HsvCase& c = GetParam();
    Hsv got = RgbToHsv(c.rgb);
    EXPECT_NEAR(got.h, c.hsv.h, 1e-4f);
    EXPECT_NEAR(got.s, c.hsv.s, 1e-4f);
    EXPECT_NEAR(got.v, c.hsv.v, 1e-4f);
    // This converts the table's value and not the result above, so errors that cancel out between
    // the two directions still show.
    Color back = HsvToRgb(c.hsv);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-4f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-4f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HsvConversion,
                         ::testing::Values(HsvCase{{1, 0, 0, 1}, {0, 1, 1}},
                                           HsvCase{{0, 1, 0, 1}, {1 / 3.0f, 1, 1}},
                                           HsvCase{{0, 0, 1, 1}, {2 / 3.0f, 1, 1}},
                                           HsvCase{{1, 0, 1, 1}, {5 / 6.0f, 1, 1}},
                                           HsvCase{{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
                                           HsvCase{{0.2f, 0.2f, 0.2f, 1}, {0, 0, 0.2f}},
                                           HsvCase{{0, 0, 0, 1}, {0, 0, 0}}));

class ColorPickerTest : public UiFixture {
protected:
    void SetUp() override {
        SceneObject* root = Box("color_picker", nullptr, {0, 0}, {300, 200});
        SceneObject* square = Box("sv", root, {-40, 0}, {200, 200});
        SceneObject* bar = Box("hue", root, {110, 0}, {40, 200});
        picker = root->AddComponent<ColorPicker>();
        picker->svArea = RectOf(square);
        picker->hueArea = RectOf(bar);
        picker->svHandle = RectOf(CreateUIObject("sv_handle", square));
        picker->hueHandle = RectOf(CreateUIObject("hue_handle", bar));
        picker->svImage = square->AddComponent<RawImage>();
        picker->onValueChanged.Add([this](Color c) { heard.push_back(ToColor32(c)); });
        module->pointerMode = PointerMode::Touch;
    }
    ColorPicker* picker;
    std::vector<Color32> heard;
};

TEST_F(ColorPickerTest, SettingTheColourFiresOnlyOnChangeAndMovesTheHandles) {
    picker->SetCurrentColor(Color::white);  // what it starts with
    EXPECT_TRUE(heard.empty());
    picker->SetCurrentColor({0, 0, 1, 1});
    picker->SetCurrentColor({0, 0, 1, 1});
    EXPECT_EQ(heard, (std::vector<Color32>{{0, 0, 255, 255}}));
    // Handles are placed by their anchors, as fractions of their area: hue goes up the bar, and in
    // the square saturation goes across and value up. Pure blue is therefore {1, 1} in the square.
    EXPECT_NEAR(picker->hueHandle->anchorMin().y, 2 / 3.0f, 1e-4f);
    EXPECT_EQ(picker->svHandle->anchorMin(), (Vec2{1, 1}));
    ASSERT_NE(picker->svImage->texture, nullptr);
}

TEST_F(ColorPickerTest, GreyKeepsTheHueOnShowUntilReset) {
    picker->SetCurrentColor({0, 1, 0, 1});
    // Grey fits every hue, so the picker keeps green's 1/3; ResetHSV works the values out from the
    // colour again and gets 0.
    picker->SetCurrentColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(picker->hsv().h, 1 / 3.0f, 1e-4f);
    picker->ResetHSV();
    EXPECT_NEAR(picker->hsv().h, 0, 1e-4f);
    EXPECT_NEAR(picker->hsv().v, 0.5f, 1e-4f);
    EXPECT_EQ(ToColor32(picker->CurrentColor()), (Color32{128, 128, 128, 255}));
}

TEST_F(ColorPickerTest, PressAndDragPick) {
    picker->SetCurrentColor({1, 0, 0, 1});
    // Going from white to red has fired an event, which would otherwise stand first in the list.
    heard.clear();
    // The square spans x -140..60 and y -100..100 from the screen centre.
    Vec2 lowerRight = Screen(60, -100);
    // The small step goes left and up, into the square, because the corner itself may not count as
    // inside. It costs 0.01 / 200 = 0.00005, well within the tolerance.
    input->TouchDown(0, lowerRight.x - 0.01f, lowerRight.y - 0.01f);
    Frames();
    EXPECT_NEAR(picker->hsv().s, 1, 1e-3f);
    EXPECT_NEAR(picker->hsv().v, 0, 1e-3f);
    Vec2 upperLeft = Screen(-140, 100);
    input->TouchMove(0, upperLeft.x, upperLeft.y);  // a drag keeps picking in the square
    Frames();
    input->TouchUp(0);
    Frames();
    EXPECT_EQ(ToColor32(picker->CurrentColor()), (Color32{255, 255, 255, 255}));

    Vec2 hueMiddle = Screen(110, 0);  // halfway up the bar: cyan's hue
    input->TouchDown(0, hueMiddle.x, hueMiddle.y);
    input->TouchUp(0);
    Frames(3);
    // The colour is white by now and white is the same for any hue, so the test looks at the hue
    // itself.
    EXPECT_NEAR(picker->hsv().h, 0.5f, 1e-2f);
    // Black and white must have been reported; whether the hue step adds a third entry is left
    // open.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.front(), (Color32{0, 0, 0, 255}));
}

}  // namespace
