#pragma once
// The input service: what the pointer, the fingers and the keys did this frame.
//
// Screen pixels, origin top left. The primary pointer (button 0) is the mouse's left button or,
// on a touch screen, any finger down. With a mouse the held left button is also touch 0, so
// code reading "the first touch" works on desktop; a lifted touch stays listed for its release
// frame with phase Ended.
//
// Each frame takes at most one press/release transition per button, finger and key; what
// follows such a transition waits, in order, for the next frame. A press and a release that
// arrive together (a scripted tap, a very fast click) so always give a pressed frame and then a
// released frame.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/input/input_event.h"
#include "platform/input/input_source.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace engine {

class Input : public Service {
public:
    static constexpr int kMouseButtons = 3;

    explicit Input(std::unique_ptr<InputSource> source = nullptr);
    ~Input() override;

    // The input service of the current app, or none.
    static Input* Current();

    InputSource* source() const { return source_.get(); }
    // The source as a given kind (an InjectedInputSource in tests), or none.
    template <class T>
    T* sourceAs() const {
        return dynamic_cast<T*>(source_.get());
    }

    // Reads the source and builds this frame's state. The frame loop calls it first.
    void OnPollInput() override;
    // True when no event waits for a later frame.
    bool idle() const { return carried_.empty(); }
    // Events the source gave this frame (a still mouse and no keys: none). An idle window
    // loop sleeps only after frames without any.
    int eventsThisFrame() const { return eventsThisFrame_; }

    // Pointer. button: 0 left (the primary pointer), 1 right, 2 middle.
    bool GetMouseButtonDown(int button) const;  // pressed this frame
    bool GetMouseButton(int button) const;      // held
    bool GetMouseButtonUp(int button) const;    // released this frame
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseScrollDelta() const { return scrollDelta_; }  // this frame's wheel, y up
    // The latest pointer event came from a mouse (a real finger's event clears it), so the
    // event system can tell a hovering mouse from a touch screen.
    bool mousePresent() const { return mousePresent_; }

    // Touches, in the order their fingers went down.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The i-th touch; a default touch (fingerId -1, phase Canceled) when out of range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Keys.
    bool GetKeyDown(KeyCode key) const;  // pressed this frame
    bool GetKey(KeyCode key) const;      // held
    bool GetKeyUp(KeyCode key) const;    // released this frame
    // Held and repeated by the system this frame (its typing repeat), as text editing wants.
    bool GetKeyRepeated(KeyCode key) const;
    // Text typed this frame (UTF-8). Backspace and Return are keys, not text.
    const std::string& inputString() const { return inputString_; }
    // Some key or mouse button went down this frame.
    bool anyKeyDown() const { return anyKeyDown_; }
    // Some key or mouse button is held.
    bool anyKey() const;

    bool focused() const { return focused_; }

    // A text field is being edited at `topLeft` (screen pixels) over `size`: the source turns
    // on the system's text input there (a phone's keyboard, an input method's window).
    void StartTextInput(Vec2 topLeft, Vec2 size);
    void StopTextInput();
    bool textInputActive() const { return textInput_; }

    // Window events, raised during the poll for the window host.
    Event<> quitRequested;
    Event<int, int> windowResized;
    Event<bool> focusChanged;

private:
    struct Finger {
        bool fromMouse = false;
        int64_t sourceId = 0;
        int fingerId = 0;
        Vec2 position;
        Vec2 framePosition;  // where the frame began, for deltaPosition
        TouchPhase phase = TouchPhase::Began;
        bool transitioned = false;  // went down or up this frame
    };

    void BeginFrame();
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const InputEvent& e);
    bool ApplyEvent(const InputEvent& e);
    bool PressMouse(int button, Vec2 p);
    bool ReleaseMouse(int button, Vec2 p);
    void MoveMouse(Vec2 p);
    bool FingerDown(bool fromMouse, int64_t id, Vec2 p);
    bool FingerUp(bool fromMouse, int64_t id, Vec2 p, TouchPhase endPhase);
    void FingerMove(bool fromMouse, int64_t id, Vec2 p);
    Finger* FindFinger(bool fromMouse, int64_t id);
    int FreeFingerId() const;
    bool KeyDown(KeyCode k);
    bool KeyUp(KeyCode k);
    static bool IsLifted(const Finger& f);
    int PrimaryContributors() const;
    bool PrimaryWouldWait(bool pressing) const;
    void RefreshPrimaryPointer();
    void FollowFirstFinger();
    void BuildTouchList();

    std::unique_ptr<InputSource> source_;
    std::deque<InputEvent> carried_;
    std::vector<InputEvent> polled_;
    int eventsThisFrame_ = 0;

    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    std::array<bool, kMouseButtons> mouseTransitioned_{};
    bool primaryHeld_ = false;  // the left button, or some real finger
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool primaryTransitioned_ = false;
    Vec2 mousePosition_;
    Vec2 scrollDelta_;
    bool mousePresent_ = false;

    std::vector<Finger> fingers_;  // the order fingers went down
    std::vector<Touch> touches_;

    std::set<KeyCode> keysHeld_, keysDown_, keysUp_, keysTransitioned_, keysRepeated_;
    bool textInput_ = false;
    std::string inputString_;
    bool anyKeyDown_ = false;
    bool focused_ = true;
};

}  // namespace engine
