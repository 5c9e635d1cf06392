// A texture's GPU copy sent a band of rows at a time (big pictures over several frames): the
// same pixels as one upload, never drawn half sent, nothing left behind when it stops midway.
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace texture_bands_test {

constexpr int kW = 60, kH = 45;

// Every texel different from its neighbours, so a row sent to the wrong place shows.
std::shared_ptr<Texture2D> Pattern(std::uint8_t salt = 0) {
    auto t = std::make_shared<Texture2D>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            t->SetPixel32(x, y,
                          Color32{std::uint8_t(x * 4), std::uint8_t(y * 5 + salt),
                                  std::uint8_t((x * 7 + y * 3) & 255), 255});
        }
    }
    t->SetFilterMode(FilterMode::Point);
    return t;
}

// What making the storage and sending `rows` rows cost, for a picture of the pattern's size.
std::size_t StorageCost() {
    return Pattern()->storageCost();
}
std::size_t RowsCost(int rows) {
    return Pattern()->rowsCost(rows);
}

// Calls UploadPart with `budget`, as the first upload of a frame each time, until it answers
// true; how many calls that took.
int SendInBands(Renderer& renderer, const Texture2D& texture, std::size_t budget,
                std::size_t& sent) {
    int calls = 0;
    while (calls < 10 * kH) {
        ++calls;
        if (texture.UploadPart(renderer, budget, true, sent)) return calls;
    }
    ADD_FAILURE() << "the upload never completed";
    return calls;
}

