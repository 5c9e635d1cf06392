// The draw context the UI draws through: quads, clipping, slicing, tiling and batching.
#include <functional>
#include <vector>

#include "platform/render/render_context.h"
#include "platform/render/renderable.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Runs a test's drawing code inside a renderable, in a camera pass or as a screen overlay.
class Painter : public Component, public Renderable {
public:
    std::function<void(RenderContext&)> paint;
    bool overlay = false;
    int order = 0;
    void Render(RenderContext& ctx) override {
        if (paint) paint(ctx);
    }
    bool isScreenOverlay() const override { return overlay; }
    int sortingOrder() const override { return order; }
};

Painter* AddPainter(std::function<void(RenderContext&)> paint, bool overlay = false) {
    auto* p = SceneObject::Create("painter")->AddComponent<Painter>();
    p->paint = std::move(paint);
    p->overlay = overlay;
    return p;
}

void Corners(Vec3 out[4], float x0, float y0, float x1, float y1) {
    out[0] = {x0, y0, 0};
    out[1] = {x1, y0, 0};
    out[2] = {x1, y1, 0};
    out[3] = {x0, y1, 0};
}

const Vec2 kFullUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST_F(RenderFixture, SolidQuadAndTexturedQuadWithUvs) {
    AddCamera();
    auto quadrants = QuadrantTexture(10, 10);
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4];
        Corners(q, -40, -40, -20, -20);
        ctx.DrawQuad(nullptr, q, kFullUv, Color{0, 1, 0, 1});
        // Only the upper half of the texture, stretched over the quad.
        Corners(q, 10, 10, 30, 30);
        const Vec2 upper[4] = {{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}};
        ctx.DrawQuad(quadrants.get(), q, upper, Color::white);
    });
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -30, -30), kGreen));
    EXPECT_TRUE(Near(At(*frame, 12, 12), kBlue));
    EXPECT_TRUE(Near(At(*frame, 28, 28), kYellow));
}

TEST_F(RenderFixture, ClipCutsDrawsToNestedBoundsAndPopRestores) {
    AddCamera();
    AddPainter([&](RenderContext& ctx) {
        Vec3 clip[4], inner[4], big[4];
        Corners(clip, -20, -20, 20, 20);
        Corners(inner, 0, 0, 40, 40);
        Corners(big, -45, -45, 45, 45);
        ctx.PushClip(clip);
        ctx.PushClip(inner);  // intersected: 0..20
        ctx.DrawQuad(nullptr, big, kFullUv, Color{1, 0, 0, 1});
        ctx.PopClip();
        // Back to -20..20.
        Vec3 strip[4];
        Corners(strip, -45, -15, 45, -5);
        ctx.DrawQuad(nullptr, strip, kFullUv, Color{0, 1, 0, 1});
        ctx.PopClip();
        // Unclipped again.
        Corners(strip, -45, 30, 45, 40);
        ctx.DrawQuad(nullptr, strip, kFullUv, Color{0, 0, 1, 1});
    });
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 10, 10), kRed));
    EXPECT_TRUE(Near(At(*frame, -10, 10), kBlack)) << "outside the inner clip";
    EXPECT_TRUE(Near(At(*frame, 25, 10), kBlack)) << "outside the outer clip";
    EXPECT_TRUE(Near(At(*frame, -18, -10), kGreen));
    EXPECT_TRUE(Near(At(*frame, -25, -10), kBlack));
    EXPECT_TRUE(Near(At(*frame, -40, 35), kBlue));
}

TEST_F(RenderFixture, ClipOfATurnedRectUsesItsScreenBounds) {
    AddCamera();
    RectInt seen;
    AddPainter([&](RenderContext& ctx) {
        // A diamond: corners on the axes at distance 10.
        const Vec3 diamond[4] = {{0, -10, 0}, {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}};
        ctx.PushClip(diamond);
        seen = ctx.currentClip();
        ctx.PopClip();
    });
    Frame();
    EXPECT_EQ(seen, (RectInt{40, 40, 20, 20}));
}

