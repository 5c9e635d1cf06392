#pragma once
// For tests that look at pixels: a headless renderer on a screen of a chosen size, the next
// frame read back, and colours compared within the rounding GL allows.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture2d.h"

namespace testsupport {

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kYellow{255, 255, 0, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kGrey{128, 128, 128, 255};

// Channels within a small tolerance: GL rounds blends and vertex colours slightly apart.
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected,
                                       int tolerance = 3) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << ") want (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << "," << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

// A headless renderer of `w` x `h` added to `app`, with the screen set to its size; null when
// this machine can make none.
inline engine::Renderer* AddHeadlessRenderer(engine::App& app, int w, int h) {
    auto r = engine::Renderer::CreateHeadless(w, h);
    if (!r) return nullptr;
    engine::Renderer* renderer = &app.Add<engine::Renderer>(std::move(r));
    engine::Screen::SetSize(w, h);
    return renderer;
}

// Steps one frame and answers what `renderer` drew, bottom row first. A frame that was not
// read back is a test failure, answered with a blank frame of the renderer's size.
inline std::shared_ptr<engine::Texture2D> StepAndReadFrame(engine::App& app,
                                                           engine::Renderer& renderer) {
    std::shared_ptr<engine::Texture2D> frame;
    renderer.RequestReadback([&](const engine::Texture2D& f) {
        frame = std::make_shared<engine::Texture2D>(f.width(), f.height());
        frame->SetPixels32(f.pixels32());
    });
    app.Step();
    if (frame) return frame;
    ADD_FAILURE() << "no frame read back";
    return std::make_shared<engine::Texture2D>(renderer.width(), renderer.height());
}

}  // namespace testsupport
