// The frame: on-demand rendering, the OnGUI overlay, screen read-back and screenshots.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "platform/render/gui_overlay.h"
#include "platform/render/png_codec.h"
#include "platform/render/read_pixels.h"
#include "platform/render/renderable.h"
#include "platform/render/screen.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Counts draw calls instead of looking at pixels, so a skipped frame shows up even when the
// picture would have been the same.
class CountingRenderable : public Component, public Renderable {
public:
    int renders = 0;
    void Render(RenderContext&) override { ++renders; }
};

TEST_F(RenderFixture, OnDemandIntervalSkipsDrawing) {
    AddCamera();
    auto* counter = SceneObject::Create("counter")->AddComponent<CountingRenderable>();
    app.settings().renderFrameInterval = 3;
    for (int i = 0; i < 9; ++i) app.Step();
    // Nine steps at an interval of three draw three times, whichever step of each three does the
    // drawing.
    EXPECT_EQ(counter->renders, 3);
    app.settings().renderFrameInterval = 1;
    for (int i = 0; i < 4; ++i) app.Step();
    // The counter keeps running: 3 from before plus one for each of the 4 steps at interval 1.
    EXPECT_EQ(counter->renders, 7);
}

// Queues overlay items from its OnGUI step.
class GuiDrawer : public Component {
public:
    // Field order matters: the tests fill entries with brace lists of rect, tint and depth.
    struct Entry {
        Rect rect;
        Color tint;
        int depth;
    };
    std::vector<Entry> entries;

protected:
    void OnGUI() override {
        // The null texture gives a block of plain tint, which is what the colour checks rely on.
        for (auto& e : entries) GuiOverlay::DrawTexture(e.rect, nullptr, e.tint, e.depth);
    }
};

TEST_F(RenderFixture, GuiItemsUseTopLeftPixelsAndLowerDepthIsOnTop) {
    AddCamera("camera", Color{0, 0, 1, 1});
    auto* gui = SceneObject::Create("gui")->AddComponent<GuiDrawer>();
    // Rects here count y down from the top edge, while GetPixel32 counts it up from the bottom;
    // hence the kHeight - y in the checks. The red block comes before the green one at the same
    // place, so list order alone would leave green on top.
    gui->entries = {
        {{0, 0, 30, 10}, Color{0, 1, 0, 1}, 0},     // a bar along the top edge
        {{50, 50, 20, 20}, Color{1, 0, 0, 1}, -1},  // on top: lower depth
        {{50, 50, 20, 20}, Color{0, 1, 0, 1}, 5},
        {{0, 80, 100, 20}, Color{0, 0, 0, 0.5f}, 0},  // a half fade over the bottom
    };
    auto frame = Frame();
    // Row kHeight - 5 is the fifth from the top, inside the 10-pixel bar; row kHeight - 15 is the
    // fifteenth and lies under it.
    EXPECT_TRUE(Near(frame->GetPixel32(10, kHeight - 5), kGreen));
    EXPECT_TRUE(Near(frame->GetPixel32(10, kHeight - 15), kBlue)) << "below the bar";
    // Row kHeight - 60 has 59 rows above it, inside the blocks' 50 to 70; depth -1 wins over depth
    // 5.
    EXPECT_TRUE(Near(frame->GetPixel32(60, kHeight - 60), kRed));
    // Half-transparent black over blue leaves about half of 255, so 128, and the result stays
    // opaque.
    EXPECT_TRUE(Near(frame->GetPixel32(50, 10), Color32{0, 0, 128, 255}));
    // Items last one frame.
    gui->SetEnabled(false);
    // A disabled component queues no items, so the spot that was red goes back to the camera's
    // blue.
    EXPECT_TRUE(Near(Frame()->GetPixel32(60, kHeight - 60), kBlue));
}

