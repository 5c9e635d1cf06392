// The SDL source against SDL's own event queue (events only: no window, no display).
#include <SDL.h>

#include "platform/input/sdl_input_source.h"
#include "tests/platform/input/input_fixture.h"

namespace engine::test {
namespace {

// Starts SDL's event system for each test and shuts it down afterwards. Tests push events into
// SDL's queue, and app.Step() lets the source read them and pass them to the input service. The
// source is given a size of 1000 by 500, which the expected finger positions rely on.
class SdlSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever SDL queued while starting, so a test sees only the events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        input =
            &app.Add<Input>(std::make_unique<Input>(std::make_unique<SdlInputSource>(1000, 500)));
    }
    void TearDown() override { SDL_Quit(); }

    // SDL_PushEvent copies the event and returns 1 when it was queued; 0 means it was filtered out
    // and a negative value means failure. A failed assertion here leaves only this helper, and the
    // test goes on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // The which value tells a real mouse from one SDL makes up from touches, which carries
    // SDL_TOUCH_MOUSEID.
    static SDL_Event MouseButton(uint32_t type, uint32_t which, int x, int y) {
        // Zeroes the event first, so the fields not set below hold no stray values.
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event MouseMotion(uint32_t which, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Positions are fractions of the window from 0 to 1, as SDL reports fingers, and not pixels.
    static SDL_Event Finger(uint32_t type, SDL_TouchID touch, SDL_FingerID finger, float x,
                            float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(uint32_t type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    App app;
    Input* input = nullptr;
};

TEST_F(SdlSourceTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    Push(Finger(SDL_FINGERDOWN, 1, 42, 0.5f, 0.25f));
    // The copy SDL would make of the finger above, at the same place: 0.5 * 1000 = 500 and 0.25 *
    // 500 = 125.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 500, 125));
    app.Step();
    ASSERT_EQ(input->touchCount(), 1) << "the finger, not the finger and its mouse copy";
    EXPECT_EQ(input->GetTouch(0).position, Vec2(500, 125)) << "normalised to screen pixels";
    EXPECT_TRUE(input->GetMouseButtonDown(0));

    Push(Finger(SDL_FINGERMOTION, 1, 42, 0.6f, 0.25f));
    // Placed at 0,0 on purpose: if it were taken in, the mouse position would end up away from the
    // finger's.
    Push(MouseMotion(SDL_TOUCH_MOUSEID, 0, 0));
    Push(Finger(SDL_FINGERUP, 1, 42, 0.6f, 0.25f));
    Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 600, 125));
    app.Step();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Ended);
    // The finger's last place in pixels: 0.6 * 1000 = 600 and 0.25 * 500 = 125.
    EXPECT_EQ(input->GetTouch(0).position, Vec2(600, 125));
    EXPECT_EQ(input->mousePosition(), Vec2(600, 125)) << "the made-up motion to 0,0 is ignored";
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    app.Step();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(SdlSourceTest, TouchesMadeUpFromTheMouseAreIgnored) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 30, 40));
    // The opposite case: a touch made up from the mouse, marked by SDL_MOUSE_TOUCHID. It falls on
    // the same point, 0.03 * 1000 = 30 and 0.08 * 500 = 40, so the touch count is what shows a
    // duplicate.
    Push(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.03f, 0.08f));
    app.Step();
    ASSERT_EQ(input->touchCount(), 1) << "the mouse's own touch, once";
    EXPECT_EQ(input->GetTouch(0).fingerId, 0);
    EXPECT_EQ(input->GetTouch(0).position, Vec2(30, 40));
}

TEST_F(SdlSourceTest, RealMouseIsThePrimaryPointer) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 20));
    Push(MouseButton(SDL_MOUSEBUTTONUP, 0, 10, 20));
    app.Step();
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    app.Step();
    EXPECT_TRUE(input->GetMouseButtonUp(0)) << "a click inside one frame still has a release frame";
}

