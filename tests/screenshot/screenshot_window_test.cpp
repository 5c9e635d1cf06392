// The preview window fits its picture area to the picture's aspect, frames it by 10 units on
// every side, and lets go of the picture when it closes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "screenshot/ui_screen_shot_window.h"

namespace screenshot_window_test {
namespace {

using namespace engine;

class ScreenShotWindowTest : public ::testing::Test {
protected:
    ScreenShotWindowTest() {
        Screen::SetSize(1080, 1920);
        BuildScope scope;
        SceneObject* root = ui::CreateUIObject("screenshot_window");
        window = root->AddComponent<UIScreenShotWindow>();
        SceneObject* frame = ui::CreateUIObject("frame", root);
        SceneObject* picture = ui::CreateUIObject("picture", frame);
        raw = picture->AddComponent<ui::RawImage>();
        window->m_rt_bg = ui::RectOf(frame);
        window->m_rt_raw = ui::RectOf(picture);  // the raw image is found there
    }

    void ExpectSizes(Vec2 picture) {
        EXPECT_NEAR(window->m_rt_raw->sizeDelta().x, picture.x, 1e-3);
        EXPECT_NEAR(window->m_rt_raw->sizeDelta().y, picture.y, 1e-3);
        EXPECT_NEAR(window->m_rt_bg->sizeDelta().x, picture.x + 20, 1e-3);
        EXPECT_NEAR(window->m_rt_bg->sizeDelta().y, picture.y + 20, 1e-3);
    }

    App app;
    UIScreenShotWindow* window = nullptr;
    ui::RawImage* raw = nullptr;
};

TEST_F(ScreenShotWindowTest, ThePictureAreaTakesThePicturesAspect) {
    // Before any picture: the screen's own aspect.
    ExpectSizes({115, 115 * 1920.0f / 1080});
    struct Case {
        int w, h;
        Vec2 picture;
    };
    const Case cases[] = {{1080, 1080, {115, 115}},
                          {1080, 1920, {115, 204.444f}},
                          {1280, 720, {115, 64.6875f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        window->SetTexture(std::make_shared<Texture2D>(c.w, c.h));
        ExpectSizes(c.picture);
        EXPECT_EQ(raw->texture.get(), window->texture().get());
    }
    window->SetTexture(nullptr);  // ignored: the last picture stays
    ExpectSizes({115, 64.6875f});
}

TEST_F(ScreenShotWindowTest, ClosingLetsGoOfThePictureAndTheWindow) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    std::weak_ptr<Texture2D> watch = texture;
    window->SetTexture(std::move(texture));
    Ref<SceneObject> object(window->sceneObject());
    window->OnClose();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace screenshot_window_test