TEST_F(RenderFixture, OverlayPassCountsScreenPixelsFromLowerLeftAndDrawsOverCameras) {
    AddCamera("camera", Color{0, 0, 1, 1});
    AddSprite(Sprite::Create(SolidTexture(100, 100, kRed), {0, 0, 100, 100}, {0.5f, 0.5f}, 1.0f));
    Vec2 size;
    Vec2 screenOfOrigin;
    AddPainter(
        [&](RenderContext& ctx) {
            size = ctx.screenSize();
            screenOfOrigin = ctx.WorldToScreen({0, 0, 0});
            Vec3 q[4];
            Corners(q, 0, 0, 10, 20);  // lower-left corner of the screen
            ctx.DrawQuad(nullptr, q, kFullUv, Color{0, 1, 0, 1});
        },
        true);
    auto frame = Frame();
    EXPECT_EQ(size, (Vec2{100, 100}));
    EXPECT_EQ(screenOfOrigin, (Vec2{0, 100})) << "world origin is the screen's lower-left";
    EXPECT_TRUE(Near(frame->GetPixel32(5, 15), kGreen));
    EXPECT_TRUE(Near(frame->GetPixel32(5, 25), kRed));
}

TEST_F(RenderFixture, OverlaysDrawBySortingOrder) {
    AddCamera();
    auto fill = [](Color c) {
        return [c](RenderContext& ctx) {
            Vec3 q[4];
            Corners(q, 0, 0, 100, 100);
            ctx.DrawQuad(nullptr, q, kFullUv, c);
        };
    };
    AddPainter(fill(Color{1, 0, 0, 1}), true)->order = 5;
    AddPainter(fill(Color{0, 1, 0, 1}), true)->order = 1;
    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel32(50, 50), kRed));
}

TEST_F(RenderFixture, SlicedKeepsCornersAndStretchesTheMiddle) {
    AddCamera();
    // 12 x 12: a 3-pixel red frame around a green middle; borders 3 on every side.
    auto t = SolidTexture(12, 12, kRed);
    for (int y = 3; y < 9; ++y)
        for (int x = 3; x < 9; ++x) t->SetPixel32(x, y, kGreen);
    t->Apply();
    auto sprite = Sprite::Create(t, {0, 0, 12, 12}, {0.5f, 0.5f}, 1.0f, SpriteBorder{3, 3, 3, 3});
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4];
        Corners(q, -30, -20, 30, 20);  // 60 x 40, one world unit per sprite pixel
        ctx.DrawSpriteSliced(*sprite, q, Color::white, 1.0f);
        Corners(q, -30, 25, 30, 45);
        ctx.DrawSpriteSliced(*sprite, q, Color::white, 1.0f, false);
    });
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -29, -19), kRed));
    EXPECT_TRUE(Near(At(*frame, -28, 0), kRed)) << "left edge stays 3 wide";
    EXPECT_TRUE(Near(At(*frame, -26, 0), kGreen));
    EXPECT_TRUE(Near(At(*frame, 26, 17), kRed)) << "upper edge stays 3 high";
    EXPECT_TRUE(Near(At(*frame, 25, 15), kGreen));
    EXPECT_TRUE(Near(At(*frame, 0, 35), kBlack)) << "centre left out";
    EXPECT_TRUE(Near(At(*frame, 0, 43), kRed));
}

TEST_F(RenderFixture, SlicedBordersShrinkWhenTheQuadIsTooSmall) {
    AddCamera();
    auto t = SolidTexture(10, 10, kGreen);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) t->SetPixel32(x, y, kRed);
    t->Apply();
    auto sprite = Sprite::Create(t, {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f, SpriteBorder{5, 0, 5, 0});
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4];
        Corners(q, -4, -4, 4, 4);  // 8 wide: the 10 pixels of border shrink to 4 + 4
        ctx.DrawSpriteSliced(*sprite, q, Color::white, 1.0f);
    });
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -3, 0), kRed));
    EXPECT_TRUE(Near(At(*frame, 3, 0), kGreen));
    EXPECT_TRUE(Near(At(*frame, 5, 0), kBlack));
}

TEST_F(RenderFixture, TiledRepeatsFromTheLowerLeftAndCutsTheLast) {
    AddCamera();
    auto sprite = Sprite::Create(QuadrantTexture(10, 10), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4];
        Corners(q, -40, -40, -15, -25);  // 25 x 15: 2.5 x 1.5 tiles
        ctx.DrawSpriteTiled(*sprite, q, Color::white, 1.0f);
    });
    auto frame = Frame();
    // Tile starts at x -40, -30, -20 and y -40, -30.
    EXPECT_TRUE(Near(At(*frame, -38, -38), kRed));
    EXPECT_TRUE(Near(At(*frame, -28, -38), kRed)) << "second tile";
    EXPECT_TRUE(Near(At(*frame, -32, -38), kGreen));
    EXPECT_TRUE(Near(At(*frame, -17, -38), kRed)) << "the cut third tile keeps its left half";
    EXPECT_TRUE(Near(At(*frame, -38, -27), kRed)) << "second row";
    EXPECT_TRUE(Near(At(*frame, -13, -38), kBlack));
    EXPECT_TRUE(Near(At(*frame, -38, -23), kBlack));
}

