// The text field's editing, driven as a player drives it: typed text and keys through the
// input service, the caret placed by a tap and a selection made by a drag. A table of edits,
// multi-byte names among them.
#include <ostream>

#include "platform/input/input_event.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8_text.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// The fixture builds one field with its label by hand, and tests drive it through input events.
// The field reports positions as byte offsets, while the table states them in characters, so
// CaretChars and AnchorChars convert between the two. Focus has to run before any typed step,
// because keys and text go to the selected field.
class FieldFixture : public UiFixture {
protected:
    FieldFixture() {
        SceneObject* o = Box("input_nickname", nullptr, {0, 0}, {500, 60});
        field = o->AddComponent<InputField>();
        SceneObject* label = CreateUIObject("label", o);
        // Stretched anchors tie the label to the field's size, and the negative delta then takes
        // 20 off the width: 500 - 20 = 480 wide, at the full 60 height.
        RectOf(label)->SetAnchors({0, 0}, {1, 1});
        RectOf(label)->SetSizeDelta({-20, 0});
        Text* text = label->AddComponent<Text>();
        text->fontSize = 28;
        text->alignment = TextAnchor::MiddleLeft;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        field->textComponent = text;
        // Counts notifications, not rejected characters: typing four syllables under a limit of
        // three is expected to add one.
        field->onCharacterLimitReached.Add([this] { ++limitHits; });
        module->pointerMode = PointerMode::Touch;
    }

    // Selection goes through the event system, the same route a tap would end in, and the frame
    // lets the field react before the first step arrives.
    void Focus() {
        eventSystem->SetSelectedObject(field->sceneObject());
        Frames(1);
    }

    // One step of a case: "type:TEXT", "KEY", "shift+KEY", "hold:KEY:N" (held with N system
    // repeats), "limit:N".
    void Run(const std::string& step) {
        // rfind with position 0 tests for a prefix only. A step that matches no prefix falls
        // through to the last branch and is read as a bare key name.
        if (step.rfind("type:", 0) == 0) {
            input->Text(step.substr(5));
            Frames(1);
        } else if (step.rfind("limit:", 0) == 0) {
            // No frame runs here, and text already in the field stays: the table sets a limit of 4
            // on "Mira" and only the next typed character is refused.
            field->characterLimit = std::stoi(step.substr(6));
        } else if (step.rfind("hold:", 0) == 0) {
            // The search starts after "hold:", so it finds the second colon. In "hold:backspace:2"
            // that is index 14, which gives the nine letters of "backspace" as the key and 2 as
            // the count.
            size_t colon = step.find(':', 5);
            KeyCode key = KeyCodeFromName(step.substr(5, colon - 5));
            input->KeyDown(key);
            Frames(1);
            // The press itself already edits once, so N repeats make N + 1 edits: "Mira" with a
            // count of 2 loses three letters and leaves "M".
            for (int i = std::stoi(step.substr(colon + 1)); i > 0; --i) {
                input->Push(InputEvent::KeyRepeat(key));
                Frames(1);
            }
            input->KeyUp(key);
            Frames(1);
        } else if (step.rfind("shift+", 0) == 0) {
            // Shift goes down before the key and up after it with no frame between, so the field
            // must take the modifier from the order of events and not from the state at the end of
            // the frame.
            input->KeyDown(KeyCode::LeftShift);
            input->Key(KeyCodeFromName(step.substr(6)));
            input->KeyUp(KeyCode::LeftShift);
            Frames(2);
        } else {
            KeyCode key = KeyCodeFromName(step);
            // A misspelt key name in the table fails here with the step printed. The assertion
            // returns from Run alone, so the test body goes on to its next step.
            ASSERT_NE(key, KeyCode::None) << step;
            input->Key(key);
            Frames(2);
        }
    }

    // Counts the characters in the bytes before the caret. After one Korean syllable the byte
    // offset is 3 and the result is 1; an "e" with a combining accent also counts as 1.
    size_t CaretChars() const {
        return CharCount(std::string_view(field->text()).substr(0, field->caretPosition()));
    }
    size_t AnchorChars() const {
        return CharCount(std::string_view(field->text()).substr(0, field->selectionAnchor()));
    }

    // The screen point of a caret before byte `offset`, on the label's middle line.
    Vec2 ScreenOfOffset(size_t offset) {
        Text* t = field->textComponent.get();
        // CaretXLocal answers in the label's own space, so the point must pass through the label's
        // transform before it can serve as a touch position.
        Vec3 world = t->rectTransform()->TransformPoint({t->CaretXLocal(offset), 0, 0});
        // World y grows upwards and input y grows downwards on a screen 720 high, hence the flip;
        // x carries over unchanged.
        return {world.x, 720 - world.y};
    }

