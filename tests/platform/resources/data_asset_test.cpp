// Game data assets: registered by type name, read on the main thread, naming sprites by path.
#include "catalogue_fixture.h"
#include "test_sprite.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

using engine::DataAsset;
using engine::ResourceCatalogue;

namespace testres {
namespace {

// The strict kind of asset: Read answers false without its icon, so one missing sprite refuses the
// whole badge. Album below takes the other choice and keeps its gaps.
class Badge : public DataAsset {
public:
    std::string title;
    int count = 0;
    std::shared_ptr<TestSprite> icon;

    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue& catalogue) override {
        // value() falls back only when the member is absent; a member of the wrong type still
        // throws, as at() with get does in Strict.
        title = json.value("title", "");
        count = json.value("count", 0);
        // The sprite comes from the same catalogue that is reading the badge, which is why the
        // test below can compare the icon with a direct load by pointer.
        icon = catalogue.Load<TestSprite>(json.value("icon", ""));
        return icon != nullptr;
    }
};

// Reads nothing and cannot fail, so a refusal that involves it is about the class asked for, not
// about the data.
class Town : public DataAsset {
public:
    bool Read(const nlohmann::ordered_json&, ResourceCatalogue&) override { return true; }
};

// Names another data asset: a loop in the data must not loop the loader.
class Chain : public DataAsset {
public:
    // Null when the data names no next, and also when the nested load answers null, as it does
    // where a loop is cut.
    std::shared_ptr<Chain> next;
    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue& catalogue) override {
        // This load runs inside the Read of the asset that names it, so a loop comes back to a
        // path whose own Read has not returned yet. The result is not checked: a cut link leaves
        // the asset usable with a null next.
        if (json.contains("next")) next = catalogue.Load<Chain>(json["next"].get<std::string>());
        return true;
    }
};

// Covers both ways a Read can fail: by throwing, and by answering false for a value that parses
// but is out of range.
class Strict : public DataAsset {
public:
    int level = 0;
    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue&) override {
        level = json.at("level").get<int>();  // throws on a missing or non-number member
        // Level 0 is a proper number and gets past the line above, so only this answer refuses it.
        return level > 0;
    }
};

// A set of pictures, any of which may be missing, as the game's resource sets are.
class Album : public DataAsset {
public:
    // One entry for each path in the data, in the same order, null where the load failed, so an
    // index here matches the index in the JSON.
    std::vector<std::shared_ptr<TestSprite>> pictures;
    bool Read(const nlohmann::ordered_json& json, ResourceCatalogue& catalogue) override {
        for (const auto& path : json.at("pictures")) {
            // The result is kept even when null. Skipping it would shift the later pictures, and
            // the tests look them up by index.
            pictures.push_back(catalogue.Load<TestSprite>(path.get<std::string>()));
        }
        return true;
    }
};

// The test sprite loader, noting which threads decode.
class ThreadNotingLoader : public TestSpriteLoader {
public:
    // The list is shared because the catalogue takes ownership of the loader; the test keeps its
    // own pointer to read the ids afterwards.
    explicit ThreadNotingLoader(std::shared_ptr<std::vector<std::thread::id>> threads)
        : threads_(std::move(threads)) {}
    engine::DecodeResult Decode(const engine::AssetFiles& files) const override {
        {
            // Decode may run on the worker while the main thread decodes too, so the push is
            // locked. The inner block ends the lock before the real decoding, which therefore does
            // not run under it.
            std::lock_guard lock(mutex_);
            threads_->push_back(std::this_thread::get_id());
        }
        return TestSpriteLoader::Decode(files);
    }

private:
    // Mutable because Decode is const. It guards the pushes only; the tests read the list without
    // it, once the request is done.
    mutable std::mutex mutex_;
    std::shared_ptr<std::vector<std::thread::id>> threads_;
};

