// Sync loads: kinds, names, the cache, wrong kinds and broken files.
#include "catalogue_fixture.h"
#include "platform/resources/image_data.h"

using engine::ImageData;
using engine::TextAsset;

namespace testres {
namespace {

// Exercises synchronous loading through the catalogue: a path without extension plus an asset type
// picks a file, a loader decodes it, and the answer is cached per path and type. Each test writes
// its files before asking, because even a miss is remembered. Absent files answer null silently,
// while files of another kind or with broken contents answer null with an error in the captured
// log. The last tests cover which catalogue is current and a folder that does not exist.
TEST_F(CatalogueTest, LoadsTextAndImagesByPathWithoutExtension) {
    folder.Write("texts/hello.txt", "hi there");
    folder.Write("tables/items.json", R"({"a": 1})");
    // Two RGBA pixels make 2 * 1 * 4 = 8 bytes. The low alphas, 4 and 8, mean that premultiplying
    // the colours would change them and fail the exact comparison below.
    folder.WritePng("ui/dot.png", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});

    auto hello = catalogue->Load<TextAsset>("texts/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text(), "hi there");
    EXPECT_EQ(hello->bytes().size(), 8u);
    EXPECT_EQ(hello->name(), "hello");
    EXPECT_EQ(hello->path(), "texts/hello");

    auto table = catalogue->Load<TextAsset>("tables/items");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), R"({"a": 1})");

    auto dot = catalogue->Load<ImageData>("ui/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width(), 2);
    EXPECT_EQ(dot->height(), 1);
    EXPECT_EQ(dot->pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(dot->name(), "dot");
    EXPECT_EQ(Errors({}), 0);
}

TEST_F(CatalogueTest, TxtIsPreferredOverJson) {
    folder.Write("both.txt", "plain");
    folder.Write("both.json", "[1]");
    auto text = catalogue->Load<TextAsset>("both");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "plain");
}

TEST_F(CatalogueTest, CacheAsksTheLoaderOncePerPathMissingOnesIncluded) {
    // Swaps the loader before the first load, so that the counter sees each decode.
    auto decodes = CountTextDecodes();
    folder.Write("a.txt", "A");

    auto first = catalogue->Load<TextAsset>("a");
    auto second = catalogue->Load<TextAsset>("a");
    ASSERT_TRUE(first);
    // Compares the pointers, not the contents: both asks must share one object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(*decodes, 1);

    EXPECT_FALSE(catalogue->Load<TextAsset>("later"));
    // The folder is packaged and read-only in play: a miss stays a miss without a second look.
    folder.Write("later.txt", "too late");
    EXPECT_FALSE(catalogue->Load<TextAsset>("later"));
    // Still 1: with no file found for the first ask, there was nothing to decode, and the second
    // was answered from the remembered miss.
    EXPECT_EQ(*decodes, 1);
    EXPECT_EQ(Errors({}), 0);  // missing is an answer, not an error
}

TEST_F(CatalogueTest, CacheIsPerKindSoOneFileCanServeTwoKinds) {
    folder.WritePng("pic.png", 1, 1, {9, 9, 9, 9});
    auto image = catalogue->Load<ImageData>("pic");
    EXPECT_TRUE(image);
    // Asked as text, the same path is a different question with its own answer.
    EXPECT_FALSE(catalogue->Load<TextAsset>("pic"));
    // The same pointer again, so the failed text ask has not displaced the cached image.
    EXPECT_EQ(catalogue->Load<ImageData>("pic"), image);
}

TEST_F(CatalogueTest, WrongKindIsAClearError) {
    folder.WritePng("only_png.png", 1, 1, {0, 0, 0, 255});
    folder.Write("only_text.txt", "t");
    // This name also ends in .json, which text loads accept, so the longer extension has to win
    // for it to be reported as a data asset.
    folder.Write("only_data.asset.json", R"({"type": "Thing"})");
    struct Case {
        // Deferred, so each load runs after its own log Clear. The !! in the lambdas is needed
        // because a shared pointer does not convert to bool implicitly on return.
        std::function<bool()> load;
        std::vector<std::string_view> fragments;
    };
    const Case cases[] = {
        {[&] { return !!catalogue->Load<TextAsset>("only_png"); },
         {"'only_png'", "asked for text asset", "found image only_png.png"}},
        {[&] { return !!catalogue->Load<ImageData>("only_text"); },
         {"'only_text'", "asked for image", "found text asset only_text.txt"}},
        {[&] { return !!catalogue->Load<TextAsset>("only_data"); },
         {"'only_data'", "asked for text asset", "found data asset only_data.asset.json"}},
        {[&] { return !!catalogue->Load<engine::DataAsset>("only_text"); },
         {"'only_text'", "asked for data asset", "found text asset"}},
    };
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_FALSE(c.load()) << c.fragments[0];
        // Counts lines of every level, so an additional warning would fail too. It is an ASSERT
        // because the checks below index the first line.
        ASSERT_EQ(log->lines().size(), 1u) << c.fragments[0];
        EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Error);
        for (auto f : c.fragments) {
            EXPECT_NE(log->lines()[0].text.find(f), std::string::npos)
                << f << " in " << log->lines()[0].text;
        }
    }
}