class TextureBands : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera();
        // One texel a pixel: texel (x, y) lands on frame pixel (20 + x, 30 + y).
        shown = AddSprite(nullptr, {-30, -20, 0});
    }
    std::shared_ptr<Texture2D> Drawn(const std::shared_ptr<Texture2D>& texture) {
        shown->sprite = Sprite::Create(texture, {0, 0, float(kW), float(kH)}, {0, 0}, 1.0f);
        return Frame();
    }
    // The frame shows `expected`'s pixels where the picture lies.
    static void ExpectShows(const Texture2D& frame, const std::vector<Color32>& expected) {
        int wrong = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (!Near(frame.GetPixel32(20 + x, 30 + y), expected[size_t(y) * kW + x])) {
                    if (++wrong <= 3) ADD_FAILURE() << "texel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    SpriteRenderer* shown = nullptr;
};

TEST_F(TextureBands, BandsSendTheSamePixelsAsOneUpload) {
    auto whole = Pattern();
    ASSERT_NE(whole->sdlTextureFor(*renderer), nullptr);
    const auto wholeFrame = Drawn(whole);
    ExpectShows(*wholeFrame, whole->pixels32());

    const std::size_t storage = StorageCost();
    struct Case {
        std::size_t budget;
        int calls;  // parts it takes: the storage, then bands
    };
    const Case cases[] = {
        {1, 1 + kH},                         // less than a row: a row each time
        {RowsCost(7), 1 + 7},                // 7 rows, the last band 3
        {RowsCost(9) + 17, 1 + 5},           // a part row does not go
        {storage + RowsCost(kH) - 1, 2},     // all but the last row at once
        {storage + RowsCost(kH), 1},         // exactly the whole picture
        {10 * (storage + RowsCost(kH)), 1},  // more than it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        renderer->keptStorage().Clear();  // each case makes its storage
        auto banded = Pattern();
        std::size_t sent = 0;
        EXPECT_EQ(SendInBands(*renderer, *banded, c.budget, sent), c.calls);
        EXPECT_EQ(sent, storage + RowsCost(kH));
        const auto frame = Drawn(banded);
        EXPECT_EQ(frame->pixels32(), wholeFrame->pixels32());
        // Complete: asking again sends nothing.
        std::size_t again = 0;
        EXPECT_TRUE(banded->UploadPart(*renderer, 1, true, again));
        EXPECT_EQ(again, 0u);
    }

    // Not the first upload of its frame: a part that does not fit waits, the storage included.
    renderer->keptStorage().Clear();
    auto waiting = Pattern();
    std::size_t sent = 0;
    EXPECT_FALSE(waiting->UploadPart(*renderer, storage - 1, false, sent));
    EXPECT_EQ(sent, 0u);
    EXPECT_FALSE(waiting->UploadPart(*renderer, storage, false, sent));
    EXPECT_EQ(sent, storage) << "the storage, and no row";
    EXPECT_FALSE(waiting->UploadPart(*renderer, RowsCost(1) - 1, false, sent));
    EXPECT_EQ(sent, storage);
}

TEST_F(TextureBands, APictureIsNeverDrawnHalfSent) {
    auto texture = Pattern();
    std::size_t sent = 0;
    ASSERT_FALSE(texture->UploadPart(*renderer, StorageCost() + RowsCost(10), true, sent));
    EXPECT_EQ(sent, StorageCost() + RowsCost(10));
    // A draw now finds the rest sent first.
    ExpectShows(*Drawn(texture), texture->pixels32());
    std::size_t more = 0;
    EXPECT_TRUE(texture->UploadPart(*renderer, 1, true, more));
    EXPECT_EQ(more, 0u);

    // Pixels changed midway: the rows already sent show old pixels, so the bands start again
    // (on the storage already made).
    auto changed = Pattern();
    sent = 0;
    ASSERT_FALSE(changed->UploadPart(*renderer, StorageCost() + RowsCost(20), true, sent));
    changed->SetPixels32(Pattern(100)->pixels32());
    changed->Apply();
    sent = 0;
    EXPECT_EQ(SendInBands(*renderer, *changed, RowsCost(20), sent), 3);
    EXPECT_EQ(sent, RowsCost(kH));
    ExpectShows(*Drawn(changed), Pattern(100)->pixels32());
}

TEST_F(TextureBands, ALoadedPictureKeepsItsPixelsUntilItsLastBand) {
    auto whole = Pattern();
    whole->SetPixel32(3, 40, Color32{1, 2, 3, 60});
    const auto wholeFrame = Drawn(whole);

    auto texture = Pattern();
    texture->SetPixel32(3, 40, Color32{1, 2, 3, 60});
    texture->SetReadable(false);  // as the loaders make them
    texture->PrepareAlphaMask();
    std::size_t sent = 0;
    ASSERT_FALSE(texture->UploadPart(*renderer, StorageCost() + RowsCost(30), true, sent));
    EXPECT_TRUE(texture->holdsPixels()) << "the rest of the rows are still to send";
    ASSERT_TRUE(texture->UploadPart(*renderer, RowsCost(30), true, sent));
    EXPECT_FALSE(texture->holdsPixels()) << "freed with the last band";
    EXPECT_EQ(texture->GetAlpha(3, 40), 60);
    EXPECT_EQ(texture->GetAlpha(10, 10), 255);
    EXPECT_EQ(Drawn(texture)->pixels32(), wholeFrame->pixels32());
}

TEST_F(TextureBands, ATextureGoneOrReleasedMidwayLeavesNothingBehind) {
    const std::size_t before = renderer->gpuTextureCount();
    std::size_t sent = 0;
    {
        auto dropped = Pattern();
        ASSERT_FALSE(dropped->UploadPart(*renderer, StorageCost() + RowsCost(8), true, sent));
        EXPECT_EQ(renderer->gpuTextureCount(), before + 1) << "storage made with the first band";
    }
    EXPECT_EQ(renderer->gpuTextureCount(), before) << "its GPU copy went with it";

    // The GPU copy lost midway (the renderer going away, memory short): the bands start
    // again, from the first row, on new storage or on the storage kept from the old copy.
    for (const bool keptDropped : {true, false}) {
        SCOPED_TRACE(keptDropped ? "new storage" : "kept storage");
        renderer->keptStorage().Clear();
        const std::size_t held = renderer->gpuTextureCount();  // the last case's, still shown
        auto released = Pattern();
        sent = 0;
        ASSERT_FALSE(released->UploadPart(*renderer, StorageCost() + RowsCost(20), true, sent));
        released->ReleaseGpu();
        EXPECT_EQ(renderer->gpuTextureCount(), held);
        if (keptDropped) renderer->keptStorage().Clear();
        const std::size_t storage = keptDropped ? StorageCost() : 0;
        sent = 0;
        EXPECT_EQ(SendInBands(*renderer, *released, storage + RowsCost(20), sent),
                  keptDropped ? 2 : 3);
        EXPECT_EQ(sent, storage + RowsCost(kH)) << "every row again";
        ExpectShows(*Drawn(released), released->pixels32());
    }
}

}  // namespace texture_bands_test