class DataAssetTest : public CatalogueTest {
protected:
    // Types must be registered before a load can find them by the "type" in the data. The star's
    // pivot and ppu differ from the defaults, so a settings file that was ignored would show.
    DataAssetTest() {
        catalogue->RegisterLoader<TestSprite>(std::make_unique<TestSpriteLoader>());
        catalogue->RegisterDataAsset<Badge>("Badge");
        catalogue->RegisterDataAsset<Town>("Town");
        catalogue->RegisterDataAsset<Chain>("Chain");
        catalogue->RegisterDataAsset<Strict>("Strict");
        catalogue->RegisterDataAsset<Album>("Album");
        folder.WritePng("ui/star.png", 4, 2, Solid(4, 2, 255, 210, 60, 255));
        folder.Write("ui/star.sprite.json", R"({"pivot": [0.5, 0], "ppu": 50})");
        folder.Write("badges/gold.asset.json",
                     R"({"type": "Badge", "title": "Gold", "count": 3, "icon": "ui/star"})");
    }

    // Steps the game until the album's asynchronous load is done (its pictures come from the
    // decode worker); none when it is not done within twenty frames.
    std::shared_ptr<Album> FinishAlbum(const std::shared_ptr<engine::ResourceRequest>& request) {
        // A turn first lets the worker finish what it has, then steps one frame so the main thread
        // can take the results. The bound makes a stuck load fail the test instead of hanging it.
        for (int i = 0; i < 20 && !request->isDone(); ++i) {
            catalogue->WaitForDecodes();
            app.Step();
        }
        return request->isDone() ? request->Get<Album>() : nullptr;
    }
};

TEST_F(DataAssetTest, RegisteredTypeReadsItsFieldsAndResolvesSprites) {
    auto badge = catalogue->Load<Badge>("badges/gold");
    // On failure the first log line is printed, since a null result alone does not say why the
    // load was refused.
    ASSERT_TRUE(badge) << (log->lines().empty() ? "" : log->lines()[0].text);
    EXPECT_EQ(badge->title, "Gold");
    EXPECT_EQ(badge->count, 3);
    EXPECT_EQ(badge->name(), "gold");
    EXPECT_EQ(badge->typeName(), "Badge");
    ASSERT_TRUE(badge->icon);
    EXPECT_EQ(badge->icon->name(), "star");
    EXPECT_EQ(badge->icon->image.width, 4);
    // The file gives a pivot of [0.5, 0] and a ppu of 50; the defaults would be 0.5 and 100 here.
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
    // One step is enough to finish the badge together with its icon.
    app.Step();
    ASSERT_TRUE(request->isDone());
    auto badge = request->Get<Badge>();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->icon);
}

