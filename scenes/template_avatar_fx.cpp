// The effects are drawn in code (a soft four-point star and a soft dot) and moved by tweens,
// so they need no packaged art. The snapshot component scales the equip burst by 100 and the
// swirl by 2.4, so the burst is laid out in units of 100 canvas pixels and the swirl in
// canvas pixels / 2.4.
#include "scenes/template_avatar_fx.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace scenes {

namespace {

constexpr float kPi = 3.14159265f;

// Destroys its object a set time of game time after it is created.
class RemoveAfterSeconds : public engine::Component {
public:
    float seconds = 1.0f;

protected:
    void Awake() override { end_ = engine::Time::time() + seconds; }
    void Update() override {
        if (engine::Time::time() >= end_) engine::Destroy(sceneObject());
    }

private:
    float end_ = 0;
};

// A white picture whose alpha is `shape(u, v)` over u, v in -1..1; tinted by the image.
template <class Shape>
std::shared_ptr<engine::Sprite> DrawSprite(int side, Shape shape) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    std::vector<engine::Color32> pixels(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float u = (x + 0.5f) / side * 2 - 1, v = (y + 0.5f) / side * 2 - 1;
            const float a = std::clamp(shape(u, v), 0.0f, 1.0f);
            pixels[size_t(y) * side + x] = {255, 255, 255, std::uint8_t(std::lround(a * 255))};
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, float(side), float(side)});
}

std::shared_ptr<engine::Sprite> StarSprite() {
    return DrawSprite(32, [](float u, float v) {
        return (1 - (std::sqrt(std::abs(u)) + std::sqrt(std::abs(v)))) * 3;
    });
}

std::shared_ptr<engine::Sprite> DotSprite() {
    return DrawSprite(24, [](float u, float v) { return (1 - std::sqrt(u * u + v * v)) * 4; });
}

engine::SceneObject* EffectRoot(const char* name, engine::SceneObject* parent, float seconds) {
    engine::SceneObject* root = ui::CreateUIObject(name, parent);
    root->AddComponent<RemoveAfterSeconds>()->seconds = seconds;
    return root;
}

ui::Image* Particle(const char* name, engine::SceneObject* parent,
                    const std::shared_ptr<engine::Sprite>& sprite, float size,
                    engine::Color color) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    ui::RectOf(o)->SetSizeDelta({size, size});
    auto* image = o->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;  // never in the way of the editor's buttons
    return image;
}

// Eight stars thrown out of the centre, growing then shrinking away, around a quick glow.
engine::SceneObject* BuildFxEquip(engine::SceneObject* parent) {
    engine::SceneObject* root = EffectRoot("fx_equip", parent, kFxEquipSeconds);
    engine::Tweens* tweens = engine::Tweens::Current();
    const engine::Color colors[] = {{1, 0.95f, 0.55f, 1}, {1, 1, 1, 1}, {1, 0.75f, 0.9f, 1}};

    ui::Image* glow = Particle("glow", root, DotSprite(), 1.0f, {1, 1, 0.85f, 0.8f});
    glow->transform()->SetLocalScale({0.2f, 0.2f, 1});
    if (tweens) {
        tweens->Scale(glow->transform(), 1.6f, 0.35f).SetEase(engine::Ease::OutCubic);
        tweens->Scale(glow->transform(), 0.0f, 0.3f).SetDelay(0.35f).SetEase(engine::Ease::InCubic);
    }

    std::shared_ptr<engine::Sprite> star = StarSprite();
    constexpr int kStars = 8;
    for (int i = 0; i < kStars; ++i) {
        ui::Image* s = Particle("sparkle", root, star, 0.34f, colors[i % 3]);
        engine::Transform* t = s->transform();
        t->SetLocalScale({0.3f, 0.3f, 1});
        const float angle = 2 * kPi * i / kStars + 0.2f;
        const float reach = i % 2 ? 1.05f : 1.45f;
        if (!tweens) continue;
        tweens->LocalMove(t, {std::cos(angle) * reach, std::sin(angle) * reach, 0}, 0.6f)
            .SetEase(engine::Ease::OutCubic);
        tweens->Scale(t, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
        tweens->Scale(t, 0.0f, 0.5f)
            .SetDelay(0.45f + 0.05f * (i % 3))
            .SetEase(engine::Ease::InCubic);
    }
    return root;
}

// Dots riding a closing spiral into the centre, where a ring pops as the clothes change.
engine::SceneObject* BuildFxCovert(engine::SceneObject* parent) {
    engine::SceneObject* root = EffectRoot("fx_covert", parent, kFxCovertSeconds);
    engine::Tweens* tweens = engine::Tweens::Current();
    std::shared_ptr<engine::Sprite> dot = DotSprite();

    constexpr int kDots = 14;
    for (int i = 0; i < kDots; ++i) {
        const engine::Color color =
            i % 2 ? engine::Color{0.7f, 0.85f, 1, 1} : engine::Color{1, 0.85f, 0.95f, 1};
        ui::Image* d = Particle("swirl_dot", root, dot, 14.0f + (i % 3) * 4.0f, color);
        engine::Transform* t = d->transform();
        const float start = 2 * kPi * i / kDots;
        const float radius = 70.0f + 4.0f * (i % 4);
        auto place = [ref = engine::Ref<engine::Transform>(t), start, radius](float k) {
            if (!ref) return;
            // k runs 0..1: a turn and a quarter while the radius closes to nothing.
            const float a = start + k * 2.5f * kPi, r = radius * (1 - k);
            ref->SetLocalPosition({std::cos(a) * r, std::sin(a) * r, 0});
        };
        place(0);
        if (!tweens) continue;
        auto progress = std::make_shared<float>(0.0f);
        tweens
            ->To<float>(
                t, [progress] { return *progress; },
                [progress, place](float k) {
                    *progress = k;
                    place(k);
                },
                1.0f, 0.55f)
            .SetDelay(0.02f * i)
            .SetEase(engine::Ease::InCubic);
        tweens->Scale(t, 0.0f, 0.3f).SetDelay(0.5f + 0.02f * i);
    }

    ui::Image* ring = Particle("ring", root, dot, 60.0f, {1, 1, 1, 0.7f});
    ring->transform()->SetLocalScale({0, 0, 1});
    if (tweens) {
        tweens->Scale(ring->transform(), 1.8f, 0.35f)
            .SetDelay(0.4f)
            .SetEase(engine::Ease::OutCubic);
        tweens->Scale(ring->transform(), 0.0f, 0.4f).SetDelay(0.8f).SetEase(engine::Ease::InCubic);
    }
    return root;
}

}  // namespace

void RegisterAvatarFxTemplates(engine::App& app) {
    app.templates().Register(kFxEquipTemplate, BuildFxEquip);
    app.templates().Register(kFxCovertTemplate, BuildFxCovert);
}

}  // namespace scenes
