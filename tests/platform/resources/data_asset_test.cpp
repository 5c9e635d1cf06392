// Game data assets: registered by type name, read on the main thread, naming sprites by path.
#include "catalogue_fixture.h"
#include "test_sprite.h"

using engine::DataAsset;
using engine::ResourceCatalogue;

namespace testres {
namespace {

class Badge : public DataAsset {
public:
    std::string title;
    int count = 0;
    std::shared_ptr<TestSprite> icon;

    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue& catalogue) override {
        title = json.value("title", "");
        count = json.value("count", 0);
        icon = catalogue.Load<TestSprite>(json.value("icon", ""));
        return icon != nullptr;
    }
};

class Town : public DataAsset {
public:
    bool Read(const nlohmann::ordered_json&, ResourceCatalogue&) override { return true; }
};

// Names another data asset: a loop in the data must not loop the loader.
class Chain : public DataAsset {
public:
    std::shared_ptr<Chain> next;
    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue& catalogue) override {
        if (json.contains("next")) next = catalogue.Load<Chain>(json["next"].get<std::string>());
        return true;
    }
};

class Strict : public DataAsset {
public:
    int level = 0;
    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue&) override {
        level = json.at("level").get<int>();  // throws on a missing or non-number member
        return level > 0;
    }
};

class DataAssetTest : public CatalogueTest {
protected:
    DataAssetTest() {
        catalogue->RegisterLoader<TestSprite>(std::make_unique<TestSpriteLoader>());
        catalogue->RegisterDataAsset<Badge>("Badge");
        catalogue->RegisterDataAsset<Town>("Town");
        catalogue->RegisterDataAsset<Chain>("Chain");
        catalogue->RegisterDataAsset<Strict>("Strict");
        folder.WritePng("ui/star.png", 4, 2, Solid(4, 2, 255, 210, 60, 255));
        folder.Write("ui/star.sprite.json", R"({"pivot": [0.5, 0], "ppu": 50})");
        folder.Write("badges/gold.asset.json",
                     R"({"type": "Badge", "title": "Gold", "count": 3, "icon": "ui/star"})");
    }
};

TEST_F(DataAssetTest, RegisteredTypeReadsItsFieldsAndResolvesSprites) {
    auto badge = catalogue->Load<Badge>("badges/gold");
    ASSERT_TRUE(badge) << (log->lines().empty() ? "" : log->lines()[0].text);
    EXPECT_EQ(badge->title, "Gold");
    EXPECT_EQ(badge->count, 3);
    EXPECT_EQ(badge->name(), "gold");
    EXPECT_EQ(badge->typeName(), "Badge");
    ASSERT_TRUE(badge->icon);
    EXPECT_EQ(badge->icon->name(), "star");
    EXPECT_EQ(badge->icon->image.width, 4);
    EXPECT_FLOAT_EQ(badge->icon->settings.pivotY, 0.0f);
    EXPECT_FLOAT_EQ(badge->icon->settings.pixelsPerUnit, 50.0f);
    // The sprite is shared with anyone else who asks for it.
    EXPECT_EQ(catalogue->Load<TestSprite>("ui/star"), badge->icon);
    // Asked as the base class, the same cached object.
    EXPECT_EQ(catalogue->Load<DataAsset>("badges/gold"), badge);
}

TEST_F(DataAssetTest, LoadsAsyncWithSpritesFinishedOnTheMainThread) {
    auto request = catalogue->LoadAsync<Badge>("badges/gold");
    catalogue->WaitForDecodes();
    EXPECT_EQ(catalogue->loadedCount(), 0u);  // nothing is made off the main thread
    app.Step();
    ASSERT_TRUE(request->isDone());
    auto badge = request->Get<Badge>();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->icon);
}

TEST_F(DataAssetTest, SpriteWithoutSettingsTakesTheDefaults) {
    folder.WritePng("ui/plain.png", 2, 2, Solid(2, 2, 1, 1, 1, 1));
    auto sprite = catalogue->Load<TestSprite>("ui/plain");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->settings.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(sprite->settings.pixelsPerUnit, 100.0f);
}

TEST_F(DataAssetTest, DataThatCannotBeUsedAnswersNullWithAnError) {
    folder.Write("town.asset.json", R"({"type": "Town"})");
    folder.Write("unknown.asset.json", R"({"type": "Castle"})");
    folder.Write("no_icon.asset.json", R"({"type": "Badge", "icon": "ui/none"})");
    folder.Write("bad_sprite.asset.json", R"({"type": "Badge", "icon": "ui/broken"})");
    folder.WritePng("ui/broken.png", 2, 2, Solid(2, 2, 0, 0, 0, 0));
    folder.Write("ui/broken.sprite.json", R"({"ppu": -1})");
    folder.Write("strict_missing.asset.json", R"({"type": "Strict"})");
    folder.Write("strict_text.asset.json", R"({"type": "Strict", "level": "high"})");
    folder.Write("strict_zero.asset.json", R"({"type": "Strict", "level": 0})");
    folder.Write("number_type.asset.json", R"({"type": 7})");
    struct Case {
        std::function<bool()> load;
        std::vector<std::string_view> fragments;
    };
    const Case cases[] = {
        {[&] { return !!catalogue->Load<Badge>("town"); },
         {"'town'", "asked for Badge, found Town"}},
        {[&] { return !!catalogue->Load<Town>("badges/gold"); },
         {"'badges/gold'", "asked for Town, found Badge"}},
        {[&] { return !!catalogue->Load<DataAsset>("unknown"); },
         {"'unknown'", "no data asset type \"Castle\""}},
        {[&] { return !!catalogue->Load<Badge>("no_icon"); }, {"'no_icon'", "could not be read"}},
        {[&] { return !!catalogue->Load<Badge>("bad_sprite"); }, {"'ui/broken'", "ppu"}},
        {[&] { return !!catalogue->Load<Strict>("strict_missing"); },
         {"'strict_missing'", "Strict data could not be read", "level"}},
        {[&] { return !!catalogue->Load<Strict>("strict_text"); },
         {"'strict_text'", "could not be read"}},
        {[&] { return !!catalogue->Load<Strict>("strict_zero"); },
         {"'strict_zero'", "could not be read"}},
        {[&] { return !!catalogue->Load<DataAsset>("number_type"); },
         {"'number_type'", "no \"type\""}},
    };
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_FALSE(c.load()) << c.fragments[0];
        EXPECT_GE(Errors(c.fragments), 1)
            << c.fragments[0] << ": " << (log->lines().empty() ? "" : log->lines()[0].text);
    }
}

TEST_F(DataAssetTest, WrongClassAsyncCompletesWithNull) {
    auto request = catalogue->LoadAsync<Town>("badges/gold");
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
    EXPECT_EQ(Errors({"asked for Town, found Badge"}), 1);
}

TEST_F(DataAssetTest, LoopingReferencesAreBrokenNotFollowed) {
    folder.Write("a.asset.json", R"({"type": "Chain", "next": "b"})");
    folder.Write("b.asset.json", R"({"type": "Chain", "next": "a"})");
    folder.Write("self.asset.json", R"({"type": "Chain", "next": "self"})");
    auto a = catalogue->Load<Chain>("a");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->next);
    EXPECT_FALSE(a->next->next);
    EXPECT_EQ(Errors({"'a' refers to itself while it loads"}), 1);
    auto self = catalogue->Load<Chain>("self");
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->next);
}

}  // namespace
}  // namespace testres
