// Sprites and textures from the resource folder through the catalogue.
#include <filesystem>
#include <fstream>

#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Gives each test a resource folder on disk, a catalogue that reads from it and a sink that
// records the log. Tests write files first, then load them by a path without its extension.
class RenderLoaders : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("render_loader_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "ui");
        // The app owns the catalogue and the fixture keeps a plain pointer to it, valid as long as
        // the app is.
        catalogue = &app.Add<ResourceCatalogue>(std::make_unique<ResourceCatalogue>(folder));
        // The catalogue needs these loaders before a test asks it for a Sprite or a Texture2D.
        RegisterRenderLoaders(*catalogue);
        sink = std::make_shared<CaptureSink>();
        app.log().AddSink(sink, true);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Makes the parent folders first, since opening a file does not create them. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before a load
    // reads it.
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) {
        Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Looks for the part inside each line recorded since SetUp, so the text may have been logged
    // by an earlier step of the same test.
    bool Logged(const std::string& part) const {
        for (auto& line : sink->lines()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path folder;
    ResourceCatalogue* catalogue = nullptr;
    std::shared_ptr<CaptureSink> sink;
};

TEST_F(RenderLoaders, SpriteReadsItsSettingsBesideThePng) {
    Write("ui/btn.png", QuadrantTexture(40, 20)->EncodeToPNG());
    Write("ui/btn.sprite.json", R"({"pivot": [0.25, 0], "ppu": 20, "border": [4, 3, 2, 1]})");
    auto sprite = catalogue->Load<Sprite>("ui/btn");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "btn");
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 40, 20}));
    // The file gives the pivot as a fraction of the size and pivot() answers in pixels: 0.25 * 40
    // = 10 and 0 * 20 = 0.
    EXPECT_EQ(sprite->pivot(), (Vec2{10, 0}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 20);
    EXPECT_EQ(sprite->border(), (SpriteBorder{4, 3, 2, 1}));
    ASSERT_NE(sprite->texture2D(), nullptr) << "sprite pixels stay readable";
    EXPECT_EQ(sprite->texture2D()->GetPixel32(0, 0), kRed) << "lower-left origin";
    // (39, 19) is the last column and the top row, so the two corners together catch a picture
    // loaded upside down.
    EXPECT_EQ(sprite->texture2D()->GetPixel32(39, 19), kYellow);
}

TEST_F(RenderLoaders, SpriteWithoutSettingsIsCentredAtOneHundredPixelsPerUnit) {
    // No .sprite.json is written beside this PNG, so the values below are the loader's defaults.
    Write("plain.png", SolidTexture(8, 6, kGreen)->EncodeToPNG());
    auto sprite = catalogue->Load<Sprite>("plain");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivotNormalised(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_FALSE(sprite->border().any());
}

TEST_F(RenderLoaders, BrokenOrMissingFilesAnswerNull) {
    // One bad input each: the files to write, and the log text that has to name the culprit.
    struct Case {
        const char* path;
        std::string json;  // empty: none
        bool writePng;
        const char* logged;  // null: nothing to say (a missing sprite is quietly none)
    };
    // The first settings are not valid JSON; the second ask for borders of 50 and 50 on a picture
    // 8 pixels wide and high; the third has no files.
    const Case cases[] = {
        {"bad_json", "{pivot:", true, "bad_json.sprite.json"},
        {"bad_border", R"({"border": [50, 0, 50, 0]})", true, "bad_border.sprite.json"},
        {"missing", "", false, nullptr},
    };
    for (const auto& c : cases) {
        if (c.writePng)
            Write(std::string(c.path) + ".png", SolidTexture(8, 8, kRed)->EncodeToPNG());
        if (!c.json.empty()) Write(std::string(c.path) + ".sprite.json", c.json);
        EXPECT_EQ(catalogue->Load<Sprite>(c.path), nullptr) << c.path;
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.path;
        }
    }
    Write("garbage.png", std::string("not a png at all"));
    EXPECT_EQ(catalogue->Load<Texture2D>("garbage"), nullptr);
}