TEST_F(SdlSourceTest, KeysTextAndAutoRepeat) {
    Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    // Maps to Escape as well, so this is a second down of a key already held and does not push the
    // text into a later frame.
    Push(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event, so the copy is bounded by its size and
    // always ends in a NUL.
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    Push(text);
    app.Step();
    EXPECT_TRUE(input->GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(input->inputString(), "hé");
    // Key state is kept per translated key and not per SDL key, so lifting the back key releases
    // Escape although SDLK_ESCAPE itself was not lifted.
    Push(KeyEvent(SDL_KEYUP, SDLK_AC_BACK));
    Push(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, true));  // a repeat without a first press
    app.Step();
    EXPECT_TRUE(input->GetKeyUp(KeyCode::Escape)) << "a phone's back key is Escape";
    // A repeat alone does not make a key held; a real press has to come first.
    EXPECT_FALSE(input->GetKey(KeyCode::Backspace));
}

// Holding a key: the system's repeats are no new presses, but text editing sees them.
TEST_F(SdlSourceTest, RepeatsOfAHeldKeyAreRepeatsNotPresses) {
    Push(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    app.Step();
    EXPECT_TRUE(input->GetKeyDown(KeyCode::LeftArrow));
    EXPECT_FALSE(input->GetKeyRepeated(KeyCode::LeftArrow));
    // The last argument sets SDL's repeat flag, which separates this from a new press.
    Push(KeyEvent(SDL_KEYDOWN, SDLK_LEFT, true));
    app.Step();
    EXPECT_FALSE(input->GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(input->GetKeyRepeated(KeyCode::LeftArrow));
    EXPECT_TRUE(input->GetKey(KeyCode::LeftArrow));
    // A step without events clears the repeat mark, while the key itself stays held until the
    // key-up below.
    app.Step();
    EXPECT_FALSE(input->GetKeyRepeated(KeyCode::LeftArrow)) << "only in the frame it came";
    Push(KeyEvent(SDL_KEYUP, SDLK_LEFT));
    app.Step();
    EXPECT_TRUE(input->GetKeyUp(KeyCode::LeftArrow));
}

// The source only reports window events; the service raises them to listeners during the step. The
// listeners refer to locals of this test.
TEST_F(SdlSourceTest, WindowEventsAreRaisedByTheService) {
    bool quit = false, focus = true;
    int width = 0;
    input->quitRequested.Add([&] { quit = true; });
    input->focusChanged.Add([&](bool f) { focus = f; });
    input->windowResized.Add([&](int w, int) { width = w; });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 2000;
    e.window.data2 = 1000;
    Push(e);
    // The event can be reused because Push works on a copy; only the kind changes, and the size
    // fields left in it play no part in a focus event.
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    // Pushed after the resize and handled in the same step, so it checks that the new size applies
    // at once: 0.5 * 2000 = 1000 and 0.5 * 1000 = 500. The old size would give (500, 250).
    Push(Finger(SDL_FINGERDOWN, 1, 1, 0.5f, 0.5f));
    app.Step();
    EXPECT_TRUE(quit);
    EXPECT_FALSE(focus);
    EXPECT_EQ(width, 2000);
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).position, Vec2(1000, 500)) << "touches use the new size";
}

TEST(SdlKeyCodes, Translation) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Several SDL keys may share one key code, as both Enter keys do here, so the translation
    // cannot be turned back. A key with no counterpart, such as Caps Lock, gives None.
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_BACKSPACE, KeyCode::Backspace},
                          {SDLK_RETURN, KeyCode::Return},
                          {SDLK_KP_ENTER, KeyCode::Return},
                          {SDLK_a, KeyCode::A},
                          {SDLK_z, KeyCode::Z},
                          {SDLK_0, KeyCode::Alpha0},
                          {SDLK_F12, KeyCode::F12},
                          {SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_CAPSLOCK, KeyCode::None}};
    for (auto& c : cases) EXPECT_EQ(KeyCodeFromSdl(c.sym), c.key) << c.sym;
}

}  // namespace
}  // namespace engine::test