struct BatchCase {
    const char* name;
    int quads;
    int textures;       // quads cycle through this many textures
    bool stacked;       // every quad on the same spot (else side by side, apart)
    int expectedCalls;  // SDL geometry calls for the frame
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

class Batching : public RenderFixture, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(Batching, ConsecutiveQuadsOfOneTextureShareACall) {
    const BatchCase& c = GetParam();
    AddCamera();
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (int i = 0; i < c.textures; ++i) textures.push_back(SolidTexture(4, 4, kRed));
    // Uploaded beforehand, as loaded pictures are: making a GPU copy mid-frame sends what the
    // frame holds so far.
    for (auto& t : textures) ASSERT_NE(t->sdlTextureFor(*renderer), nullptr);
    AddPainter([&](RenderContext& ctx) {
        for (int i = 0; i < c.quads; ++i) {
            Vec3 q[4];
            const float x = c.stacked ? 0 : float(i % 20) * 2 - 20;
            Corners(q, x, 0, x + 1, 1);
            ctx.DrawQuad(textures[i % c.textures].get(), q, kFullUv, Color::white);
        }
    });
    Frame();
    EXPECT_EQ(renderer->stats().quads, c.quads);
    EXPECT_EQ(renderer->stats().geometryCalls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Render, Batching,
                         ::testing::Values(BatchCase{"one_texture", 100, 1, false, 1},
                                           // Each covers the one before: order is kept.
                                           BatchCase{"alternating_stacked", 10, 2, true, 10},
                                           // Apart, each texture's quads draw together.
                                           BatchCase{"alternating_apart", 10, 2, false, 2},
                                           // Each looks back past the other two.
                                           BatchCase{"three_apart", 12, 3, false, 3},
                                           BatchCase{"single", 1, 1, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Quads of the earlier texture join its batch past the later one only when clear of it: one
// laid over the later texture's quad is still drawn over it.
TEST_F(RenderFixture, AQuadJoinsAnEarlierBatchOnlyWhenClearOfTheLaterOne) {
    AddCamera();
    auto red = SolidTexture(4, 4, kRed);
    auto green = SolidTexture(4, 4, kGreen);
    ASSERT_NE(red->sdlTextureFor(*renderer), nullptr);
    ASSERT_NE(green->sdlTextureFor(*renderer), nullptr);
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4];
        Corners(q, -40, -10, -30, 0);
        ctx.DrawQuad(red.get(), q, kFullUv, Color::white);
        Corners(q, -20, -10, 0, 10);
        ctx.DrawQuad(green.get(), q, kFullUv, Color::white);
        Corners(q, 10, -10, 20, 0);  // apart from the green: joins the first red
        ctx.DrawQuad(red.get(), q, kFullUv, Color::white);
        Corners(q, -15, -5, -5, 5);  // over the green: after it
        ctx.DrawQuad(red.get(), q, kFullUv, Color::white);
    });
    auto frame = Frame();
    EXPECT_EQ(renderer->stats().geometryCalls, 3);
    EXPECT_TRUE(Near(At(*frame, -10, 0), kRed)) << "drawn over the green";
    EXPECT_TRUE(Near(At(*frame, -18, 8), kGreen));
    EXPECT_TRUE(Near(At(*frame, 15, -5), kRed));
    EXPECT_TRUE(Near(At(*frame, -35, -5), kRed));
}

// Quads of a few translucent textures, drawn batched and then one call a quad (the batch
// sent after each): the two pictures match to the pixel, so no quad ever joined a batch past one
// it overlaps. `calls` is the batched frame's count (-1: not fixed by the case).
struct LookBackQuad {
    int texture;
    float x0, y0, x1, y1;
};

struct LookBackCase {
    const char* name;
    std::vector<LookBackQuad> quads;
    int calls;
};

void PrintTo(const LookBackCase& c, std::ostream* os) {
    *os << c.name;
}

// A row of list items, each a card, a picture inside it and a badge over the picture's corner,
// the three from textures 0, 1 and 2, as a scrolling strip of stickers draws them.
std::vector<LookBackQuad> ItemRow(int items) {
    std::vector<LookBackQuad> quads;
    for (int i = 0; i < items; ++i) {
        const float x = -48.0f + float(i) * 12;
        quads.push_back({0, x, -10, x + 10, 10});
        quads.push_back({1, x + 1, -8, x + 9, 8});
        quads.push_back({2, x + 6, 5, x + 10, 9});
    }
    return quads;
}

// Quads scattered on a half-pixel grid over the whole screen, sizes and textures mixed, so many
// overlap and many only touch (a pixel whose centre is on a shared edge is one quad's).
std::vector<LookBackQuad> Scattered(int count, unsigned seed) {
    std::vector<LookBackQuad> quads;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = float(int(seed >> 8) % 180 - 100) * 0.5f;
        const float y = float(int(seed >> 16) % 180 - 100) * 0.5f;
        const float w = float(2 + int(seed >> 4) % 30) * 0.5f;
        const float h = float(2 + int(seed >> 12) % 30) * 0.5f;
        quads.push_back({int(seed >> 24) % 4, x, y, x + w, y + h});
    }
    return quads;
}

class BatchLookBack : public RenderFixture, public ::testing::WithParamInterface<LookBackCase> {};

TEST_P(BatchLookBack, DrawsWhatOneCallAQuadDraws) {
    const LookBackCase& c = GetParam();
    AddCamera();
    const Color32 colours[4] = {
        {230, 40, 40, 170}, {40, 200, 60, 150}, {50, 80, 230, 190}, {240, 220, 30, 140}};
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (const Color32& colour : colours) textures.push_back(SolidTexture(4, 4, colour));
    for (auto& t : textures) ASSERT_NE(t->sdlTextureFor(*renderer), nullptr);
    bool oneCallAQuad = true;
    AddPainter([&](RenderContext& ctx) {
        for (const LookBackQuad& q : c.quads) {
            Vec3 corners[4];
            Corners(corners, q.x0, q.y0, q.x1, q.y1);
            ctx.DrawQuad(textures[q.texture].get(), corners, kFullUv, Color::white);
            if (oneCallAQuad) renderer->Flush();
        }
    });
    auto reference = Frame();
    ASSERT_EQ(renderer->stats().geometryCalls, int(c.quads.size()));
    oneCallAQuad = false;
    renderer->RequestRedraw();
    auto batched = Frame();
    if (c.calls >= 0) {
        EXPECT_EQ(renderer->stats().geometryCalls, c.calls);
    } else {
        EXPECT_LT(renderer->stats().geometryCalls, int(c.quads.size())) << "some quads joined";
    }
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!(batched->GetPixel32(x, y) == reference->GetPixel32(x, y))) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels that differ from the unbatched picture";
}