TEST_F(RenderLoaders, AsyncSpriteArrivesOnALaterFrameAndDraws) {
    Write("ui/block.png", SolidTexture(10, 10, kBlue)->EncodeToPNG());
    Write("ui/block.sprite.json", R"({"ppu": 1})");
    auto request = catalogue->LoadAsync<Sprite>("ui/block");
    ASSERT_NE(request, nullptr);
    // A request is not finished on return, even for a small picture; it takes steps to complete.
    EXPECT_FALSE(request->isDone());
    AddCamera();
    SpriteRenderer* r = AddSprite(nullptr);
    // WaitForDecodes lets the background decoding finish and Step does the rest on the frame. The
    // limit of 100 makes a stuck load fail the test instead of hanging it.
    for (int i = 0; i < 100 && !request->isDone(); ++i) {
        catalogue->WaitForDecodes();
        app.Step();
    }
    ASSERT_TRUE(request->isDone());
    r->sprite = request->Get<Sprite>();
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_TRUE(Near(At(*Frame(), 0, 0), kBlue));
}

TEST_F(RenderLoaders, AnAsyncPictureGoesUpInBandsOverFramesAndArrivesWhole) {
    Write("ui/big.png", QuadrantTexture(64, 64)->EncodeToPNG());
    Write("ui/big.sprite.json", R"({"ppu": 1})");
    // The storage in one frame, then a quarter of the rows a frame.
    catalogue->SetFinishBudget(Texture2D(64, 64).rowsCost(16));
    const std::size_t before = renderer->gpuTextureCount();
    auto request = catalogue->LoadAsync<Sprite>("ui/big");
    // With decoding done before the loop, the frames counted are those of the upload alone.
    catalogue->WaitForDecodes();
    int frames = 0;
    bool sentBeforeDone = false;
    while (!request->isDone() && frames < 20) {
        app.Step();
        ++frames;
        // A texture count above the starting one while the request is still open means the upload
        // began before the sprite was handed out.
        if (!request->isDone() && renderer->gpuTextureCount() > before) sentBeforeDone = true;
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(frames, 5) << "a part a frame, the sprite with the last";
    EXPECT_TRUE(sentBeforeDone) << "bands went up before the sprite was handed out";
    auto sprite = request->Get<Sprite>();
    ASSERT_NE(sprite, nullptr);
    auto* texture = static_cast<Texture2D*>(sprite->texture());
    EXPECT_FALSE(texture->holdsPixels()) << "a loaded picture's pixels go after its upload";
    AddCamera();
    AddSprite(sprite);
    auto frame = Frame();
    // At one pixel per unit the picture spans -32 to 32, so 16 either way from the centre is the
    // middle of a quadrant. A band sent to the wrong rows would change these colours.
    EXPECT_TRUE(Near(At(*frame, -16, -16), kRed));
    EXPECT_TRUE(Near(At(*frame, 16, -16), kGreen));
    EXPECT_TRUE(Near(At(*frame, -16, 16), kBlue));
    EXPECT_TRUE(Near(At(*frame, 16, 16), kYellow));
}

TEST_F(RenderLoaders, TextureLoadsWithPixelsAndName) {
    Write("ui/pic.png", QuadrantTexture(6, 4)->EncodeToPNG());
    auto texture = catalogue->Load<Texture2D>("ui/pic");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "pic");
    EXPECT_EQ(texture->width(), 6);
    // (5, 0) is the lower-right corner and (0, 3) the upper-left one, so neither a flip nor a swap
    // of the axes would pass.
    EXPECT_EQ(texture->GetPixel32(5, 0), kGreen);
    EXPECT_EQ(texture->GetPixel32(0, 3), kBlue);
}

