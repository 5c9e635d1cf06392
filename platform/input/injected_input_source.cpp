/*
 * Turns scripted calls into input events and queues them until Poll hands them over in call order.
 * Beside the queue it remembers the pointer's and each finger's last position, because a release
 * call carries no coordinates of its own. Those positions change when the call is made, not when
 * the event is polled.
 */
#include "platform/input/injected_input_source.h"

namespace engine {

// Appends to out without clearing it. The events are moved from, so the queue must be emptied
// here.
void InjectedInputSource::Poll(std::vector<InputEvent>& out) {
    for (auto& e : queue_) out.push_back(std::move(e));
    queue_.clear();
}

void InjectedInputSource::Press(float x, float y, int button) {
    pointer_ = {x, y};
    Push(InputEvent::MouseDown(button, pointer_));
}

void InjectedInputSource::Move(float x, float y) {
    pointer_ = {x, y};
    Push(InputEvent::MouseMove(pointer_));
}

void InjectedInputSource::Release(int button) {
    // After Press(5, 7) and Move(9, 7) the release is sent at (9, 7).
    Push(InputEvent::MouseUp(button, pointer_));
}

void InjectedInputSource::Scroll(float dx, float dy) {
    Push(InputEvent::MouseScroll({dx, dy}));
}

void InjectedInputSource::TouchDown(int64_t finger, float x, float y) {
    SetFingerPosition(finger, {x, y});
    Push(InputEvent::TouchDown(finger, {x, y}));
}

void InjectedInputSource::TouchMove(int64_t finger, float x, float y) {
    SetFingerPosition(finger, {x, y});
    Push(InputEvent::TouchMove(finger, {x, y}));
}

void InjectedInputSource::TouchUp(int64_t finger) {
    // The finger's entry stays after the lift; a finger that never went down or moved lifts at a
    // default Vec2.
    Push(InputEvent::TouchUp(finger, FingerPosition(finger)));
}

void InjectedInputSource::TouchCancel(int64_t finger) {
    Push(InputEvent::TouchCancel(finger));
}

void InjectedInputSource::KeyDown(KeyCode key) {
    Push(InputEvent::KeyDown(key));
}
void InjectedInputSource::KeyUp(KeyCode key) {
    Push(InputEvent::KeyUp(key));
}
void InjectedInputSource::Text(std::string utf8) {
    Push(InputEvent::Text(std::move(utf8)));
}

void InjectedInputSource::QuitRequest() {
    Push(InputEvent::QuitRequest());
}
void InjectedInputSource::WindowResize(int width, int height) {
    Push(InputEvent::WindowResize(width, height));
}
void InjectedInputSource::FocusChange(bool focused) {
    Push(InputEvent::FocusChange(focused));
}

Vec2 InjectedInputSource::FingerPosition(int64_t finger) const {
    for (auto& [id, p] : fingers_) {
        if (id == finger) return p;
    }
    return {};
}

// Updates an existing entry in place, so each id has at most one.
void InjectedInputSource::SetFingerPosition(int64_t finger, Vec2 p) {
    for (auto& [id, q] : fingers_) {
        if (id == finger) {
            q = p;
            return;
        }
    }
    fingers_.emplace_back(finger, p);
}

}  // namespace engine