    InputField* field = nullptr;
    int limitHits = 0;
};

// One row of the table: the steps to run and the state expected after the last of them. Equal
// caret and anchor mean nothing is selected; caret 2 with anchor 4 on "Mira" means "ra" was
// selected backwards from the end.
struct EditCase {
    const char* name;
    std::vector<std::string> steps;
    const char* text;
    size_t caret;   // characters before the caret
    size_t anchor;  // characters before the selection's other end
    int limitHits;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase. It makes a failure show the case name instead of raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class Edits : public FieldFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Edits, LeaveTheTextCaretAndSelection) {
    const EditCase& c = GetParam();
    Focus();
    for (const std::string& step : c.steps) Run(step);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(CaretChars(), c.caret);
    EXPECT_EQ(AnchorChars(), c.anchor);
    EXPECT_EQ(limitHits, c.limitHits);
    EXPECT_EQ(field->textComponent->text(), c.text) << "the label shows it";
    // Whatever happened, the text is whole UTF-8: no character is ever cut.
    EXPECT_EQ(Utf8Clean(field->text()), field->text());
}

// Korean syllables take three bytes each; "é" two; "e" + U+0301 is one character in two code
// points.
INSTANTIATE_TEST_SUITE_P(
    Table, Edits,
    ::testing::ValuesIn(std::vector<EditCase>{
        {"TypingGoesAtTheEnd", {"type:Mia"}, "Mia", 3, 3, 0},
        {"TypingGoesAtTheCaret", {"type:Mia", "left", "type:r"}, "Mira", 3, 3, 0},
        {"HomeThenType", {"type:ia", "home", "type:M"}, "Mia", 1, 1, 0},
        {"EndAfterHome", {"type:Mira", "home", "end", "type:!"}, "Mira!", 5, 5, 0},
        {"BackspaceAtTheCaret", {"type:Mira", "left", "left", "backspace"}, "Mra", 1, 1, 0},
        {"DeleteAtTheCaret", {"type:Mira", "home", "delete"}, "ira", 0, 0, 0},
        {"DeleteAtTheEndDoesNothing", {"type:Mia", "delete"}, "Mia", 3, 3, 0},
        {"BackspaceAtTheStartDoesNothing", {"type:Mia", "home", "backspace"}, "Mia", 0, 0, 0},
        {"ShiftArrowsSelect", {"type:Mira", "shift+left", "shift+left"}, "Mira", 2, 4, 0},
        {"TypingReplacesTheSelection",
         {"type:Mira", "shift+left", "shift+left", "type:ke"},
         "Mike",
         4,
         4,
         0},
        {"ShiftHomeThenBackspaceClears", {"type:Mira", "shift+home", "backspace"}, "", 0, 0, 0},
        {"DeleteRemovesTheSelection",
         {"type:Mira", "home", "shift+right", "delete"},
         "ira",
         0,
         0,
         0},
        {"LeftCollapsesASelectionToItsStart",
         {"type:Mira", "shift+left", "shift+left", "left"},
         "Mira",
         2,
         2,
         0},
        {"RightCollapsesASelectionToItsEnd",
         {"type:Mira", "home", "shift+end", "right"},
         "Mira",
         4,
         4,
         0},
        {"HeldBackspaceRepeats", {"type:Mira", "hold:backspace:2"}, "M", 1, 1, 0},
        {"KoreanBackspaceTakesASyllable",
         {"type:\xea\xb9\x80\xeb\xaf\xbc\xec\xa7\x80", "left", "backspace"},  // 김민지
         "\xea\xb9\x80\xec\xa7\x80",                                          // 김지
         1,
         1,
         0},
        {"KoreanCaretMovesBySyllable",
         {"type:\xea\xb9\x80\xeb\xaf\xbc", "home", "right", "delete"},  // 김민, delete 민
         "\xea\xb9\x80",
         1,
         1,
         0},
        {"AccentedBackspace", {"type:Jos\xc3\xa9", "backspace"}, "Jos", 3, 3, 0},
        {"CombiningAccentGoesWithItsLetter",
         {"type:Jose\xcc\x81", "backspace"},  // e + U+0301
         "Jos",
         3,
         3,
         0},
        {"CombiningAccentIsOneCharacterForTheCaret",
         {"type:Jose\xcc\x81", "left", "type:!"},
         "Jos!e\xcc\x81",
         4,
         4,
         0},
        {"LimitCountsCharacters",
         {"limit:3", "type:\xea\xb9\x80\xeb\xaf\xbc\xec\xa7\x80\xec\x88\x98"},  // 김민지수
         "\xea\xb9\x80\xeb\xaf\xbc\xec\xa7\x80",
         3,
         3,
         1},
        {"LimitLeavesTheTextAsItIs", {"type:Mira", "limit:4", "home", "type:X"}, "Mira", 0, 0, 1},
        {"LimitCutsNoCharacter",
         {"limit:4", "type:Jo", "type:s\xc3\xa9\xc3\xa9"},
         "Jos\xc3\xa9",
         4,
         4,
         1},
        {"AnAccentAtTheLimitStillJoinsItsLetter",
         {"limit:4", "type:Jose", "type:\xcc\x81"},
         "Jose\xcc\x81",
         4,
         4,
         0},
        {"TypingOverASelectionAtTheLimitFits",
         {"limit:4", "type:Mira", "shift+left", "type:o"},
         "Miro",
         4,
         4,
         0},
        {"BrokenBytesAndControlsNeverGetIn",
         {"type:A\xff\xc3\x28\x01"
          "B"},
         "A(B",
         3,
         3,
         0},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldFixture, ATapPlacesTheCaretAndADragSelects) {
    Focus();
    Run("type:abcdef");
    // Tap just right of "ab": the caret lands between b and c.
    Vec2 between = ScreenOfOffset(2);
    // Two pixels past the boundary is still nearer to offset 2 than to offset 3, so the caret
    // should snap back to 2.
    input->TouchDown(0, between.x + 2, between.y);
    input->TouchUp(0);
    Frames(3);
    EXPECT_EQ(field->caretPosition(), 2u);
    EXPECT_EQ(field->selectionAnchor(), 2u);
    // Typing proves that the tap moved the real insertion point, not just the reported one.
    Run("type:X");
    EXPECT_EQ(field->text(), "abXcdef");

    // A drag from before "a" to after "c" selects "abX".
    Vec2 from = ScreenOfOffset(0), to = ScreenOfOffset(3);
    input->TouchDown(0, from.x - 3, from.y);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        // Six equal steps end one pixel beyond the target boundary, each with its own frame, so
        // the selection is extended through the positions between as a real finger would do it.
        input->TouchMove(0, from.x + (to.x + 1 - from.x) * i / 6, from.y);
        Frames(1);
    }
    input->TouchUp(0);
    Frames(2);
    EXPECT_EQ(field->selectedText(), "abX");
    EXPECT_TRUE(field->isFocused());
    // With a selection present, one backspace removes all three characters.
    Run("backspace");
    EXPECT_EQ(field->text(), "cdef");
}

TEST_F(FieldFixture, TheLimitShakesTheFieldBrieflyAndItComesBackToRest) {
    field->characterLimit = 2;
    Focus();
    // Taken before any typing, since the shake moves the label and the last check needs its
    // undisturbed position.
    Vec2 rest = field->textComponent->rectTransform()->anchoredPosition();
    Run("type:abc");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(field->isShaking());
    // Long enough to catch the label off its resting place, yet short enough for the shake to be
    // still running.
    Frames(3);
    EXPECT_NE(field->textComponent->rectTransform()->anchoredPosition(), rest) << "it moves";
    Frames(30);
    EXPECT_FALSE(field->isShaking());
    // An exact comparison: the label has to return to the stored position itself, or repeated
    // shakes would let it drift.
    EXPECT_EQ(field->textComponent->rectTransform()->anchoredPosition(), rest);
}

TEST_F(FieldFixture, EditingTurnsTheSystemsTextInputOnAndOff) {
    EXPECT_FALSE(Input::Current()->textInputActive());
    Focus();
    EXPECT_TRUE(Input::Current()->textInputActive());
    EXPECT_EQ(InputField::Focused(), field);
    // Escape must undo all three signs of editing checked above: the field's focus, the system's
    // text input and the shared Focused pointer.
    input->Key(KeyCode::Escape);  // ends the edit
    Frames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::Current()->textInputActive());
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(FieldFixture, SetTextIsCleanedAndCutAtACharacter) {
    field->characterLimit = 2;
    // The field is not focused here, so the limit has to hold for text set by code too. Nine bytes
    // go in and two whole syllables, six bytes, remain.
    field->SetText("\xea\xb9\x80\xeb\xaf\xbc\xec\xa7\x80");
    EXPECT_EQ(field->text(), "\xea\xb9\x80\xeb\xaf\xbc");
    // Neither the control character 0x7f nor the lead byte 0xc3 with nothing after it may survive,
    // which leaves only "a".
    field->SetText("a\x7f\xc3");
    EXPECT_EQ(field->text(), "a");
}

}  // namespace