TEST_F(RenderLoaders, LoadedPicturesKeepOnlyTheirAlphaOnceUploaded) {
    auto picture = QuadrantTexture(8, 6);
    // Two pixels get alphas of their own, 0 and 128, so a kept alpha that was merely opaque
    // throughout would be noticed.
    picture->SetPixel32(1, 1, Color32{9, 9, 9, 0});
    picture->SetPixel32(6, 4, Color32{9, 9, 9, 128});
    Write("ui/pic.png", picture->EncodeToPNG());
    Write("ui/spr.png", picture->EncodeToPNG());
    auto texture = catalogue->Load<Texture2D>("ui/pic");
    auto sprite = catalogue->Load<Sprite>("ui/spr");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(sprite, nullptr);
    // A picture loaded as a texture and one loaded as a sprite have to behave alike, so both go
    // through the same checks.
    for (Texture2D* t : {texture.get(), sprite->texture2D()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->holdsPixels()) << t->name() << ": pixels freed after the upload";
        // The alpha checks come before the colour ones because reading a colour brings the pixels
        // back, and holdsPixels() would then say nothing about the alpha.
        EXPECT_EQ(t->GetAlpha(1, 1), 0) << t->name();
        EXPECT_EQ(t->GetAlpha(6, 4), 128) << t->name();
        EXPECT_EQ(t->GetAlpha(0, 0), 255) << t->name();
        EXPECT_FALSE(t->holdsPixels()) << t->name() << ": alpha answered without the pixels";
        // Colour is read from the file again, only when asked for.
        EXPECT_EQ(t->GetPixel32(6, 4), (Color32{9, 9, 9, 128})) << t->name();
        EXPECT_EQ(t->GetPixel32(7, 0), kGreen) << t->name();
        // Once colour has been read the pixels stay in memory.
        EXPECT_TRUE(t->holdsPixels()) << t->name();
    }

    Write("ui/opaque.png", QuadrantTexture(8, 6)->EncodeToPNG());
    auto opaque = catalogue->Load<Texture2D>("ui/opaque");
    ASSERT_NE(opaque, nullptr);
    EXPECT_FALSE(opaque->holdsPixels());
    // A picture without transparency still answers its alpha after its pixels are gone.
    EXPECT_EQ(opaque->GetAlpha(3, 3), 255);
}

TEST_F(RenderLoaders, ReadableTexturesKeepTheirPixelsAndALostGpuCopyComesBackFromTheFile) {
    auto made = SolidTexture(4, 4, kGreen);
    // Asking for the renderer's texture causes the upload, the moment at which a loaded picture
    // would drop its pixels.
    ASSERT_NE(made->sdlTextureFor(*renderer), nullptr);
    EXPECT_TRUE(made->holdsPixels()) << "a texture made in code stays readable";
    EXPECT_EQ(made->GetPixel32(3, 3), kGreen);

    Write("ui/block.png", SolidTexture(10, 10, kBlue)->EncodeToPNG());
    Write("ui/block.sprite.json", R"({"ppu": 1})");
    auto sprite = catalogue->Load<Sprite>("ui/block");
    ASSERT_NE(sprite, nullptr);
    Texture2D& texture = *sprite->texture2D();
    ASSERT_FALSE(texture.holdsPixels());
    texture.ReleaseGpu();  // as when the renderer goes away
    AddCamera();
    AddSprite(sprite);
    EXPECT_TRUE(Near(At(*Frame(), 0, 0), kBlue)) << "GPU copy made again from the file";
    EXPECT_FALSE(texture.holdsPixels()) << "and the pixels freed again";

    // Asked to stay readable, a write then upload keeps them.
    texture.SetReadable(true);
    // The pixels are not in memory here, so the write needs the rest of the picture back from the
    // file first; the blue at (9, 9) below shows that it came.
    texture.SetPixel32(0, 0, kRed);
    texture.Apply();
    ASSERT_NE(texture.sdlTextureFor(*renderer), nullptr);
    EXPECT_TRUE(texture.holdsPixels());
    EXPECT_EQ(texture.GetPixel32(0, 0), kRed);
    EXPECT_EQ(texture.GetPixel32(9, 9), kBlue);

    // An alpha worked out ahead (as the decode worker does) follows later writes.
    auto ahead = SolidTexture(4, 4, kGreen);
    // Lets a texture made in code drop its pixels after the upload, as a loaded one does.
    ahead->SetReadable(false);
    // The mask is made before the write on purpose: a stale one would answer 255 at (1, 2) instead
    // of 7.
    ahead->PrepareAlphaMask();
    ahead->SetPixel32(1, 2, Color32{1, 2, 3, 7});
    ahead->Apply();
    ASSERT_NE(ahead->sdlTextureFor(*renderer), nullptr);
    EXPECT_FALSE(ahead->holdsPixels());
    EXPECT_EQ(ahead->GetAlpha(1, 2), 7);
    EXPECT_EQ(ahead->GetAlpha(0, 0), 255);
}

