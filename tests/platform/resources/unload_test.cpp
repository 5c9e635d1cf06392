// Unload unused assets: the cache lets go of what nobody else holds, so memory does not grow.
#include "catalogue_fixture.h"
#include "platform/resources/image_data.h"
#include "test_sprite.h"

using engine::DataAsset;
using engine::ImageData;
using engine::TextAsset;

namespace testres {
namespace {

// Loads text, image, sprite and data assets through one catalogue, drops references to some of
// them, and runs the unload pass. What the cache let go is read from weak pointers and from
// loadedCount. A Holder pulls a sprite in through the same catalogue while it is being read, so
// its tests cover an asset that is held only by another asset. The pass is started either through
// the app, followed by a step, or directly on the catalogue.
class Holder : public DataAsset {
public:
    std::shared_ptr<TestSprite> sprite;
    bool Read(const nlohmann::ordered_json& json, engine::ResourceCatalogue& catalogue) override {
        // The sprite becomes a cache entry of its own, so one loaded holder counts as two assets.
        sprite = catalogue.Load<TestSprite>(json["sprite"].get<std::string>());
        return sprite != nullptr;
    }
};

class UnloadTest : public CatalogueTest {
protected:
    UnloadTest() {
        catalogue->RegisterLoader<TestSprite>(std::make_unique<TestSpriteLoader>());
        catalogue->RegisterDataAsset<Holder>("Holder");
        folder.Write("kept.txt", "k");
        folder.Write("dropped.txt", "d");
        folder.WritePng("pic.png", 8, 8, Solid(8, 8, 1, 2, 3, 4));
        folder.Write("holder.asset.json", R"({"type": "Holder", "sprite": "pic"})");
    }
};

TEST_F(UnloadTest, FreesWhatNobodyHoldsAndKeepsWhatIsHeld) {
    auto kept = catalogue->Load<TextAsset>("kept");
    // The shared pointer returned by Load dies with this statement, so from here only the cache
    // keeps the text alive.
    std::weak_ptr<TextAsset> dropped = catalogue->Load<TextAsset>("dropped");
    std::weak_ptr<ImageData> image = catalogue->Load<ImageData>("pic");
    ASSERT_FALSE(dropped.expired());
    EXPECT_EQ(catalogue->loadedCount(), 3u);

    auto done = app.UnloadUnusedAssets();
    app.Step();
    EXPECT_TRUE(done->isDone());
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(image.expired());
    EXPECT_EQ(catalogue->loadedCount(), 1u);
    EXPECT_EQ(catalogue->Load<TextAsset>("kept"), kept);

    // A freed path loads again, as a new object.
    auto again = catalogue->Load<TextAsset>("dropped");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), "d");
}

TEST_F(UnloadTest, WhatOnlyFreedAssetsHeldGoesInTheSamePass) {
    std::weak_ptr<Holder> holder = catalogue->Load<Holder>("holder");
    ASSERT_FALSE(holder.expired());
    std::weak_ptr<TestSprite> sprite = holder.lock()->sprite;
    catalogue->OnUnloadUnusedAssets();
    // Until the pass, the holder and the cache both own the sprite. Freeing the holder is what
    // makes the sprite unused, so one look at each entry could miss it, depending on the order.
    EXPECT_TRUE(holder.expired());
    EXPECT_TRUE(sprite.expired());
    EXPECT_EQ(catalogue->loadedCount(), 0u);
}

TEST_F(UnloadTest, SpriteHeldThroughADataAssetStays) {
    auto holder = catalogue->Load<Holder>("holder");
    catalogue->OnUnloadUnusedAssets();
    EXPECT_EQ(catalogue->Load<TestSprite>("pic"), holder->sprite);
    EXPECT_EQ(catalogue->loadedCount(), 2u);
}

TEST_F(UnloadTest, RepeatedLoadAndUnloadDoesNotGrowTheCache) {
    for (int round = 0; round < 20; ++round) {
        auto request = catalogue->LoadAsync<Holder>("holder");
        catalogue->WaitForDecodes();
        app.Step();
        ASSERT_TRUE(request->Get<Holder>()) << round;
        // Drop the request before the pass, so that nothing outside the cache can still refer to
        // the holder.
        request.reset();
        catalogue->OnUnloadUnusedAssets();
        EXPECT_EQ(catalogue->loadedCount(), 0u) << round;
    }
}

}  // namespace
}  // namespace testres
