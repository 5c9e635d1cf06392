/*
 * Drains SDL's event queue into the engine's own input events, each SDL event giving one event or
 * none. Poll hands each to Translate, which switches on its type, drops what has no counterpart,
 * and uses small helpers for button numbers, key codes and touch positions. The stored screen size
 * is state shared between events: a resize replaces it, and touches whose window can't be found
 * are scaled by it. Text input requests go straight to SDL.
 */
#include "platform/input/sdl_input_source.h"

#include <SDL.h>

namespace engine {

SdlInputSource::SdlInputSource(int screenWidth, int screenHeight)
    : width_(screenWidth), height_(screenHeight) {}

void SdlInputSource::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Runs until the queue is empty and only appends, so whatever the caller already has in the list
// stays in front.
void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

namespace {

// SDL numbers the middle button before the right one, so subtracting one would swap them. Other
// buttons, such as the side ones, give -1, and Translate drops them.
int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

Vec2 MousePoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void SdlInputSource::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.push_back(InputEvent::QuitRequest());
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL sends this one for every size change, whether by the user or by the program.
                // The separate resized event accompanies only outside changes, so handling it too
                // would report those twice.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Stored at once, so touches later in the same poll already scale to the new
                    // size.
                    SetScreenSize(e.window.data1, e.window.data2);
                    out.push_back(InputEvent::WindowResize(e.window.data1, e.window.data2));
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(InputEvent::FocusChange(true));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(InputEvent::FocusChange(false));
                    break;
                default:
                    break;
            }
            break;
        // Mouse events SDL makes up from touches would count each finger twice.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(InputEvent::MouseMove(MousePoint(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = ButtonIndex(e.button.button);
            if (button < 0) break;
            Vec2 p = MousePoint(e.button.x, e.button.y);
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, p)
                                                        : InputEvent::MouseUp(button, p));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values negated; the sign turns them back, so a flipped y
            // of -2 becomes 2 and y stays up.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(InputEvent::MouseScroll(
                {sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)}));
            break;
        }
        // And touches SDL makes up from the mouse would count the mouse twice.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Vec2 p = TouchToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
            int64_t id = e.tfinger.fingerId;
            if (e.type == SDL_FINGERDOWN) {
                out.push_back(InputEvent::TouchDown(id, p));
            } else if (e.type == SDL_FINGERMOTION) {
                out.push_back(InputEvent::TouchMove(id, p));
            } else {
                out.push_back(InputEvent::TouchUp(id, p));
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats come through marked: text editing reads them, key presses do not.
            KeyCode key = KeyCodeFromSdl(e.key.keysym.sym);
            // Unmapped keys stop here for press and release alike, so neither half arrives without
            // the other.
            if (key == KeyCode::None) break;
            if (e.type == SDL_KEYUP) {
                out.push_back(InputEvent::KeyUp(key));
            } else {
                out.push_back(e.key.repeat ? InputEvent::KeyRepeat(key) : InputEvent::KeyDown(key));
            }
            break;
        }
        case SDL_TEXTINPUT:
            // The text is copied into a string here, because SDL's buffer lies inside the event
            // that Poll reuses for the next one.
            out.push_back(InputEvent::Text(e.text.text));
            break;
        default:
            break;
    }
}

void SdlInputSource::StartTextInput(Vec2 topLeft, Vec2 size) {
    SDL_Rect r{int(topLeft.x), int(topLeft.y), int(size.x), int(size.y)};
    // The area is set before text input starts, so the system knows where the field is when it
    // opens its keyboard or candidate window. The casts above drop fractions: 10.7 becomes 10.
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void SdlInputSource::StopTextInput() {
    SDL_StopTextInput();
}

// SDL gives touch positions as fractions of the window: x 0.5 in a window 1280 wide is pixel 640.
// The stored size stands in when the id is 0 or no longer names a window.
Vec2 SdlInputSource::TouchToPixels(uint32_t windowId, float nx, float ny) const {
    int w = width_, h = height_;
    if (windowId != 0) {
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    }
    return {nx * static_cast<float>(w), ny * static_cast<float>(h)};
}

// SDL's codes for digits and letters are their ASCII values, lower case even with Shift held, and
// KeyCode uses the same values, so they are cast unchanged.
KeyCode KeyCodeFromSdl(int32_t sym) {
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(sym);
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(sym);
    // F1 to F12 are consecutive in SDL, so the distance from F1 carries over: F3 is F1 + 2. SDL's
    // F13 and above don't follow on from F12 and fall through to None.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    }
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        // Both Enter keys share one code, so readers of KeyCode can't tell them apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back key
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
