// A window nobody can see draws nothing; shown again, it is drawn at once even though the
// picture did not change, since what it showed is gone.
#include <SDL2/SDL.h>

#include "platform/render/sprite.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

TEST(HiddenWindow, DrawsNothingUntilShownAgain) {
    App app;
    auto made = Renderer::CreateWindowed("hidden window test", 64, 64, false);
    if (!made || !made->window()) GTEST_SKIP() << "no window on this machine";
    Renderer* renderer = &app.Add<Renderer>(std::move(made));
    SceneObject::Create("camera")->AddComponent<Camera>();
    SceneObject::Create("sprite")->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(SolidTexture(4, 4, kRed), {0, 0, 4, 4}, {0.5f, 0.5f}, 1);
    app.Step();
    ASSERT_TRUE(renderer->stats().presented);
    ASSERT_FALSE(renderer->windowHidden());

    SDL_HideWindow(renderer->window());
    ASSERT_TRUE(renderer->windowHidden());
    app.Step();
    EXPECT_FALSE(renderer->stats().presented);
    EXPECT_EQ(renderer->stats().renderables, 0) << "a hidden window should not even record";

    SDL_ShowWindow(renderer->window());
    SDL_FlushEvent(SDL_WINDOWEVENT);
    app.Step();
    EXPECT_TRUE(renderer->stats().presented) << "shown again: what it showed is gone";
    app.Step();
    EXPECT_FALSE(renderer->stats().presented);
}

}  // namespace