INSTANTIATE_TEST_SUITE_P(
    Render, BatchLookBack,
    ::testing::Values(
        // The third quad covers the second: it is drawn after it, in a batch of its own.
        LookBackCase{"over_the_later_batch",
                     {{0, -40, -10, -20, 10}, {1, -30, -10, -10, 10}, {0, -15, -5, 0, 5}},
                     3},
        // Clear of both later batches: it joins the first.
        LookBackCase{
            "clear_of_every_later_batch",
            {{0, -40, -10, -30, 0}, {1, -20, -10, -10, 0}, {2, 0, -10, 10, 0}, {0, 20, -10, 30, 0}},
            3},
        // Clear of the second batch but over the third, the newest: no joining past it.
        LookBackCase{
            "over_the_newest_only",
            {{0, -40, -10, -30, 0}, {1, -20, -10, -10, 0}, {2, 0, -10, 10, 0}, {0, 5, -5, 15, 5}},
            4},
        // It reaches the second batch of its texture but not the first, behind an overlap.
        LookBackCase{"stops_at_the_first_overlap",
                     {{0, -40, -10, -30, 0},
                      {1, -35, -5, -20, 5},
                      {0, -25, -10, -15, 0},
                      {2, 10, 10, 20, 20},
                      {0, -24, -2, -12, 8}},
                     4},
        // Cards join cards past the pictures and badges of earlier items: three calls.
        LookBackCase{"a_row_of_items", ItemRow(8), 3},
        LookBackCase{"scattered_a", Scattered(80, 1), -1},
        LookBackCase{"scattered_b", Scattered(80, 7), -1},
        LookBackCase{"scattered_c", Scattered(200, 42), -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, AClipCutsItsQuadsWithoutBreakingTheBatch) {
    AddCamera();
    auto tex = SolidTexture(4, 4, kRed);
    auto green = SolidTexture(4, 4, kGreen);
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4], clip[4], rotated[4];
        Corners(q, 0, 0, 10, 10);
        Corners(clip, -5, -5, 5, 5);
        ctx.DrawQuad(tex.get(), q, kFullUv, Color::white);
        ctx.PushClip(clip);
        Corners(q, -20, -20, 20, 20);
        ctx.DrawQuad(tex.get(), q, kFullUv, Color::white);
        Corners(q, 30, 30, 40, 40);  // wholly outside the clip: not drawn at all
        ctx.DrawQuad(tex.get(), q, kFullUv, Color::white);
        ctx.PopClip();
        // A turned quad across a clip edge keeps its texture mapping where it is cut.
        Corners(clip, 20, -40, 60, -15);
        ctx.PushClip(clip);
        const Vec3 diamond[4] = {{40, -30, 0}, {50, -20, 0}, {40, -10, 0}, {30, -20, 0}};
        for (int i = 0; i < 4; ++i) rotated[i] = diamond[i];
        ctx.DrawQuad(green.get(), rotated, kFullUv, Color::white);
        ctx.PopClip();
    });
    auto frame = Frame();
    EXPECT_EQ(renderer->stats().geometryCalls, 2) << "one call per texture run, clips included";
    EXPECT_TRUE(Near(At(*frame, 0, 0), kRed));
    EXPECT_TRUE(Near(At(*frame, -4, 4), kRed)) << "inside the clip";
    EXPECT_TRUE(Near(At(*frame, -6, 0), kBlack)) << "cut at the clip";
    EXPECT_TRUE(Near(At(*frame, 0, -6), kBlack));
    EXPECT_TRUE(Near(At(*frame, 8, 8), kRed)) << "the unclipped quad before it";
    EXPECT_TRUE(Near(At(*frame, 35, 35), kBlack));
    EXPECT_TRUE(Near(At(*frame, 40, -20), kGreen));
    EXPECT_TRUE(Near(At(*frame, 40, -17), kGreen));
    EXPECT_TRUE(Near(At(*frame, 40, -13), kBlack)) << "the diamond's tip above the clip";
}

}  // namespace