TEST_F(CatalogueTest, BrokenFilesAnswerNullWithAnErrorAndAreNotRetried) {
    auto png = PngBytes(8, 8, Solid(8, 8, 200, 100, 50, 255));
    auto truncated = png;
    // Losing 20 bytes takes the 12-byte closing chunk and the end of the one before it, but leaves
    // the signature intact. The file therefore fails while decoding rather than as "not a PNG".
    truncated.resize(png.size() - 20);
    folder.WriteBytes("truncated.png", truncated);
    folder.Write("not_png.png", "GIF89a this is no PNG at all, not even close");
    // There is no pixel data behind this header, so the size error has to come from the claimed
    // dimensions; at four bytes a pixel they would need 324,000,000 bytes.
    folder.WriteBytes("giant.png", PngHeaderOnly(9000, 9000));
    // An empty file is still a file: it must give an error, unlike a missing one, which is silent.
    folder.WriteBytes("empty.png", {});
    folder.Write("bad.json", "{\"a\": [1, 2");
    folder.Write("bad_data.asset.json", "{\"type\": \"Thing\",");
    folder.Write("untyped.asset.json", R"({"name": "x"})");
    folder.Write("array.asset.json", R"([1, 2])");
    // A folder whose name matches the text extension, so the lookup finds an entry that cannot be
    // read as a file.
    std::filesystem::create_directories(folder.path() / "folder.txt");

    struct Case {
        std::function<bool()> load;
        std::string_view fragment;
    };
    const Case cases[] = {
        {[&] { return !!catalogue->Load<ImageData>("truncated"); }, "cannot decode PNG"},
        {[&] { return !!catalogue->Load<ImageData>("not_png"); }, "not a PNG"},
        {[&] { return !!catalogue->Load<ImageData>("giant"); }, "9000x9000 is larger than"},
        {[&] { return !!catalogue->Load<ImageData>("empty"); }, "not a PNG"},
        {[&] { return !!catalogue->Load<TextAsset>("bad"); }, "JSON does not parse"},
        {[&] { return !!catalogue->Load<engine::DataAsset>("bad_data"); }, "JSON does not parse"},
        {[&] { return !!catalogue->Load<engine::DataAsset>("untyped"); }, "no \"type\""},
        {[&] { return !!catalogue->Load<engine::DataAsset>("array"); }, "not a JSON object"},
        {[&] { return !!catalogue->Load<TextAsset>("folder"); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_FALSE(c.load()) << c.fragment;
        EXPECT_EQ(Errors({c.fragment}), 1) << c.fragment;
        // A second ask answers from the cache and says why again.
        EXPECT_FALSE(c.load()) << c.fragment;
        // The log is not cleared between the two asks, so the count goes from 1 to 2.
        EXPECT_EQ(Errors({c.fragment}), 2) << c.fragment;
    }
    // Failures are remembered but do not count as loaded.
    EXPECT_EQ(catalogue->loadedCount(), 0u);
}

TEST_F(CatalogueTest, BrokenJsonDecodesOnce) {
    auto decodes = CountTextDecodes();
    folder.Write("bad.json", "{");
    EXPECT_FALSE(catalogue->Load<TextAsset>("bad"));
    EXPECT_FALSE(catalogue->Load<TextAsset>("bad"));
    // The repeated error tested above must come from a stored message, not from decoding the file
    // again.
    EXPECT_EQ(*decodes, 1);
}

TEST_F(CatalogueTest, ExistsLooksAtEveryKind) {
    folder.Write("t.txt", "x");
    folder.WritePng("p.png", 1, 1, {0, 0, 0, 0});
    folder.Write("d.asset.json", R"({"type": "X"})");
    folder.Write("s.sprite.json", "{}");  // a companion alone is no resource
    EXPECT_TRUE(catalogue->Exists("t"));
    EXPECT_TRUE(catalogue->Exists("p"));
    EXPECT_TRUE(catalogue->Exists("d"));
    EXPECT_FALSE(catalogue->Exists("s"));
    EXPECT_FALSE(catalogue->Exists("nothing"));
    EXPECT_FALSE(catalogue->Exists("t.txt"));  // paths carry no extension
}

TEST_F(CatalogueTest, CurrentIsTheAppsCatalogue) {
    EXPECT_EQ(engine::ResourceCatalogue::Current(), catalogue);
    // Constructing a second App makes it the current one, and it has no catalogue, so the answer
    // turns null although the fixture's catalogue still exists.
    engine::App other;
    EXPECT_EQ(engine::ResourceCatalogue::Current(), nullptr);
}

TEST(ResourceCatalogueFolder, MissingFolderWarnsAndAnswersMissing) {
    engine::App app;
    auto log = std::make_shared<engine::CaptureSink>();
    app.log().SetEnabled(false);
    // The sink has to be attached before the catalogue is built, since the warning comes from its
    // constructor.
    app.log().AddSink(log, true);
    engine::ResourceCatalogue catalogue(std::filesystem::path(::testing::TempDir()) /
                                        "tavo_no_such_folder" / "resources");
    // Checked before any load, so the single line can only come from construction.
    EXPECT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Warning);
    EXPECT_FALSE(catalogue.Load<TextAsset>("a"));
    EXPECT_FALSE(catalogue.Exists("a"));
}

}  // namespace
}  // namespace testres
