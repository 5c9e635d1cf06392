// A frame that would draw exactly what the screen shows is neither drawn nor presented; every
// kind of change draws again, and whatever reads pixels still sees the current picture.
#include <SDL2/SDL.h>

#include <functional>
#include <string>

#include "platform/render/gui_overlay.h"
#include "platform/render/read_pixels.h"
#include "platform/render/render_texture.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Queues one overlay item from its OnGUI step.
class OverlayItem : public Component {
public:
    Rect rect{70, 70, 20, 20};
    Color tint{0, 1, 0, 0.5f};

protected:
    void OnGUI() override { GuiOverlay::DrawTexture(rect, nullptr, tint, 0); }
};

// Runs a test's code in its Update step (before the frame draws).
class Hook : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// A still scene: a red and a blue sprite, an overlay item, and a camera that is drawn only on
// request into a render texture that a third sprite shows.
class StillScene : public RenderFixture {
public:
    void SetUp() override {
        RenderFixture::SetUp();
        camera = AddCamera("camera", Color{0.2f, 0.2f, 0.2f, 1});
        redTexture = SolidTexture(10, 10, kRed);
        red = AddSprite(Sprite::Create(redTexture, {0, 0, 10, 10}, {0.5f, 0.5f}, 1), {-20, 0, 0});
        blue =
            AddSprite(Sprite::Create(SolidTexture(10, 10, kBlue), {0, 0, 10, 10}, {0.5f, 0.5f}, 1),
                      {-15, 0, 0});
        overlay = SceneObject::Create("overlay")->AddComponent<OverlayItem>();

        captured = std::make_shared<RenderTexture>(8, 8);
        captureCamera = AddCamera("capture", Color{1, 1, 0, 1});
        captureCamera->targetTexture = captured;
        captureCamera->SetEnabled(false);
        captureCamera->Render();
        AddSprite(Sprite::Create(captured, {0, 0, 8, 8}, {0.5f, 0.5f}, 1), {30, 30, 0});

        hook = SceneObject::Create("hook")->AddComponent<Hook>();
        app.Step();  // the first frame is always drawn
        app.Step();
    }

    bool Presented() const { return renderer->stats().presented; }

    // Public: the table of changes reaches in.
    using RenderFixture::renderer;
    Camera* camera = nullptr;
    Camera* captureCamera = nullptr;
    std::shared_ptr<Texture2D> redTexture;
    std::shared_ptr<RenderTexture> captured;
    SpriteRenderer* red = nullptr;
    SpriteRenderer* blue = nullptr;
    OverlayItem* overlay = nullptr;
    Hook* hook = nullptr;
};

