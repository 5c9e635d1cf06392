// Sprites and textures from the resource folder through the catalogue.
#include <filesystem>
#include <fstream>

#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class RenderLoaders : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("render_loader_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "ui");
        catalogue = &app.Add<ResourceCatalogue>(std::make_unique<ResourceCatalogue>(folder));
        RegisterRenderLoaders(*catalogue);
        sink = std::make_shared<CaptureSink>();
        app.log().AddSink(sink, true);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folder / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) {
        Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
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
    EXPECT_EQ(sprite->pivot(), (Vec2{10, 0}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 20);
    EXPECT_EQ(sprite->border(), (SpriteBorder{4, 3, 2, 1}));
    ASSERT_NE(sprite->texture2D(), nullptr) << "sprite pixels stay readable";
    EXPECT_EQ(sprite->texture2D()->GetPixel32(0, 0), kRed) << "lower-left origin";
    EXPECT_EQ(sprite->texture2D()->GetPixel32(39, 19), kYellow);
}

TEST_F(RenderLoaders, SpriteWithoutSettingsIsCentredAtOneHundredPixelsPerUnit) {
    Write("plain.png", SolidTexture(8, 6, kGreen)->EncodeToPNG());
    auto sprite = catalogue->Load<Sprite>("plain");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivotNormalised(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_FALSE(sprite->border().any());
}

TEST_F(RenderLoaders, BrokenOrMissingFilesAnswerNull) {
    struct Case {
        const char* path;
        std::string json;  // empty: none
        bool writePng;
        const char* logged;  // null: nothing to say (a missing sprite is quietly none)
    };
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
    EXPECT_FALSE(request->isDone());
    AddCamera();
    SpriteRenderer* r = AddSprite(nullptr);
    for (int i = 0; i < 100 && !request->isDone(); ++i) {
        catalogue->WaitForDecodes();
        app.Step();
    }
    ASSERT_TRUE(request->isDone());
    r->sprite = request->Get<Sprite>();
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_TRUE(Near(At(*Frame(), 0, 0), kBlue));
}

TEST_F(RenderLoaders, TextureLoadsWithPixelsAndName) {
    Write("ui/pic.png", QuadrantTexture(6, 4)->EncodeToPNG());
    auto texture = catalogue->Load<Texture2D>("ui/pic");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "pic");
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->GetPixel32(5, 0), kGreen);
    EXPECT_EQ(texture->GetPixel32(0, 3), kBlue);
}

TEST_F(RenderLoaders, LoadedPicturesKeepOnlyTheirAlphaOnceUploaded) {
    auto picture = QuadrantTexture(8, 6);
    picture->SetPixel32(1, 1, Color32{9, 9, 9, 0});
    picture->SetPixel32(6, 4, Color32{9, 9, 9, 128});
    Write("ui/pic.png", picture->EncodeToPNG());
    Write("ui/spr.png", picture->EncodeToPNG());
    auto texture = catalogue->Load<Texture2D>("ui/pic");
    auto sprite = catalogue->Load<Sprite>("ui/spr");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(sprite, nullptr);
    for (Texture2D* t : {texture.get(), sprite->texture2D()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->holdsPixels()) << t->name() << ": pixels freed after the upload";
        EXPECT_EQ(t->GetAlpha(1, 1), 0) << t->name();
        EXPECT_EQ(t->GetAlpha(6, 4), 128) << t->name();
        EXPECT_EQ(t->GetAlpha(0, 0), 255) << t->name();
        EXPECT_FALSE(t->holdsPixels()) << t->name() << ": alpha answered without the pixels";
        // Colour is read from the file again, only when asked for.
        EXPECT_EQ(t->GetPixel32(6, 4), (Color32{9, 9, 9, 128})) << t->name();
        EXPECT_EQ(t->GetPixel32(7, 0), kGreen) << t->name();
        EXPECT_TRUE(t->holdsPixels()) << t->name();
    }

    Write("ui/opaque.png", QuadrantTexture(8, 6)->EncodeToPNG());
    auto opaque = catalogue->Load<Texture2D>("ui/opaque");
    ASSERT_NE(opaque, nullptr);
    EXPECT_FALSE(opaque->holdsPixels());
    EXPECT_EQ(opaque->GetAlpha(3, 3), 255);
}

TEST_F(RenderLoaders, ReadableTexturesKeepTheirPixelsAndALostGpuCopyComesBackFromTheFile) {
    auto made = SolidTexture(4, 4, kGreen);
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
    texture.SetPixel32(0, 0, kRed);
    texture.Apply();
    ASSERT_NE(texture.sdlTextureFor(*renderer), nullptr);
    EXPECT_TRUE(texture.holdsPixels());
    EXPECT_EQ(texture.GetPixel32(0, 0), kRed);
    EXPECT_EQ(texture.GetPixel32(9, 9), kBlue);

    // An alpha worked out ahead (as the decode worker does) follows later writes.
    auto ahead = SolidTexture(4, 4, kGreen);
    ahead->SetReadable(false);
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
    std::filesystem::remove(folder / "ui/gone.png");
    EXPECT_EQ(texture->GetAlpha(2, 2), 255) << "the kept alpha needs no file";
    EXPECT_EQ(texture->GetPixel32(2, 2), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(Logged("gone"));
}

}  // namespace
