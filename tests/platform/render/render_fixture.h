#pragma once
// A headless renderer on a small screen where one world unit is one pixel: an orthographic
// camera of size H/2 at the origin, so world (x, y) lands on read-back pixel (W/2 + x, H/2 + y)
// (lower-left origin). Sprites are made with one pixel per unit from solid-colour blocks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture2d.h"

namespace rendertest {

using namespace engine;

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kYellow{255, 255, 0, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};
inline constexpr Color32 kGrey{128, 128, 128, 255};

// Channels within a small tolerance: GL rounds blends and vertex colours slightly apart.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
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

// A texture of w x h pixels in four quadrants: lower-left red, lower-right green, upper-left
// blue, upper-right yellow, so any turn or mirror shows.
inline std::shared_ptr<Texture2D> QuadrantTexture(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool right = x >= w / 2, top = y >= h / 2;
            t->SetPixel32(x, y, top ? (right ? kYellow : kBlue) : (right ? kGreen : kRed));
        }
    }
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

inline std::shared_ptr<Texture2D> SolidTexture(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->Fill(c);
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 100;

    void SetUp() override {
        auto r = Renderer::CreateHeadless(kWidth, kHeight);
        ASSERT_NE(r, nullptr) << "no headless renderer";
        renderer = &app.Add<Renderer>(std::move(r));
    }

    Camera* AddCamera(const char* name = "camera", Color background = Color::black) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition({0, 0, -10});
        Camera* c = o->AddComponent<Camera>();
        c->orthographicSize = kHeight / 2.0f;
        c->backgroundColor = background;
        return c;
    }

    SpriteRenderer* AddSprite(std::shared_ptr<Sprite> sprite, Vec3 position = {}, Vec3 euler = {},
                              Vec3 scale = {1, 1, 1}) {
        SceneObject* o = SceneObject::Create("sprite");
        o->transform()->SetPosition(position);
        o->transform()->SetLocalEulerAngles(euler);
        o->transform()->SetLocalScale(scale);
        SpriteRenderer* r = o->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }

    // Steps one frame and answers what it drew (bottom row first).
    std::shared_ptr<Texture2D> Frame() {
        std::shared_ptr<Texture2D> frame;
        renderer->RequestReadback([&](const Texture2D& f) {
            frame = std::make_shared<Texture2D>(f.width(), f.height());
            frame->SetPixels32(f.pixels32());
        });
        app.Step();
        EXPECT_NE(frame, nullptr) << "the frame was not read back";
        if (!frame) frame = std::make_shared<Texture2D>(kWidth, kHeight);
        return frame;
    }

    // The frame's pixel under world point (x, y) of the one-pixel-per-unit camera.
    static Color32 At(const Texture2D& frame, float x, float y) {
        return frame.GetPixel32(int(kWidth / 2 + x), int(kHeight / 2 + y));
    }

    App app;
    Renderer* renderer = nullptr;
};

}  // namespace rendertest
