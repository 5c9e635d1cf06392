#include "platform/services/ads_sim/ads_overlay_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// The pictures assetgen draws for the simulator, and two of the game's own.
constexpr const char* kArtCard = "ui/ad_panel";
constexpr const char* kArtCreative = "ui/ad_art";
constexpr const char* kArtIcon = "ui/ad_icon";
constexpr const char* kArtTag = "ui/ad_tag";
constexpr const char* kArtClose = "ui/ad_close";
constexpr const char* kArtRing = "ui/ad_ring";
constexpr const char* kArtRingPip = "ui/ad_ring_pip";
constexpr const char* kArtReward = "ui/ad_reward";
constexpr const char* kArtBanner = "ui/ad_banner";
constexpr const char* kArtSkip = "ui/btn_secondary";
constexpr const char* kArtCheck = "ui/icon_check";

// The art's palette: plum ink, and the theme colours the sprites are tinted with.
constexpr Color kInk{0.231f, 0.180f, 0.310f, 1};
constexpr Color kDim{0.16f, 0.12f, 0.25f, 0.94f};
constexpr Color kSun{1.0f, 0.824f, 0.247f, 1};
constexpr Color kGrass{0.498f, 0.839f, 0.420f, 1};
constexpr Color kGrapeLight{0.902f, 0.851f, 1.0f, 1};
// What stands in for a missing picture.
constexpr Color kFallbackCard{1, 1, 1, 1};
constexpr Color kFallbackCreative{0.85f, 0.80f, 0.98f, 1};
constexpr Color kFallbackButton{0.95f, 0.95f, 0.97f, 1};
constexpr Color kFallbackBanner{1.0f, 0.82f, 0.25f, 1};

constexpr float kMargin = 28;
constexpr float kRingSize = 136;
constexpr float kCloseSize = 112;
constexpr Vec2 kSkipSize{220, 96};
constexpr Vec2 kNoRewardSize{220, 52};
constexpr Vec2 kRewardSize{480, 132};
// The creative's own shape.
constexpr float kCreativeAspect = 480.0f / 300.0f;

std::shared_ptr<Sprite> LoadArt(const char* path) {
    ResourceCatalogue* catalogue = ResourceCatalogue::Current();
    return catalogue ? catalogue->Load<Sprite>(path) : nullptr;
}

// An image of `path` tinted `tint`; without the picture, a plain `fallback` rect. The image
// takes no taps unless it is a button's.
ui::Image* ArtImage(SceneObject* o, const char* path, Color fallback, Color tint = Color::white) {
    auto* image = o->AddComponent<ui::Image>();
    image->sprite = LoadArt(path);
    image->raycastTarget = false;
    if (!image->sprite) {
        image->color = fallback;
        return image;
    }
    image->color = tint;
    if (image->sprite->border().any()) image->type = ui::ImageType::Sliced;
    return image;
}

// Anchored at `corner` of the parent, `offset` from it; pivoted there too unless told.
void Place(SceneObject* o, Vec2 corner, Vec2 size, Vec2 offset, Vec2 pivot) {
    ui::RectOf(o)->Place(corner, offset, size, pivot);
}
void Place(SceneObject* o, Vec2 corner, Vec2 size, Vec2 offset) {
    Place(o, corner, size, offset, corner);
}