// Reads the screen back from inside the frame, as a capture step would.
class ScreenReader : public Component {
public:
    // The same size as the area read, so the copy's pixel (x, y) is the screen's pixel (x, y).
    std::shared_ptr<Texture2D> copy = std::make_shared<Texture2D>(20, 10);
    bool read = false;

protected:
    // By the OnGUI step the camera's picture is already drawn, which is why the tests find the
    // sprite in the copy. The result is kept for the test to check after the step.
    void OnGUI() override { read = ReadPixels({0, 0, 20, 10}, *copy, 0, 0); }
};

TEST_F(RenderFixture, ScreenReadBackCountsFromTheLowerLeft) {
    AddCamera();
    // A block in the screen's lower-left corner (world -50..-40, -50..-45).
    AddSprite(Sprite::Create(SolidTexture(10, 5, kRed), {0, 0, 10, 5}, {0, 0}, 1.0f),
              {-50, -50, 0});
    auto* reader = SceneObject::Create("reader")->AddComponent<ScreenReader>();
    app.Step();
    ASSERT_TRUE(reader->read);
    // The block fills columns 0 to 9 and rows 0 to 4. (9, 4) is its last pixel, (9, 5) the row
    // above it and (12, 0) lies to its right; a read counted from the top would miss the red
    // altogether.
    EXPECT_TRUE(Near(reader->copy->GetPixel32(0, 0), kRed));
    EXPECT_TRUE(Near(reader->copy->GetPixel32(9, 4), kRed));
    EXPECT_TRUE(Near(reader->copy->GetPixel32(9, 5), kBlack));
    EXPECT_TRUE(Near(reader->copy->GetPixel32(12, 0), kBlack));
}

TEST_F(RenderFixture, TheScreenReadsBackOpaqueWhereItWasClearedTransparent) {
    // Nothing composites the screen: its pixels read opaque, headless as in a window, where a
    // cleared alpha would otherwise come back from a screen that keeps one.
    AddCamera("camera", Color{0, 0, 1, 0});
    AddSprite(Sprite::Create(SolidTexture(10, 5, kRed), {0, 0, 10, 5}, {0, 0}, 1.0f),
              {-50, -50, 0});
    auto* reader = SceneObject::Create("reader")->AddComponent<ScreenReader>();
    app.Step();
    ASSERT_TRUE(reader->read);
    // Naming std::tuple in the first element fixes the list's type, so the second can be a bare
    // brace list. (0, 0) lies in the sprite and (15, 5) on the cleared background.
    for (const auto& [x, y, want] : {std::tuple{0, 0, kRed}, {15, 5, kBlue}}) {
        const Color32 got = reader->copy->GetPixel32(x, y);
        EXPECT_TRUE(Near(got, want)) << x << ", " << y;
        // Compared exactly and apart from the colour: the clear had alpha 0, so an alpha kept from
        // it would show at (15, 5).
        EXPECT_EQ(got.a, 255) << x << ", " << y;
    }
}

// Gives each test a folder of its own, named after the process and the test, so runs side by side
// do not meet in the same files.
class TempDir : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("render_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// Binary mode keeps the PNG's bytes unchanged. A file that cannot be opened gives an empty vector,
// not an error.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(TempDir, ScreenshotOfTheNextFrameIsAnOpaquePngOfWhatWasDrawn) {
    AddCamera("camera", Color{0, 0, 1, 0});  // a transparent clear still gives an opaque file
    AddSprite(Sprite::Create(SolidTexture(10, 10, kRed), {0, 0, 10, 10}, {0, 0}, 1.0f),
              {-50, 40, 0});  // top-left corner of the screen
    const auto path = (dir / "shot.png").string();
    int calls = 0;
    bool written = false;
    // The callback writes to locals by reference, so they have to outlive the steps that may call
    // it.
    renderer->SaveScreenshotNextFrame(path, [&](bool ok) {
        ++calls;
        written = ok;
    });
    app.Step();
    // The frame read the pixels; the file is written off the frame and heard of later.
    renderer->WaitForFileWrites();
    // The file is finished by now, yet the result is still held back until a later Step delivers
    // it.
    EXPECT_EQ(calls, 0);
    app.Step();
    // A second step after the delivery would show a request that wrongly stayed active as calls ==
    // 2.
    app.Step();
    EXPECT_EQ(calls, 1) << "one frame only";
    ASSERT_TRUE(written);
    // The 1 x 1 size is a placeholder: LoadImage takes the size from the file, as the next checks
    // show.
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(ReadAll(path)));
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_EQ(shot.height(), kHeight);
    EXPECT_TRUE(Near(shot.GetPixel32(5, kHeight - 5), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(50, 50), Color32{0, 0, 255, 255}));
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename(), "shot.png") << "temporary file left behind";
    }
}

