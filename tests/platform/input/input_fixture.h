#pragma once
// An app with an input service fed by an injected source; Frame() runs one whole frame.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"

namespace engine::test {

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        input = &app.Add<Input>(std::make_unique<Input>(std::make_unique<InjectedInputSource>()));
        inject = input->sourceAs<InjectedInputSource>();
    }

    void Frame() { app.Step(); }

    App app;
    Input* input = nullptr;
    InjectedInputSource* inject = nullptr;
};

// What the primary pointer and the first touch looked like in one frame.
struct PointerFrame {
    bool down, held, up;
    int touchCount;
    TouchPhase phase;  // of touch 0, when there is one
};

inline PointerFrame Observe(const Input& in) {
    return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), in.touchCount(),
            in.GetTouch(0).phase};
}

inline bool operator==(const PointerFrame& a, const PointerFrame& b) {
    return a.down == b.down && a.held == b.held && a.up == b.up && a.touchCount == b.touchCount &&
           (a.touchCount == 0 || a.phase == b.phase);
}

inline std::ostream& operator<<(std::ostream& os, const PointerFrame& f) {
    return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << ", touches "
              << f.touchCount << ", phase " << static_cast<int>(f.phase) << "}";
}

}  // namespace engine::test
