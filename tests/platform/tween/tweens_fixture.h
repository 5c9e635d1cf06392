#pragma once
// An app whose frames are 1/8 s (exact in binary, so durations land on frame ends), with the
// tween service and one object to move.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/tween/tweens.h"

namespace engine::test {

class TweensTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.125f;

    TweensTest() : app(AppOptions{true, kStep}) {
        tweens = &app.Add<Tweens>(std::make_unique<Tweens>());
        object = SceneObject::Create("mover");
        t = object->transform();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }

    App app;
    Tweens* tweens = nullptr;
    SceneObject* object = nullptr;
    Transform* t = nullptr;
};

}  // namespace engine::test
