/*
 * Turns a stream of input events into per-frame state that game code can query. Each poll clears
 * last frame's transitions, applies queued events in order and then builds the touch list. A
 * button, key or finger changes between up and down at most once a frame; an event that would
 * change it again waits, along with everything behind it. The left button is mirrored as a finger,
 * and together with real fingers it drives one primary pointer, which is what button 0 reports.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/app.h"

namespace engine {

Input::Input(std::unique_ptr<InputSource> source) : source_(std::move(source)) {}
Input::~Input() = default;

Input* Input::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Input>() : nullptr;
}

// New events join behind those carried over, so order holds across frames. With a press and a
// release polled together, the press applies now, the release is refused and put back, and the
// next frame applies it once BeginFrame has cleared the transition flags.
void Input::OnPollInput() {
    BeginFrame();
    polled_.clear();
    if (source_) source_->Poll(polled_);
    eventsThisFrame_ = static_cast<int>(polled_.size());
    for (auto& e : polled_) carried_.push_back(std::move(e));
    polled_.clear();
    while (!carried_.empty()) {
        // A copy: listeners raised by Apply may enqueue more events.
        InputEvent e = std::move(carried_.front());
        carried_.pop_front();
        if (!Apply(e)) {
            carried_.push_front(std::move(e));
            // Stopping here, rather than trying later events, keeps them from overtaking the one
            // that waits.
            break;
        }
    }
    BuildTouchList();
}

void Input::BeginFrame() {
    // Fingers lifted last frame stayed in the list so that their final phase could be read for one
    // frame; they go now, which also frees their ids.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    });
    for (auto& f : fingers_) {
        // The starting point for this frame's delta.
        f.framePosition = f.position;
        f.phase = TouchPhase::Stationary;
        f.transitioned = false;
    }
    // Only the per-frame flags are reset. The held states carry over until a release event is
    // applied.
    mouseDown_ = {};
    mouseUp_ = {};
    mouseTransitioned_ = {};
    primaryDown_ = primaryUp_ = primaryTransitioned_ = false;
    scrollDelta_ = {};
    keysDown_.clear();
    keysUp_.clear();
    keysTransitioned_.clear();
    keysRepeated_.clear();
    inputString_.clear();
    anyKeyDown_ = false;
}

// The mouse or touch verdict changes only with an applied event, so one that is held back does not
// count before its frame.
bool Input::Apply(const InputEvent& e) {
    const bool applied = ApplyEvent(e);
    if (applied) {
        switch (e.type) {
            case InputEventType::MouseMove:
            case InputEventType::MouseDown:
            case InputEventType::MouseUp:
            case InputEventType::MouseScroll:
                mousePresent_ = true;
                break;
            case InputEventType::TouchDown:
            case InputEventType::TouchMove:
            case InputEventType::TouchUp:
            case InputEventType::TouchCancel:
                mousePresent_ = false;
                break;
            default:
                break;
        }
    }
    return applied;
}

// False means the event must wait for a later frame and nothing was changed. Events that are
// ignored still answer true, since false would keep them at the front and block the queue.
bool Input::ApplyEvent(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::MouseMove:
            MoveMouse(e.position);
            return true;
        case InputEventType::MouseDown:
            return PressMouse(e.button, e.position);
        case InputEventType::MouseUp:
            return ReleaseMouse(e.button, e.position);
        case InputEventType::MouseScroll:
            // Scroll events carry their delta in position; several in one frame add up.
            scrollDelta_ = scrollDelta_ + e.position;
            return true;
        case InputEventType::TouchDown:
            return FingerDown(false, e.finger, e.position);
        case InputEventType::TouchMove:
            FingerMove(false, e.finger, e.position);
            return true;
        case InputEventType::TouchUp:
            return FingerUp(false, e.finger, e.position, TouchPhase::Ended);
        case InputEventType::TouchCancel: {
            Finger* f = FindFinger(false, e.finger);
            // A cancel has no position to use, so the finger ends where it last was.
            return FingerUp(false, e.finger, f ? f->position : Vec2{}, TouchPhase::Canceled);
        }
        case InputEventType::KeyDown:
            if (e.repeat) {
                // Only a key still held repeats; a stray repeat presses nothing.
                if (keysHeld_.count(e.key)) keysRepeated_.insert(e.key);
                return true;
            }
            return KeyDown(e.key);
        case InputEventType::KeyUp:
            return KeyUp(e.key);
        case InputEventType::Text:
            inputString_ += e.text;
            return true;
        case InputEventType::QuitRequest:
            // Listeners run in the middle of the poll, while the touch list is still last frame's.
            quitRequested.Invoke();
            return true;
        case InputEventType::WindowResize:
            windowResized.Invoke(e.width, e.height);
            return true;
        case InputEventType::FocusChange:
            focused_ = e.focused;
            focusChanged.Invoke(e.focused);
            return true;
    }
    return true;
}

// The primary pointer is held while the left button or any real finger is; these count them.
int Input::PrimaryContributors() const {
    int n = mouseHeld_[0] ? 1 : 0;
    for (auto& f : fingers_) {
        // The finger that mirrors the mouse is skipped, as the left button already counts for it.
        if (!f.fromMouse && !IsLifted(f)) ++n;
    }
    return n;
}

// Tells whether a press or release would flip the primary pointer a second time this frame. Only
// the first contributor to arrive or the last to leave flips it: a second finger landing while one
// is down finds n == 1 and need not wait.
bool Input::PrimaryWouldWait(bool pressing) const {
    if (!primaryTransitioned_) return false;
    int n = PrimaryContributors();
    return pressing ? n == 0 : n == 1;
}

// Must run after the contributors have changed, as it compares their count with the stored state.
// Lifting one of two fingers leaves the count at 1, so no release is raised.
void Input::RefreshPrimaryPointer() {
    bool held = PrimaryContributors() > 0;
    if (held == primaryHeld_) return;
    primaryHeld_ = held;
    primaryTransitioned_ = true;
    (held ? primaryDown_ : primaryUp_) = true;
}

// All the checks that can refuse come before the first change, so a refused press can be applied
// whole next frame.
bool Input::PressMouse(int button, Vec2 p) {
    if (button < 0 || button >= kMouseButtons) return true;
    if (mouseHeld_[button]) {
        // A repeated press of a held button only moves the pointer.
        MoveMouse(p);
        return true;
    }
    if (mouseTransitioned_[button]) return false;
    if (button == 0 && PrimaryWouldWait(true)) return false;
    MoveMouse(p);
    mouseHeld_[button] = mouseDown_[button] = mouseTransitioned_[button] = true;
    anyKeyDown_ = true;
    if (button == 0) {
        // The result can be ignored: the mirrored finger changes state only together with the left
        // button, whose transition was checked above.
        FingerDown(true, 0, p);
        RefreshPrimaryPointer();
    }
    return true;
}

bool Input::ReleaseMouse(int button, Vec2 p) {
    if (button < 0 || button >= kMouseButtons) return true;
    if (!mouseHeld_[button]) {
        MoveMouse(p);
        return true;
    }
    if (mouseTransitioned_[button]) return false;
    if (button == 0 && PrimaryWouldWait(false)) return false;
    // Moved while the button still counts as held, so the mirrored finger comes along before it
    // lifts.
    MoveMouse(p);
    mouseHeld_[button] = false;
    mouseUp_[button] = mouseTransitioned_[button] = true;
    if (button == 0) {
        FingerUp(true, 0, p, TouchPhase::Ended);
        RefreshPrimaryPointer();
    }
    return true;
}

void Input::MoveMouse(Vec2 p) {
    mousePosition_ = p;
    if (mouseHeld_[0]) FingerMove(true, 0, p);
}

// The mouse finger and a real finger may share a source id; the fromMouse flag tells them apart.
bool Input::FingerDown(bool fromMouse, int64_t id, Vec2 p) {
    if (Finger* f = FindFinger(fromMouse, id)) {
        if (!IsLifted(*f)) {  // a repeated down: the finger is already there
            FingerMove(fromMouse, id, p);
            return true;
        }
        return false;  // lifted this frame; it may touch down again next frame
    }
    // Only real fingers are checked here; PressMouse has already done it for the mouse.
    if (!fromMouse && PrimaryWouldWait(true)) return false;
    Finger f;
    f.fromMouse = fromMouse;
    f.sourceId = id;
    // Taken before the new finger joins the list, whose default id would otherwise count as used.
    f.fingerId = FreeFingerId();
    f.position = f.framePosition = p;
    f.phase = TouchPhase::Began;
    f.transitioned = true;
    fingers_.push_back(f);
    if (!fromMouse) {
        FollowFirstFinger();
        RefreshPrimaryPointer();
    }
    return true;
}

bool Input::FingerUp(bool fromMouse, int64_t id, Vec2 p, TouchPhase endPhase) {
    Finger* f = FindFinger(fromMouse, id);
    if (!f || IsLifted(*f)) return true;  // never down: nothing to lift
    // The finger landed in this same frame, so its Began phase must be seen before it can end.
    if (f->transitioned) return false;
    if (!fromMouse && PrimaryWouldWait(false)) return false;
    f->position = p;
    f->phase = endPhase;
    f->transitioned = true;
    if (!fromMouse) {
        FollowFirstFinger();
        RefreshPrimaryPointer();
    }
    return true;
}

// Leaves the phase alone; BuildTouchList decides on Moved once all of the frame's moves are in.
void Input::FingerMove(bool fromMouse, int64_t id, Vec2 p) {
    Finger* f = FindFinger(fromMouse, id);
    if (!f || IsLifted(*f)) return;
    f->position = p;
    if (!fromMouse) FollowFirstFinger();
}

// On a touch screen the pointer position is the first real finger's, lifted or not, so a
// release reads where the finger left.
void Input::FollowFirstFinger() {
    for (auto& f : fingers_) {
        if (!f.fromMouse) {
            mousePosition_ = f.position;
            return;
        }
    }
}

Input::Finger* Input::FindFinger(bool fromMouse, int64_t id) {
    // At most one entry per finger: a finger lifted this frame touches down again next frame.
    for (auto& f : fingers_) {
        if (f.fromMouse == fromMouse && f.sourceId == id) return &f;
    }
    return nullptr;
}

// Finds the lowest id not in use: with 0 and 2 taken it answers 1. Lifted fingers keep theirs
// until the next BeginFrame. The loop ends because the list is finite.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                [id](const Finger& f) { return f.fingerId == id; });
        if (!used) return id;
    }
}

bool Input::IsLifted(const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
}

bool Input::KeyDown(KeyCode k) {
    if (k == KeyCode::None) return true;
    if (keysHeld_.count(k)) return true;  // already down
    // Released earlier this frame, so the new press waits.
    if (keysTransitioned_.count(k)) return false;
    keysHeld_.insert(k);
    keysDown_.insert(k);
    keysTransitioned_.insert(k);
    anyKeyDown_ = true;
    return true;
}

bool Input::KeyUp(KeyCode k) {
    // A release of a key that is not held is consumed without effect.
    if (!keysHeld_.count(k)) return true;
    if (keysTransitioned_.count(k)) return false;
    keysHeld_.erase(k);
    keysUp_.insert(k);
    keysTransitioned_.insert(k);
    return true;
}

// Runs after the frame's events, so each touch shows the net movement: from (10, 5) to (13, 5)
// gives a delta of (3, 0), however many moves it took. Only a stationary finger becomes Moved, so
// Began, Ended and Canceled survive a move in the same frame.
void Input::BuildTouchList() {
    touches_.clear();
    for (auto& f : fingers_) {
        if (f.phase == TouchPhase::Stationary && !(f.position == f.framePosition)) {
            f.phase = TouchPhase::Moved;
        }
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        t.deltaPosition = f.position - f.framePosition;
        t.phase = f.phase;
        touches_.push_back(t);
    }
}

bool Input::GetMouseButtonDown(int button) const {
    // Button 0 answers for the primary pointer, so a touch reads as a left press too. The other
    // buttons answer for themselves, and numbers out of range give false.
    if (button == 0) return primaryDown_;
    return button > 0 && button < kMouseButtons && mouseDown_[button];
}

bool Input::GetMouseButton(int button) const {
    if (button == 0) return primaryHeld_;
    return button > 0 && button < kMouseButtons && mouseHeld_[button];
}

bool Input::GetMouseButtonUp(int button) const {
    if (button == 0) return primaryUp_;
    return button > 0 && button < kMouseButtons && mouseUp_[button];
}

Touch Input::GetTouch(int index) const {
    // An index out of range gives a default Touch.
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[index];
}

bool Input::GetKeyDown(KeyCode key) const {
    return keysDown_.count(key) > 0;
}
bool Input::GetKey(KeyCode key) const {
    return keysHeld_.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) const {
    return keysUp_.count(key) > 0;
}

bool Input::GetKeyRepeated(KeyCode key) const {
    return keysRepeated_.count(key) > 0;
}

void Input::StartTextInput(Vec2 topLeft, Vec2 size) {
    // The flag is set even when there is no source to tell.
    textInput_ = true;
    if (source_) source_->StartTextInput(topLeft, size);
}

void Input::StopTextInput() {
    textInput_ = false;
    if (source_) source_->StopTextInput();
}

bool Input::anyKey() const {
    // primaryHeld_ covers the left button and real fingers, so only buttons 1 and 2 need a
    // separate look.
    return !keysHeld_.empty() || primaryHeld_ || mouseHeld_[1] || mouseHeld_[2];
}

}  // namespace engine
