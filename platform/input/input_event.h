#pragma once
// The raw events a source hands to the input service, in the order they happened.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/input/key_code.h"

namespace engine {

enum class InputEventType {
    MouseMove,     // position
    MouseDown,     // button, position
    MouseUp,       // button, position
    MouseScroll,   // position holds the wheel delta (y up)
    TouchDown,     // finger, position
    TouchMove,     // finger, position
    TouchUp,       // finger, position
    TouchCancel,   // finger
    KeyDown,       // key
    KeyUp,         // key
    Text,          // text (UTF-8)
    QuitRequest,   // the window's close button, the system's quit
    WindowResize,  // width, height
    FocusChange,   // focused
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    int button = 0;      // 0 left, 1 right, 2 middle
    int64_t finger = 0;  // the source's finger id; the service maps it to a small fingerId
    Vec2 position;       // screen pixels, origin top left
    KeyCode key = KeyCode::None;
    std::string text;
    int width = 0, height = 0;
    bool focused = false;
    bool repeat = false;  // KeyDown: the system repeating a held key

    static InputEvent MouseMove(Vec2 p) { return Make(InputEventType::MouseMove, p); }
    static InputEvent MouseDown(int button, Vec2 p) {
        auto e = Make(InputEventType::MouseDown, p);
        e.button = button;
        return e;
    }
    static InputEvent MouseUp(int button, Vec2 p) {
        auto e = Make(InputEventType::MouseUp, p);
        e.button = button;
        return e;
    }
    static InputEvent MouseScroll(Vec2 delta) { return Make(InputEventType::MouseScroll, delta); }
    static InputEvent TouchDown(int64_t finger, Vec2 p) {
        return MakeTouch(InputEventType::TouchDown, finger, p);
    }
    static InputEvent TouchMove(int64_t finger, Vec2 p) {
        return MakeTouch(InputEventType::TouchMove, finger, p);
    }
    static InputEvent TouchUp(int64_t finger, Vec2 p) {
        return MakeTouch(InputEventType::TouchUp, finger, p);
    }
    static InputEvent TouchCancel(int64_t finger) {
        return MakeTouch(InputEventType::TouchCancel, finger, {});
    }
    static InputEvent KeyDown(KeyCode k) {
        auto e = Make(InputEventType::KeyDown, {});
        e.key = k;
        return e;
    }
    static InputEvent KeyRepeat(KeyCode k) {
        auto e = KeyDown(k);
        e.repeat = true;
        return e;
    }
    static InputEvent KeyUp(KeyCode k) {
        auto e = Make(InputEventType::KeyUp, {});
        e.key = k;
        return e;
    }
    static InputEvent Text(std::string t) {
        auto e = Make(InputEventType::Text, {});
        e.text = std::move(t);
        return e;
    }
    static InputEvent QuitRequest() { return Make(InputEventType::QuitRequest, {}); }
    static InputEvent WindowResize(int w, int h) {
        auto e = Make(InputEventType::WindowResize, {});
        e.width = w;
        e.height = h;
        return e;
    }
    static InputEvent FocusChange(bool focused) {
        auto e = Make(InputEventType::FocusChange, {});
        e.focused = focused;
        return e;
    }

private:
    static InputEvent Make(InputEventType t, Vec2 p) {
        InputEvent e;
        e.type = t;
        e.position = p;
        return e;
    }
    static InputEvent MakeTouch(InputEventType t, int64_t finger, Vec2 p) {
        auto e = Make(t, p);
        e.finger = finger;
        return e;
    }
};

}  // namespace engine