namespace {

TEST_F(RenderFixture, TiledWithABorderKeepsCornersAndRepeatsTheMiddle) {
    AddCamera();
    // 8 x 8: a 2-pixel red frame, the middle 4 x 4 split green (left) and blue (right).
    auto t = SolidTexture(8, 8, kRed);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) t->SetPixel32(x, y, x < 4 ? kGreen : kBlue);
    t->Apply();
    auto sprite = Sprite::Create(t, {0, 0, 8, 8}, {0.5f, 0.5f}, 1.0f, SpriteBorder{2, 2, 2, 2});
    AddPainter([&](RenderContext& ctx) {
        Vec3 q[4];
        Corners(q, -20, -20, 0, 0);  // 20 x 20: middle 16 x 16 holds four 4-pixel repeats
        ctx.DrawSpriteTiled(*sprite, q, Color::white, 1.0f);
    });
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -19, -10), kRed)) << "left border";
    EXPECT_TRUE(Near(At(*frame, -1, -10), kRed)) << "right border";
    EXPECT_TRUE(Near(At(*frame, -10, -19), kRed)) << "bottom border";
    // Middle columns start at x = -18: green -18..-16, blue -16..-14, green -14..-12...
    EXPECT_TRUE(Near(At(*frame, -17, -10), kGreen));
    EXPECT_TRUE(Near(At(*frame, -15, -10), kBlue));
    EXPECT_TRUE(Near(At(*frame, -13, -10), kGreen));
    EXPECT_TRUE(Near(At(*frame, -3, -10), kBlue));
}

}  // namespace

// Tiling sums can land a coordinate a hair outside 0..1; the quads must still draw.
TEST_F(RenderFixture, TiledDrawsAtAnyTileScale) {
    AddCamera();
    auto sprite = Sprite::Create(QuadrantTexture(12, 12), {0, 0, 12, 12}, {0.5f, 0.5f}, 1.0f);
    for (float unitsPerPixel : {1.0f, 0.5f, 1.0f / 3.0f, 0.4f, 0.25f}) {
        Painter* painter = AddPainter([&](RenderContext& ctx) {
            Vec3 q[4];
            Corners(q, -40, -40, 30, 0);  // 70 x 40: many tiles, the last ones cut
            ctx.DrawSpriteTiled(*sprite, q, Color::white, unitsPerPixel);
        });
        auto frame = Frame();
        Destroy(painter->sceneObject());
        // The first tile's lower-left quarter is red whatever the tile size.
        EXPECT_TRUE(Near(At(*frame, -40, -40), kRed)) << unitsPerPixel;
        EXPECT_FALSE(Near(At(*frame, 29, -1), kBlack)) << unitsPerPixel << ": the last tile";
    }
}
