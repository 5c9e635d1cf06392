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
#include "tests/support/headless_frames.h"

namespace rendertest {

using namespace engine;

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kGreen;
using testsupport::kGrey;
using testsupport::kRed;
using testsupport::kYellow;
using testsupport::Near;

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
        renderer = testsupport::AddHeadlessRenderer(app, kWidth, kHeight);
        ASSERT_NE(renderer, nullptr) << "no headless renderer";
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
    std::shared_ptr<Texture2D> Frame() { return testsupport::StepAndReadFrame(app, *renderer); }

    // The frame's pixel under world point (x, y) of the one-pixel-per-unit camera.
    static Color32 At(const Texture2D& frame, float x, float y) {
        return frame.GetPixel32(int(kWidth / 2 + x), int(kHeight / 2 + y));
    }

    App app;
    Renderer* renderer = nullptr;
};

}  // namespace rendertest
