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

}  // namespace