TEST_F(DataAssetTest, AsyncSetDecodesItsPicturesOnTheWorkerAndFinishesThemOverFrames) {
    auto threads = std::make_shared<std::vector<std::thread::id>>();
    // Takes the place of the loader registered by the fixture; the count of decodes at the end
    // depends on it.
    catalogue->RegisterLoader<TestSprite>(std::make_unique<ThreadNotingLoader>(threads));
    // Turns on decoding ahead for the sprites that data assets name, the behaviour under test
    // here.
    catalogue->PrefetchForDataAssets<TestSprite>();
    constexpr int kPictures = 5, kSide = 8;
    // An 8x8 RGBA picture is 8 * 8 * 4 = 256 bytes, so the budget is used up by a single one.
    catalogue->SetFinishBudget(kSide * kSide * 4);  // one picture a frame
    std::string list;
    for (int i = 0; i < kPictures; ++i) {
        // Red is i * 40, so 0, 40, 80, 120 and 160: all fit in a byte and tell the pictures apart
        // when the order is checked.
        folder.WritePng("album/p" + std::to_string(i) + ".png", kSide, kSide,
                        Solid(kSide, kSide, std::uint8_t(i * 40), 0, 0, 255));
        list += "\"album/p" + std::to_string(i) + "\", ";
    }
    // A valid signature and size but no pixel data, so this file gets as far as the decoder and
    // fails there, unlike the text file, which has no PNG to offer.
    folder.WriteBytes("album/cut.png", PngHeaderOnly(kSide, kSide));
    folder.Write("album/words.txt", "not a picture");
    // Each entry in the list ends with a comma and a space, so the two bad paths can follow
    // directly and the array stays valid JSON with seven entries.
    folder.Write("albums/holiday.asset.json",
                 R"({"type": "Album", "pictures": [)" + list + R"("album/cut", "album/words"]})");

    auto request = catalogue->LoadAsync<Album>("albums/holiday");
    catalogue->WaitForDecodes();
    EXPECT_EQ(catalogue->loadedCount(), 0u);  // nothing is made off the main thread
    int frames = 0;
    // The limit of 15 frames leaves room for the five pictures and ends the loop if the load never
    // finishes. The check inside allows n loaded assets after n frames, plus the album itself in
    // the frame that completes the request.
    while (!request->isDone() && frames < 3 * kPictures) {
        // At this point the test holds no picture itself, only the request, so the unfinished load
        // has to keep the finished ones alive.
        if (frames == 2) app.UnloadUnusedAssets();  // what is finished for the set stays
        app.Step();
        ++frames;
        // At most one picture a frame; the set itself comes with the last.
        EXPECT_LE(catalogue->loadedCount(), size_t(frames) + (request->isDone() ? 1 : 0))
            << "frame " << frames;
    }
    ASSERT_TRUE(request->isDone());
    // Five pictures at one a frame cannot be done in fewer than five frames; a smaller number
    // would mean the budget was ignored.
    EXPECT_GE(frames, kPictures);

    auto album = request->Get<Album>();
    ASSERT_TRUE(album);
    ASSERT_EQ(album->pictures.size(), size_t(kPictures + 2));
    for (int i = 0; i < kPictures; ++i) {
        ASSERT_TRUE(album->pictures[i]) << i;
        EXPECT_EQ(album->pictures[i]->image.pixels[0], i * 40) << i;
        EXPECT_EQ(catalogue->Load<TestSprite>("album/p" + std::to_string(i)), album->pictures[i]);
    }
    // The broken picture loses only itself, and says so once; the text is no picture at all.
    EXPECT_FALSE(album->pictures[kPictures]);
    // The path has a file behind it, but a .txt is not something the sprite loader can take, so
    // the entry is null.
    EXPECT_FALSE(album->pictures[kPictures + 1]);
    // Exactly one: the failed decode must not be reported again when the album's Read asks for the
    // same path.
    EXPECT_EQ(Errors({"'album/cut'", "cannot decode PNG"}), 1);
    EXPECT_EQ(Errors({"'album/words'", "asked for sprite"}), 1);
    // Every picture decoded once, none of them on the main thread.
    EXPECT_EQ(threads->size(), size_t(kPictures + 1));
    // The list holds six ids, five good pictures and the cut one; words.txt never reached Decode.
    // The main thread's id among them would mean that Read had decoded a picture again.
    for (auto id : *threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(DataAssetTest, APictureLoadedWhileItsSetDecodesIsTheOneTheSetGets) {
    catalogue->PrefetchForDataAssets<TestSprite>();
    constexpr int kSide = 4;
    for (int i = 0; i < 3; ++i) {
        folder.WritePng("album/p" + std::to_string(i) + ".png", kSide, kSide,
                        Solid(kSide, kSide, std::uint8_t(10 + i), 0, 0, 255));
    }
    folder.Write("albums/three.asset.json",
                 R"({"type": "Album", "pictures": ["album/p0", "album/p1", "album/p2"]})");
    // Asked for by the game while the worker may be decoding it for the set already.
    auto request = catalogue->LoadAsync<Album>("albums/three");
    // A direct load while the request is still open. Whether the worker or this call gets to p1
    // first is not fixed, and the checks below must hold either way.
    auto early = catalogue->Load<TestSprite>("album/p1");
    ASSERT_TRUE(early);
    auto album = FinishAlbum(request);
    ASSERT_TRUE(album) << "loaded within twenty frames";
    ASSERT_EQ(album->pictures.size(), 3u);
    EXPECT_EQ(album->pictures[1], early) << "one sprite for the path, not a second copy";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(album->pictures[i]) << i;
        // Red values 10, 11 and 12 show that the early load did not disturb the order of the set.
        EXPECT_EQ(album->pictures[i]->image.pixels[0], 10 + i) << i;
    }
    // Two requests meeting on one path is a normal case, so nothing may be logged for it.
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(DataAssetTest, ASetsPicturesOutsideTheFolderAreNeverDecoded) {
    auto threads = std::make_shared<std::vector<std::thread::id>>();
    catalogue->RegisterLoader<TestSprite>(std::make_unique<ThreadNotingLoader>(threads));
    catalogue->PrefetchForDataAssets<TestSprite>();
    folder.WritePng("album/in.png", 2, 2, Solid(2, 2, 7, 0, 0, 255));
    std::filesystem::create_directories(folder.outside());
    // A complete, decodable PNG, so a refusal can only come from where the file lies and not from
    // what is in it.
    const auto secret = PngBytes(2, 2, Solid(2, 2, 9, 9, 9, 255));
    std::ofstream(folder.outside() / "secret.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(secret.data()), std::streamsize(secret.size()));
    // The link's own path has nothing suspicious in it; only resolving it shows that the target is
    // outside. The "../outside/secret" entry in the data covers the other case, where the path
    // text already gives it away.
    folder.Symlink("album/linked.png", folder.outside() / "secret.png");
    folder.Write("albums/mixed.asset.json",
                 R"({"type": "Album", "pictures": ["album/in", "../outside/secret", )"
                 R"("album/linked"]})");
    auto request = catalogue->LoadAsync<Album>("albums/mixed");
    auto album = FinishAlbum(request);
    ASSERT_TRUE(album) << "loaded within twenty frames";
    ASSERT_EQ(album->pictures.size(), 3u);
    EXPECT_TRUE(album->pictures[0]);
    EXPECT_FALSE(album->pictures[1]);
    EXPECT_FALSE(album->pictures[2]);
    // The entries are null even if a refusal comes after decoding, so the count is what proves
    // that the outside file was refused before it reached the decoder.
    EXPECT_EQ(threads->size(), 1u) << "only the picture inside the folder was decoded";
    EXPECT_GE(Errors({"'../outside/secret'", "refused"}), 1);
    EXPECT_GE(Errors({"album/linked"}), 1);
}

TEST_F(DataAssetTest, SpriteWithoutSettingsTakesTheDefaults) {
    // No .sprite.json is written beside this picture, and that absence is not an error.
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
    // The picture itself is valid, which leaves the negative ppu as the only reason for the
    // bad_sprite case to fail.
    folder.WritePng("ui/broken.png", 2, 2, Solid(2, 2, 0, 0, 0, 0));
    folder.Write("ui/broken.sprite.json", R"({"ppu": -1})");
    folder.Write("strict_missing.asset.json", R"({"type": "Strict"})");
    folder.Write("strict_text.asset.json", R"({"type": "Strict", "level": "high"})");
    folder.Write("strict_zero.asset.json", R"({"type": "Strict", "level": 0})");
    folder.Write("number_type.asset.json", R"({"type": 7})");
    struct Case {
        // A closure, because each case asks for its own class and that is a template argument; the
        // double negation turns the pointer into a bool.
        std::function<bool()> load;
        // All of these must appear in one error line. The first is the quoted path and also labels
        // the case when it fails.
        std::vector<std::string_view> fragments;
    };
    // The unknown and number_type cases ask for the base class, so a class mismatch cannot be what
    // refuses them. The bad_sprite case looks for the sprite's own error rather than the badge's.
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
        // Without this an error left by an earlier case could satisfy a later one.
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
    // A refused load still has to complete, otherwise code waiting for isDone would wait forever.
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
    EXPECT_EQ(Errors({"asked for Town, found Badge"}), 1);
}

TEST_F(DataAssetTest, LoopingReferencesAreBrokenNotFollowed) {
    folder.Write("a.asset.json", R"({"type": "Chain", "next": "b"})");
    folder.Write("b.asset.json", R"({"type": "Chain", "next": "a"})");
    folder.Write("self.asset.json", R"({"type": "Chain", "next": "self"})");
    // Loading a reads b, which asks for a again while a is still being read; that inner load
    // answers null. So a->next is b, and b->next is null.
    auto a = catalogue->Load<Chain>("a");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->next);
    EXPECT_FALSE(a->next->next);
    EXPECT_EQ(Errors({"'a' refers to itself while it loads"}), 1);
    // The shortest loop: the asset names itself, so the cut falls on its own next.
    auto self = catalogue->Load<Chain>("self");
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->next);
}

}  // namespace
}  // namespace testres
