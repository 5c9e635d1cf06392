// Storage of released pictures kept for the next picture of the same size: reused only at that
// size, filled whole with the new picture before it is drawn, and given back within its limits.
#include "platform/render/texture_storage_pool.h"

#include <SDL2/SDL.h>

#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace texture_storage_pool_test {

std::shared_ptr<Texture2D> Filled(int w, int h, Color32 colour) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, colour);
    return t;
}

class KeptStorage : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera();
        shown = AddSprite(nullptr);
    }
    // The frame's centre pixel with `texture` drawn over the middle of the frame.
    Color32 CentreWith(const std::shared_ptr<Texture2D>& texture) {
        shown->sprite = Sprite::Create(
            texture, {0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f}, 1.0f);
        return At(*Frame(), 0, 0);
    }
    SDL_Texture* MadeStorage(int w, int h) {
        return SDL_CreateTexture(renderer->sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                 SDL_TEXTUREACCESS_STATIC, w, h);
    }
    SpriteRenderer* shown = nullptr;
};

TEST_F(KeptStorage, AReleasedPicturesStorageServesTheNextOfItsSizeWithTheNewPixels) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    auto first = Filled(40, 30, red);
    EXPECT_EQ(first->storageCostFor(*renderer), first->storageCost());
    EXPECT_EQ(CentreWith(first), red);
    SDL_Texture* storage = first->sdlTextureFor(*renderer);
    shown->sprite.reset();
    first.reset();  // released: its storage is kept
    EXPECT_EQ(renderer->keptStorage().count(), 1u);

    // Another size makes its own.
    auto other = Filled(40, 31, blue);
    EXPECT_EQ(other->storageCostFor(*renderer), other->storageCost());
    EXPECT_NE(other->sdlTextureFor(*renderer), storage);
    EXPECT_EQ(renderer->keptStorage().count(), 1u);

    // The same size costs the budget nothing, takes the storage and shows its own pixels,
    // also when sent in bands.
    auto next = Filled(40, 30, green);
    EXPECT_EQ(next->storageCostFor(*renderer), 0u);
    std::size_t sent = 0;
    EXPECT_FALSE(next->UploadPart(*renderer, next->rowsCost(10), true, sent));
    EXPECT_EQ(sent, next->rowsCost(10)) << "no storage cost";
    EXPECT_EQ(renderer->keptStorage().count(), 0u);
    EXPECT_EQ(CentreWith(next), green);
    EXPECT_EQ(next->sdlTextureFor(*renderer), storage);
    EXPECT_EQ(renderer->gpuTextureCount(), 2u) << "the kept storage is no GPU copy of its own";
}

TEST_F(KeptStorage, ThePoolKeepsWithinItsBytesAndItsIdleTime) {
    const std::size_t picture = 16 * 16 * 4;
    TextureStoragePool pool(3 * picture, 10.0);
    pool.Give(MadeStorage(16, 16), 16, 16, 0.0);
    pool.Give(MadeStorage(16, 16), 16, 16, 1.0);
    pool.Give(MadeStorage(8, 32), 8, 32, 2.0);
    EXPECT_EQ(pool.bytes(), 3 * picture);
    // Over the limit: what was kept longest goes.
    pool.Give(MadeStorage(8, 32), 8, 32, 3.0);
    EXPECT_EQ(pool.count(), 3u);
    EXPECT_EQ(pool.bytes(), 3 * picture);
    // Too big to keep at all: destroyed at once.
    pool.Give(MadeStorage(64, 64), 64, 64, 3.0);
    EXPECT_EQ(pool.count(), 3u);
    EXPECT_FALSE(pool.Has(64, 64));

    // Kept past the idle time: the 16 x 16 from 1.0 goes, the two from 2.0 and 3.0 stay.
    pool.Trim(11.5);
    EXPECT_FALSE(pool.Has(16, 16));
    EXPECT_EQ(pool.count(), 2u);
    EXPECT_EQ(pool.Take(16, 16), nullptr);
    SDL_Texture* taken = pool.Take(8, 32);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(pool.bytes(), picture);
    SDL_DestroyTexture(taken);
    pool.Clear();
    EXPECT_EQ(pool.count(), 0u);
    EXPECT_EQ(pool.bytes(), 0u);
}

}  // namespace texture_storage_pool_test