TEST_F(RenderLoaders, PixelsThatCannotBeReadAgainAreTransparentAndSaySo) {
    Write("ui/gone.png", SolidTexture(5, 5, kYellow)->EncodeToPNG());
    auto texture = catalogue->Load<Texture2D>("ui/gone");
    ASSERT_NE(texture, nullptr);
    ASSERT_FALSE(texture->holdsPixels());
    // Deleted after the upload freed the pixels, so there is no source left to read colour from.
    std::filesystem::remove(folder / "ui/gone.png");
    EXPECT_EQ(texture->GetAlpha(2, 2), 255) << "the kept alpha needs no file";
    // The failed read answers transparent black rather than the yellow that was loaded, and logs
    // the picture's name.
    EXPECT_EQ(texture->GetPixel32(2, 2), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(Logged("gone"));
}

}  // namespace

namespace {

// Two sprites cut from one atlas page, as assetgen packs a resource set: rects counted from
// the page's top-left corner; around each, a ring of its own edge pixels.
class AtlasSprites : public RenderLoaders {
protected:
    // Rows are counted from the page's top, as in the settings files, and turned over for
    // SetPixel32 with 8 - 1 - row: the top row of "a" is page row 1, which becomes 6.
    void WritePage() {
        // 12 x 8: "a" is 4 x 3 at (1, 1), its top row yellow, the rest red; "b" a 5 x 5 green
        // square at (6, 2) in a ring of green; every other pixel is opaque blue, so a rect read
        // from the wrong place shows.
        auto page = SolidTexture(12, 8, kBlue);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                page->SetPixel32(1 + x, 8 - 1 - (1 + y), y == 0 ? kYellow : kRed);
        // Running from -1 to 5 paints 7 x 7 pixels, the 5 x 5 square and its ring, in columns 5 to
        // 11, the last one of the page.
        for (int y = -1; y < 6; ++y)
            for (int x = -1; x < 6; ++x) page->SetPixel32(6 + x, 8 - 1 - (2 + y), kGreen);
        Write("atlas/set/parts_0.png", page->EncodeToPNG());
        Write(
            "ui/a.sprite.json",
            R"({"pivot": [0.25, 0], "ppu": 10, "page": "atlas/set/parts_0", "rect": [1, 1, 4, 3]})");
        // No pivot or ppu here, so "b" also shows that the defaults hold for a sprite cut from a
        // page.
        Write("ui/b.sprite.json", R"({"page": "atlas/set/parts_0", "rect": [6, 2, 5, 5]})");
    }
};

TEST_F(AtlasSprites, SpritesCutFromAPageKeepTheirRectsPivotsAndPixels) {
    WritePage();
    auto a = catalogue->Load<Sprite>("ui/a");
    auto b = catalogue->Load<Sprite>("ui/b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(a->texture(), b->texture()) << "one page, one texture";
    EXPECT_EQ(a->texture()->width(), 12);
    // Lower-left origin: "a" spans page rows 1..3 from the top of 8, so 4..6 from the bottom.
    EXPECT_EQ(a->rect(), (Rect{1, 4, 4, 3}));
    // Turned over from the top: 8 - 2 - 5 = 1.
    EXPECT_EQ(b->rect(), (Rect{6, 1, 5, 5}));
    // The fraction is taken of the sprite's own width, 0.25 * 4 = 1, not of the page's 12.
    EXPECT_EQ(a->pivot(), (Vec2{1, 0}));
    EXPECT_FLOAT_EQ(a->pixelsPerUnit(), 10);
    EXPECT_EQ(b->pivotNormalised(), (Vec2{0.5f, 0.5f}));
    Texture2D* page = a->texture2D();
    ASSERT_NE(page, nullptr);
    // The top row of "a" is yellow, the rest red; its corners are its own.
    EXPECT_EQ(page->GetPixel32(1, 6), kYellow);
    // The lower-right corner of "a"; one column further lies the ring of "b".
    EXPECT_EQ(page->GetPixel32(4, 4), kRed);
    EXPECT_EQ(page->GetAlpha(int(b->rect().x), int(b->rect().y)), 255);

    // Drawn ten times its size (filtered), "b" shows its own pixels only: the page holds a
    // ring of its edge colour round it, as assetgen pads every picture.
    AddCamera();
    // Shares ownership with "b" but points at its texture, so the page stays alive through the
    // sprite without a second owner that would delete it.
    const std::shared_ptr<Texture> pageOfB(b, b->texture());
    // 5 pixels at 0.1 per unit make 50 units, from -25 to 25: 24 is still inside the corner pixel
    // and 27 is past the edge.
    AddSprite(Sprite::Create(pageOfB, b->rect(), {0.5f, 0.5f}, 0.1f));
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 0, 0), kGreen));
    EXPECT_TRUE(Near(At(*frame, 24, 24), kGreen)) << "the sprite's corner texel is its own";
    EXPECT_TRUE(Near(At(*frame, -24, -24), kGreen));
    EXPECT_TRUE(Near(At(*frame, 0, 27), kBlack)) << "nothing beyond the rect";
}