TEST_F(TempDir, ScreenshotsAskedJustBeforeQuittingAllReachTheirFiles) {
    AddCamera("camera", Color{0, 1, 0, 1});
    // Collects the indexes of successful writes in callback order, so one comparison checks that
    // both succeeded and that they reported in the order asked.
    std::vector<int> written;
    for (int i = 0; i < 2; ++i) {
        // Both requests are made before the same frame, so the second must not replace the first.
        // The index is captured by value because the loop variable is gone when the callback runs.
        renderer->SaveScreenshotNextFrame((dir / ("q" + std::to_string(i) + ".png")).string(),
                                          [&written, i](bool ok) {
                                              if (ok) written.push_back(i);
                                          });
    }
    app.Step();
    app.RunQuitSteps();  // no frame after the capture: quitting waits for the writes
    EXPECT_EQ(written, (std::vector<int>{0, 1}));
    for (int i = 0; i < 2; ++i) {
        Texture2D shot(1, 1);
        ASSERT_TRUE(shot.LoadImage(ReadAll(dir / ("q" + std::to_string(i) + ".png")))) << i;
        EXPECT_TRUE(Near(shot.GetPixel32(3, 3), Color32{0, 255, 0, 255})) << i;
    }
}

TEST_F(TempDir, ScreenshotIntoAMissingFolderReportsFailure) {
    AddCamera();
    // Starts true, so the false expected below can only come from the callback having run.
    bool written = true;
    renderer->SaveScreenshotNextFrame((dir / "no" / "such" / "shot.png").string(),
                                      [&](bool ok) { written = ok; });
    auto sink = std::make_shared<CaptureSink>();
    // Attached before the step, so a message logged while the write fails is caught.
    app.log().AddSink(sink, true);
    app.Step();
    // The failed write has to finish first; the step after it then delivers the result.
    renderer->WaitForFileWrites();
    app.Step();
    EXPECT_FALSE(written);
    EXPECT_TRUE(
        sink->Contains("Screenshot not written: " + (dir / "no" / "such" / "shot.png").string()));
}

TEST_F(RenderFixture, ScreenFollowsTheRendererAndKeepsTestSettings) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, kWidth, kHeight})) << "no notch: whole screen";
    Screen::SetSafeArea({0, 10, 100, 80});
    Screen::SetDpi(320);
    // A frame runs between setting and checking, to show that the renderer's update of the screen
    // does not overwrite these values.
    app.Step();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 10, 100, 80}));
    EXPECT_FLOAT_EQ(Screen::dpi(), 320);
    Screen::SetSafeArea({-10, 0, 500, 100});
    // From x = -10 a width of 500 reaches 490; cut to the screen, that leaves 0 to 100.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 100, 100})) << "cut to the screen";
    Screen::SetSleepTimeout(-1);
    EXPECT_EQ(app.settings().sleepTimeout, -1);
}

TEST(RenderWithoutRenderer, LogicRunsWithNothingToDrawInto) {
    App app;
    auto* gui = SceneObject::Create("gui")->AddComponent<GuiDrawer>();
    // One entry is queued so that DrawTexture is really called while the app has no renderer.
    gui->entries = {{{0, 0, 10, 10}, Color::white, 0}};
    Camera* cam = SceneObject::Create("camera")->AddComponent<Camera>();
    app.Step();
    // Without a renderer, drawing and reading back answer false instead of failing the frame.
    EXPECT_FALSE(cam->Render());
    Texture2D t(4, 4);
    EXPECT_FALSE(ReadPixels({0, 0, 4, 4}, t, 0, 0));
    // The default screen, so layout code has a size to work with.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

}  // namespace

