#pragma once
// A queue of input events for tests and scripts. Events injected between frames are taken by
// the next frame's poll, in order; the input service spreads press/release transitions over
// frames, so a Press and a Release injected together still give a pressed frame and then a
// released frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/input_source.h"

namespace engine {

class InjectedInputSource : public InputSource {
public:
    void Poll(std::vector<InputEvent>& out) override;

    // The mouse's left button (the primary pointer); Press and Release also move the pointer.
    void Press(float x, float y, int button = 0);
    void Move(float x, float y);
    void Release(int button = 0);  // where the pointer is
    void Scroll(float dx, float dy);

    // A press then a release at one place.
    void Tap(float x, float y) {
        Press(x, y);
        Release();
    }

    // Real fingers (as a touch screen reports them), by any id the caller picks.
    void TouchDown(int64_t finger, float x, float y);
    void TouchMove(int64_t finger, float x, float y);
    void TouchUp(int64_t finger);  // where the finger last was
    void TouchCancel(int64_t finger);

    // A key press and release.
    void Key(KeyCode key) {
        KeyDown(key);
        KeyUp(key);
    }
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Text(std::string utf8);

    void QuitRequest();
    void WindowResize(int width, int height);
    void FocusChange(bool focused);

    void Push(InputEvent e) { queue_.push_back(std::move(e)); }
    size_t pendingCount() const { return queue_.size(); }

private:
    Vec2 FingerPosition(int64_t finger) const;
    void SetFingerPosition(int64_t finger, Vec2 p);

    std::vector<InputEvent> queue_;
    Vec2 pointer_;
    std::vector<std::pair<int64_t, Vec2>> fingers_;  // last known place of each finger
};

}  // namespace engine