TEST_F(StillScene, FramesThatChangeNothingDrawNothing) {
    for (int i = 0; i < 3; ++i) {
        app.Step();
        EXPECT_FALSE(Presented()) << "frame " << i;
        EXPECT_EQ(renderer->stats().geometryCalls, 0) << "frame " << i;
        EXPECT_GT(renderer->stats().quads, 0) << "the frame is still recorded";
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(StillScene&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryChange : public StillScene, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EveryChange, IsDrawnOnceThenTheScreenRestsAgain) {
    ASSERT_FALSE((app.Step(), Presented())) << "the scene must start still";
    GetParam().change(*this);
    app.Step();
    EXPECT_TRUE(Presented());
    EXPECT_GT(renderer->stats().geometryCalls, 0);
    app.Step();
    EXPECT_FALSE(Presented()) << "nothing changed since";
}

SDL_Event WindowEvent(Renderer& renderer, Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(renderer.window());
    e.window.event = kind;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Render, EveryChange,
    ::testing::Values(
        ChangeCase{"moved",
                   [](StillScene& s) {
                       s.red->sceneObject()->transform()->SetPosition({-21, 0, 0});
                   }},
        ChangeCase{"turned",
                   [](StillScene& s) {
                       s.red->sceneObject()->transform()->SetLocalEulerAngles({0, 0, 10});
                   }},
        ChangeCase{"tinted",
                   [](StillScene& s) {
                       s.red->color = Color{1, 1, 1, 0.5f};
                   }},
        ChangeCase{"flipped", [](StillScene& s) { s.red->flipX = true; }},
        ChangeCase{"reordered", [](StillScene& s) { s.red->order = 1; }},
        ChangeCase{"hidden", [](StillScene& s) { s.blue->sceneObject()->SetActive(false); }},
        ChangeCase{"new pixels in the same texture",
                   [](StillScene& s) {
                       s.redTexture->Fill(kGreen);
                       s.redTexture->Apply();
                   }},
        ChangeCase{"texture filter",
                   [](StillScene& s) { s.redTexture->SetFilterMode(FilterMode::Bilinear); }},
        ChangeCase{"camera background",
                   [](StillScene& s) { s.camera->backgroundColor = Color::black; }},
        ChangeCase{"camera moved",
                   [](StillScene& s) {
                       s.camera->sceneObject()->transform()->SetPosition({1, 0, -10});
                   }},
        ChangeCase{"camera viewport",
                   [](StillScene& s) {
                       s.camera->rect = Rect{0, 0, 0.5f, 1};
                   }},
        ChangeCase{"overlay item", [](StillScene& s) { s.overlay->tint = Color::red; }},
        ChangeCase{"render texture drawn again",
                   [](StillScene& s) {
                       s.captureCamera->backgroundColor = Color::cyan;
                       s.captureCamera->Render();
                   }},
        ChangeCase{"window exposed",
                   [](StillScene& s) {
                       SDL_Event e = WindowEvent(*s.renderer, SDL_WINDOWEVENT_EXPOSED);
                       SDL_PushEvent(&e);
                       SDL_FlushEvent(SDL_WINDOWEVENT);
                   }},
        ChangeCase{"window resized",
                   [](StillScene& s) {
                       SDL_SetWindowSize(s.renderer->window(), 90, 80);
                       SDL_FlushEvent(SDL_WINDOWEVENT);
                   }}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

// Draws a camera (that clears to green and draws nothing) right onto the screen from an Update
// step, as no frame would: the screen's buffer then holds something else than the frame that
// was presented.
void ScribbleOnTheScreen(Camera& scribbler) {
    scribbler.cullingMask = 0;
    scribbler.SetEnabled(true);
    scribbler.Render();
    scribbler.SetEnabled(false);
}

TEST_F(StillScene, AReadBackOfAStillFrameSeesTheFrame) {
    Camera* scribbler = AddCamera("scribbler", Color::green);
    scribbler->SetEnabled(false);
    hook->onUpdate = [&] { ScribbleOnTheScreen(*scribbler); };
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -22, 0), kRed));
    EXPECT_TRUE(Near(At(*frame, 0, -30), Color32{51, 51, 51, 255})) << "the camera's clear";
    EXPECT_TRUE(Presented()) << "what was read is what the screen shows";
}

// Reads the screen from an end-of-frame routine, as the capture does.
class EndOfFrameReader : public Component {
public:
    Texture2D copy{1, 1};
    bool read = false;
    Routine ReadAtTheEnd() {
        co_await EndOfFrame{};
        read = ReadPixels({50, 20, 1, 1}, copy, 0, 0);  // world (0, -30): the camera's clear
    }
};

TEST_F(StillScene, AReadAtTheEndOfAStillFrameSeesTheFrame) {
    Camera* scribbler = AddCamera("scribbler", Color::green);
    scribbler->SetEnabled(false);
    hook->onUpdate = [&] { ScribbleOnTheScreen(*scribbler); };
    auto* reader = SceneObject::Create("reader")->AddComponent<EndOfFrameReader>();
    reader->StartRoutine(reader->ReadAtTheEnd());
    app.Step();
    ASSERT_TRUE(reader->read);
    EXPECT_TRUE(Near(reader->copy.GetPixel32(0, 0), Color32{51, 51, 51, 255}));
}

TEST_F(StillScene, ARenderTextureThatIsNotClearedIsDrawnEveryFrame) {
    // Each frame adds to what the target holds, so the same commands never give the same
    // picture.
    auto target = std::make_shared<RenderTexture>(8, 8);
    Camera* adding = AddCamera("adding");
    adding->targetTexture = target;
    adding->clearFlags = CameraClearFlags::Nothing;
    for (int i = 0; i < 3; ++i) {
        app.Step();
        EXPECT_TRUE(Presented()) << "frame " << i;
    }
}

}  // namespace