TEST_F(AtlasSprites, AsyncLoadsWaitForTheirPageAndShareIt) {
    WritePage();
    // Both are asked for before the page has been loaded, so the two requests depend on the same
    // unfinished page.
    auto ra = catalogue->LoadAsync<Sprite>("ui/a");
    auto rb = catalogue->LoadAsync<Sprite>("ui/b");
    for (int i = 0; i < 100 && !(ra->isDone() && rb->isDone()); ++i) {
        catalogue->WaitForDecodes();
        app.Step();
    }
    ASSERT_TRUE(ra->isDone() && rb->isDone());
    auto a = ra->Get<Sprite>(), b = rb->Get<Sprite>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->rect(), (Rect{1, 4, 4, 3}));
    EXPECT_EQ(catalogue->Load<Texture2D>("atlas/set/parts_0").get(), a->texture())
        << "the page is cached once, as a texture";
    // A load that works out well has to leave the log empty, warnings included.
    EXPECT_TRUE(sink->lines().empty());

    // The page goes with the last sprite cut from it.
    ra.reset();
    // The request holds the sprite as well, so both it and the pointer have to be let go before
    // "a" counts as unused.
    a.reset();
    catalogue->OnUnloadUnusedAssets();
    EXPECT_EQ(catalogue->loadedCount(), 2u) << "b and its page";
    rb.reset();
    b.reset();
    catalogue->OnUnloadUnusedAssets();
    // One call removes "b" and the page it alone was keeping, with no second pass needed.
    EXPECT_EQ(catalogue->loadedCount(), 0u);
}

TEST_F(AtlasSprites, BrokenPageSettingsAnswerNullAndSayWhy) {
    WritePage();
    struct Case {
        const char* path;
        const char* json;
        bool writePng;
        const char* logged;
    };
    // Each case breaks one rule. In the first, x = 10 plus a width of 4 reaches 14 on a page 12
    // wide; the second names a page that WritePage does not make.
    const Case cases[] = {
        {"outside", R"({"page": "atlas/set/parts_0", "rect": [10, 0, 4, 4]})", false,
         "reaches outside its page"},
        {"no_page_file", R"({"page": "atlas/set/parts_9", "rect": [0, 0, 1, 1]})", false,
         "could not be made"},
        {"no_rect", R"({"page": "atlas/set/parts_0"})", false, "no PNG, and no"},
        {"bad_rect", R"({"page": "atlas/set/parts_0", "rect": [0, 0, 0, 2]})", false,
         "\"rect\" is not four whole numbers"},
        {"both", R"({"page": "atlas/set/parts_0", "rect": [0, 0, 1, 1]})", true,
         "names a page beside its own PNG"},
        {"escape", R"({"page": "../up", "rect": [0, 0, 1, 1]})", false, "refused"},
    };
    for (const auto& c : cases) {
        if (c.writePng)
            Write(std::string(c.path) + ".png", SolidTexture(2, 2, kRed)->EncodeToPNG());
        Write(std::string(c.path) + ".sprite.json", c.json);
        EXPECT_EQ(catalogue->Load<Sprite>(c.path), nullptr) << c.path;
        // The log is shared by the whole loop, so each case looks for wording that no other case
        // expects.
        EXPECT_TRUE(Logged(c.logged)) << c.path;
    }
}

}  // namespace