ui::Text* Label(const std::string& name, SceneObject* parent, const std::string& text, int fontSize,
                Color color, ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
    SceneObject* o = ui::CreateUIObject(name, parent);
    ui::RectOf(o)->Fill();
    auto* label = o->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->fontStyle = ui::FontStyle::Bold;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// A pill with a short ink label, `tint` on the art's white pill.
SceneObject* Tag(const std::string& name, SceneObject* parent, const std::string& text,
                 int fontSize, Color tint) {
    SceneObject* o = ui::CreateUIObject(name, parent);
    ArtImage(o, kArtTag, tint, tint);
    // The pill's lower lip is its outline; the words sit a hair above the middle.
    ui::Text* label = Label("label", o, text, fontSize, kInk);
    ui::RectOf(label)->SetAnchoredPosition({0, 2});
    return o;
}

SceneObject* ArtButton(const std::string& name, SceneObject* parent, const char* path,
                       const std::string& fallbackText, const std::string& text,
                       std::function<void()> onClick) {
    SceneObject* o = ui::CreateUIObject(name, parent);
    ui::Image* face = ArtImage(o, path, kFallbackButton);
    face->raycastTarget = true;
    auto* button = o->AddComponent<ui::Button>();
    button->targetGraphic = face;
    button->onClick.Add(std::move(onClick));
    const bool drawn = face->sprite != nullptr;
    const std::string& shown = drawn ? text : fallbackText;
    if (!shown.empty()) {
        // On the art's coloured face the words are white with its outline; on the plain
        // stand-in they are ink.
        ui::Text* label = Label("label", o, shown, 36, drawn ? Color::white : kInk);
        ui::RectOf(label)->SetAnchoredPosition({0, drawn ? 4.0f : 0.0f});
        if (drawn) {
            auto* outline = label->sceneObject()->AddComponent<ui::Outline>();
            outline->effectColor = kInk.WithAlpha(0.6f);
            outline->effectDistance = {2, -2};
        }
    }
    return o;
}

void BuildRing(FullScreenAdView& view, SceneObject* parent) {
    SceneObject* ring = ui::CreateUIObject("ad_ring", parent);
    ArtImage(ring, kArtRing, Color::white.WithAlpha(0.9f));
    if (LoadArt(kArtRingPip)) {
        for (int i = 0; i < kRingPipCount; ++i) {
            SceneObject* pip = ui::CreateUIObject("pip", ring);
            ui::RectOf(pip)->Fill();
            ArtImage(pip, kArtRingPip, kSun, kSun);
            // Clockwise from twelve o'clock.
            pip->transform()->SetLocalEulerAngles({0, 0, -360.0f * i / kRingPipCount});
            pip->SetActive(false);
            view.pips.push_back(pip);
        }
    }
    SceneObject* done = ui::CreateUIObject("ad_ring_done", ring);
    Place(done, {0.5f, 0.5f}, {kRingSize * 0.5f, kRingSize * 0.5f}, {0, 0});
    ArtImage(done, kArtCheck, kGrass, kGrass);
    done->SetActive(false);
    view.countdown = Label("ad_countdown", ring, "", 52, kInk)->sceneObject();
    view.ring = ring;
    view.ringDone = done;
}

float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

FullScreenAdView BuildFullScreenAdView(SceneObject* root, const FullScreenAd& ad,
                                       std::function<void()> onClose,
                                       std::function<void()> onSkip) {
    FullScreenAdView view;
    SceneObject* o = ui::CreateUIObject(ad.name, root);
    ui::RectOf(o)->Fill();
    // Opaque to pointers: nothing under an ad can be pressed while it is up.
    o->AddComponent<ui::Image>()->color = kDim;
    view.object = o;

    SceneObject* card = ui::CreateUIObject("ad_card", o);
    ArtImage(card, kArtCard, kFallbackCard);
    view.card = card;
    SceneObject* art = ui::CreateUIObject("ad_art", card);
    ArtImage(art, kArtCreative, kFallbackCreative);
    view.art = art;
    view.title = Label("ad_title", card, ad.title, 42, kInk)->sceneObject();
    view.tag = Tag("ad_tag", card, kSimulatedTagText, 26, kSun);

    SceneObject* reward = ui::CreateUIObject("ad_reward", card);
    ArtImage(reward, kArtReward, kSun);
    ui::Text* rewardText = Label("label", reward, kRewardEarnedText, 40, kInk);
    // Right of the badge's star medallion.
    ui::RectOf(rewardText)->SetAnchors({0.27f, 0}, {0.96f, 1});
    reward->SetActive(false);
    view.reward = reward;

    BuildRing(view, o);
    view.ring->SetActive(ad.lengthSeconds > 0);

    view.close = ArtButton("ad_close", o, kArtClose, "X", "", std::move(onClose));
    view.skip = ArtButton("ad_skip", o, kArtSkip, "Skip", "Skip", std::move(onSkip));
    view.close->SetActive(false);
    view.skip->SetActive(false);
    view.noReward = Tag("ad_no_reward", o, kNoRewardText, 24, Color::white);
    view.noReward->SetActive(false);
    return view;
}

void LayoutFullScreenAdView(FullScreenAdView& view, Vec2 size) {
    view.laidOutFor = size;
    const bool tall = size.y >= size.x;
    if (view.ring) Place(view.ring.get(), {0, 1}, {kRingSize, kRingSize}, {kMargin, -kMargin});
    // Level with the ring's centre.
    const float topRowY = -kMargin - (kRingSize - kCloseSize) / 2;
    if (view.close) Place(view.close.get(), {1, 1}, {kCloseSize, kCloseSize}, {-kMargin, topRowY});
    if (view.skip) Place(view.skip.get(), {1, 0}, kSkipSize, {-kMargin, kMargin});

    // Wide: the card stands between the corner buttons. Tall: it spans the width between the
    // rows of buttons. Either way it is as tall as the creative and the title need.
    float cardWidth, roomHeight;
    if (tall) {
        // Above and below the card: a row of buttons with "no reward yet" by its button.
        const float row = kMargin + std::max(kRingSize, kSkipSize.y) + 10 + kNoRewardSize.y + 16;
        cardWidth = std::max(200.0f, size.x - 72);
        roomHeight = size.y - 2 * row;
    } else {
        const float beside = kMargin + std::max(kRingSize, kSkipSize.x) + 22;
        cardWidth = std::clamp(size.x - 2 * beside, 200.0f, 740.0f);
        roomHeight = size.y - 72;
    }
    const float pad = 56, titleHeight = 70, gap = 16;
    Vec2 artSize{cardWidth - 2 * pad, (cardWidth - 2 * pad) / kCreativeAspect};
    const float artRoom = std::max(1.0f, roomHeight - 2 * pad - titleHeight - gap);
    if (artSize.y > artRoom) artSize = {artRoom * kCreativeAspect, artRoom};
    const Vec2 cardSize{cardWidth, 2 * pad + artSize.y + gap + titleHeight};
    if (view.card) Place(view.card.get(), {0.5f, 0.5f}, cardSize, {0, 0});

    // Inside the card: the creative above the title, the tag on the top rim.
    const float artY = cardSize.y / 2 - pad - artSize.y / 2;
    if (view.art) Place(view.art.get(), {0.5f, 0.5f}, artSize, {0, artY});
    if (view.title) {
        Place(view.title.get(), {0.5f, 0}, {cardSize.x - 2 * pad, titleHeight}, {0, pad},
              {0.5f, 0});
    }
    if (view.tag) Place(view.tag.get(), {0, 1}, {220, 54}, {44, -4}, {0, 0.5f});
    if (view.reward) {
        // Over the creative's lower part, just clear of the title, growing with it on a big card.
        const float k = std::clamp(artSize.x / 560.0f, 0.8f, 1.6f);
        const float bottom = artY - artSize.y / 2 - gap + 6;
        Place(view.reward.get(), {0.5f, 0.5f}, {kRewardSize.x * k, kRewardSize.y * k},
              {0, bottom + kRewardSize.y * k / 2});
        if (auto* text = view.reward->GetComponentInChildren<ui::Text>(true))
            text->fontSize = static_cast<int>(std::lround(40 * k));
    }
}

void ShowRingProgress(FullScreenAdView& view, int lit, bool finished) {
    for (size_t i = 0; i < view.pips.size(); ++i) {
        SceneObject* pip = view.pips[i].get();
        if (!pip) continue;
        const bool on = finished || static_cast<int>(i) < lit;
        if (pip->activeSelf() != on) pip->SetActive(on);
        if (auto* image = pip->GetComponent<ui::Image>()) image->color = finished ? kGrass : kSun;
    }
    if (view.ringDone && view.ringDone->activeSelf() != finished)
        view.ringDone->SetActive(finished);
}

void PlaceNoRewardBeside(FullScreenAdView& view, const SceneObject* button) {
    if (!view.noReward) return;
    // Under the close button or over the skip button, in the corner clear of the card.
    if (button == view.close.get()) {
        Place(view.noReward.get(), {1, 1}, kNoRewardSize, {-kMargin, -kMargin - kRingSize - 10});
    } else {
        Place(view.noReward.get(), {1, 0}, kNoRewardSize, {-kMargin, kMargin + kSkipSize.y + 10});
    }
}

void AnimateReward(FullScreenAdView& view, double seconds) {
    if (!view.reward) return;
    constexpr double kPop = 0.35;
    const float t = static_cast<float>(std::clamp(seconds / kPop, 0.0, 1.0));
    const float scale = 0.4f + 0.6f * EaseOutBack(t);
    // Once it has settled the scale stays put, so the badge's words are not drawn again.
    if (view.reward->transform()->localScale().x != scale)
        view.reward->transform()->SetLocalScale({scale, scale, 1});
}

SceneObject* BuildBannerView(SceneObject* root, Vec2 size, const std::string& label) {
    SceneObject* o = ui::CreateUIObject("ad_banner", root);
    ArtImage(o, kArtBanner, kFallbackBanner)->raycastTarget = true;
    const float h = size.y;
    // Inside the strip's rim, which takes about a sixth of its height.
    const float iconSize = h * 0.6f, iconLeft = h * 0.22f;
    const Vec2 tagSize{h * 1.8f, h * 0.44f};
    const float tagRight = h * 0.2f;
    SceneObject* icon = ui::CreateUIObject("icon", o);
    Place(icon, {0, 0.5f}, {iconSize, iconSize}, {iconLeft, 0}, {0, 0.5f});
    ArtImage(icon, kArtIcon, kFallbackCreative);
    SceneObject* tag =
        Tag("tag", o, kSimulatedTagText, static_cast<int>(std::lround(h * 0.22f)), kGrapeLight);
    Place(tag, {1, 0.5f}, tagSize, {-tagRight, 0}, {1, 0.5f});
    ui::Text* text = Label("label", o, label, static_cast<int>(std::lround(h * 0.28f)), kInk,
                           ui::TextAnchor::MiddleLeft);
    ui::RectTransform* rt = ui::RectOf(text);
    rt->SetOffsetMin({iconLeft + iconSize + h * 0.14f, 0});
    rt->SetOffsetMax({-(tagRight + tagSize.x + h * 0.12f), 0});
    return o;
}

}  // namespace engine