namespace {

// Restores an environment variable when the test ends.
class EnvOverride {
public:
    // Copies the old value before setting the new one, because setenv may invalidate the pointer
    // getenv returned.
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        ::setenv(name, value, 1);
    }
    ~EnvOverride() {
        if (hadOld_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // The pointer is kept, not a copy, so the name must outlive this object; a string literal
    // does.
    const char* name_;
    std::string old_;
    // Kept apart from old_ so that a variable that was set but empty is restored as empty, not
    // removed.
    bool hadOld_ = false;
};

TEST(RendererFallback, WithoutAVideoDriverItStillDrawsInSoftware) {
    // Has to come before the renderer is created. Being declared first it is also destroyed last,
    // after the app and its renderer.
    EnvOverride noVideo("SDL_VIDEODRIVER", "no-such-driver");
    App app;
    auto made = Renderer::CreateHeadless(32, 16);
    ASSERT_NE(made, nullptr);
    Renderer& renderer = app.Add<Renderer>(std::move(made));
    EXPECT_TRUE(renderer.isSoftware());
    EXPECT_EQ(renderer.window(), nullptr);

    SceneObject* camObject = SceneObject::Create("camera");
    Camera* cam = camObject->AddComponent<Camera>();
    // The size is half the view's height: 16 units over 16 pixels, so one unit is one pixel.
    cam->orthographicSize = 8;
    cam->backgroundColor = Color::blue;
    auto* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // Pivot at its lower-left corner: the block starts at the screen centre.
    sprite->sprite = Sprite::Create(SolidTexture(4, 4, kRed), {0, 0, 4, 4}, {0, 0}, 1.0f);
    std::shared_ptr<Texture2D> frame = testsupport::StepAndReadFrame(app, renderer);
    // The centre is (16, 8), so the block covers columns 16 to 19 and rows 8 to 11; (17, 9) is
    // inside it and (2, 2) is background.
    EXPECT_TRUE(Near(frame->GetPixel32(17, 9), kRed));
    EXPECT_TRUE(Near(frame->GetPixel32(2, 2), kBlue));
}

}  // namespace

namespace {

// Draws `texture` full-screen with a fresh App and renderer and answers the centre pixel.
Color32 DrawOnce(const std::shared_ptr<Texture2D>& texture) {
    // App and renderer are locals, so both are gone on return while the caller's texture lives on.
    App app;
    auto made = Renderer::CreateHeadless(16, 16);
    if (!made) return {};
    Renderer& renderer = app.Add<Renderer>(std::move(made));
    Camera* cam = SceneObject::Create("camera")->AddComponent<Camera>();
    cam->orthographicSize = 8;
    auto* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // 16 pixels at one per unit around a centred pivot span -8 to 8, the whole view.
    sprite->sprite = Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 1.0f);
    Color32 centre{};
    // Asked for before the step that draws; the callback has run by the time Step returns, so
    // centre can be returned at once.
    renderer.RequestReadback([&](const Texture2D& f) { centre = f.GetPixel32(8, 8); });
    app.Step();
    return centre;
}

TEST(TextureLifetime, ATextureOutlivesItsRendererAndDrawsWithTheNext) {
    auto texture = SolidTexture(16, 16, kGreen);
    EXPECT_TRUE(Near(DrawOnce(texture), kGreen));
    EXPECT_EQ(texture->sdlTexture(), nullptr) << "no renderer now, so no GPU copy";
    // The GPU copy went with the first renderer; the second makes its own.
    texture->Fill(kRed);
    texture->Apply();
    // Red, not the earlier green, shows that the second renderer uploaded the changed pixels.
    EXPECT_TRUE(Near(DrawOnce(texture), kRed));
}

}  // namespace
