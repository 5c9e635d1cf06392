// Keys, typed text and the key-name table.
#include "platform/input/key_code.h"
#include "tests/platform/input/input_fixture.h"

namespace engine::test {
namespace {

// Down and up are true only in the frame of the change, while GetKey stays true from the press
// until the release.
TEST_F(InputTest, KeyIsDownThenHeldThenUp) {
    inject->KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(input->GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input->GetKey(KeyCode::Escape));
    EXPECT_TRUE(input->anyKeyDown());
    // anyKeyDown covers the whole keyboard, but the per-key query must not answer for a key that
    // was not pressed.
    EXPECT_FALSE(input->GetKeyDown(KeyCode::Backspace));
    Frame();
    EXPECT_FALSE(input->GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input->GetKey(KeyCode::Escape));
    EXPECT_TRUE(input->anyKey());
    EXPECT_FALSE(input->anyKeyDown());
    inject->KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(input->GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input->GetKey(KeyCode::Escape));
    EXPECT_FALSE(input->anyKey());
}

TEST_F(InputTest, AKeyPressInjectedAtOnceGivesADownFrameAndAnUpFrame) {
    inject->Key(KeyCode::Backspace);
    inject->Key(KeyCode::Backspace);
    // Four transitions are queued, and one key can make only one per frame. They spread out as
    // down, up, down, up over frames 0 to 3, and frame 4 has nothing left.
    const bool expectDown[] = {true, false, true, false, false};
    const bool expectUp[] = {false, true, false, true, false};
    for (int f = 0; f < 5; ++f) {
        Frame();
        EXPECT_EQ(input->GetKeyDown(KeyCode::Backspace), expectDown[f]) << "frame " << f;
        EXPECT_EQ(input->GetKeyUp(KeyCode::Backspace), expectUp[f]) << "frame " << f;
    }
}

// Escape's press and release cannot share a frame, so the release waits. Events keep their order,
// so Return, queued after that release, waits with it. Both then come through in the second frame,
// because they concern different keys.
TEST_F(InputTest, DifferentKeysInOneFrameDoNotWaitForEachOther) {
    inject->Key(KeyCode::Escape);
    inject->KeyDown(KeyCode::Return);
    Frame();
    EXPECT_TRUE(input->GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(input->GetKeyDown(KeyCode::Return)) << "queued behind the Escape release";
    Frame();
    EXPECT_TRUE(input->GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(input->GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, RepeatedKeyDownWhileHeldIsNotANewPress) {
    inject->KeyDown(KeyCode::A);
    Frame();
    // A second down without an up between them changes nothing: the key stays held and no new
    // press is reported.
    inject->KeyDown(KeyCode::A);
    Frame();
    EXPECT_FALSE(input->GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input->GetKey(KeyCode::A));
}

TEST_F(InputTest, TextIsThisFramesTypingOnly) {
    inject->Text("Ta");
    inject->Text("vo é");
    Frame();
    // Pieces of text that arrive before the same frame are joined in the order they came.
    EXPECT_EQ(input->inputString(), "Tavo é");
    Frame();
    EXPECT_EQ(input->inputString(), "");
}

TEST_F(InputTest, WindowEventsReachTheirListeners) {
    int quits = 0;
    std::vector<std::pair<int, int>> sizes;
    std::vector<bool> focus;
    // The listeners write to locals by reference, and they run inside Frame(), while those locals
    // are still alive.
    input->quitRequested.Add([&] { ++quits; });
    input->windowResized.Add([&](int w, int h) { sizes.emplace_back(w, h); });
    input->focusChanged.Add([&](bool f) { focus.push_back(f); });
    inject->WindowResize(800, 600);
    inject->FocusChange(false);
    inject->QuitRequest();
    Frame();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}}));
    EXPECT_EQ(focus, std::vector<bool>{false});
    // The service also remembers the focus state, so it can be asked without a listener.
    EXPECT_FALSE(input->focused());
}

TEST(KeyCodeNames, RoundTripAndUnknown) {
    struct Case {
        KeyCode key;
        const char* name;
    };
    const Case cases[] = {{KeyCode::Escape, "escape"}, {KeyCode::Backspace, "backspace"},
                          {KeyCode::Return, "return"}, {KeyCode::A, "a"},
                          {KeyCode::Z, "z"},           {KeyCode::Alpha0, "0"},
                          {KeyCode::Alpha9, "9"},      {KeyCode::F1, "f1"},
                          {KeyCode::F12, "f12"},       {KeyCode::LeftArrow, "left"}};
    // Checks both directions, so the name a key gives must lead back to that same key.
    for (auto& c : cases) {
        EXPECT_EQ(KeyCodeName(c.key), c.name);
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    }
    // Lookup by name ignores case, although the names given out are in lower case.
    EXPECT_EQ(KeyCodeFromName("ESCAPE"), KeyCode::Escape);
    // Near misses give None: there is no shortening such as "esc", and "f13" does not run on past
    // the last function key tested above.
    for (const char* unknown : {"", "f13", "esc", "ab", "-"}) {
        EXPECT_EQ(KeyCodeFromName(unknown), KeyCode::None) << unknown;
    }
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(1000)), "");
}

}  // namespace
}  // namespace engine::test
