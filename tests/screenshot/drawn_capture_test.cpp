// The screenshot read from the frame already drawn: the same pixels as the main camera drawn
// once more on its own, so the buttons, the flash and the cameras above stay out of the picture
// and the square is exactly the centred one, row for row.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "platform/core/app.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/camera_capture.h"
#include "platform/render/layers.h"
#include "platform/render/png_codec.h"
#include "platform/render/png_file_writer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/png_image.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "screenshot/capture_picture.h"
#include "screenshot/gallery_manager.h"
#include "tests/support/headless_frames.h"

namespace drawn_capture_test {
namespace {

using namespace engine;

constexpr Color32 kButton{250, 0, 250, 255};  // the overlay's colour: never in a picture
constexpr Color32 kAbove{0, 250, 250, 255};   // a camera drawn after the main one

// Every pixel of the town its own colour, so a picture shifted by a row or a column differs.
Color32 TownPixel(int x, int y) {
    return {std::uint8_t(x * 3 % 256), std::uint8_t(y * 3 % 256), std::uint8_t(90 + (x + y) % 100),
            255};
}

std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->Fill(c);
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

// Keeps what the screenshot button's routine gets: the picture from the frame's own pass and,
// in the same end of frame, the camera drawn once more, as it was captured before.
class Shooter : public Component {
public:
    bool fullScreen = true;
    std::shared_ptr<Texture2D> fromFrame, rendered;
    bool asked = false;

    void Go() { StartRoutine(Shoot()); }

    Routine Shoot() {
        std::shared_ptr<CameraPassCapture> drawn = GalleryManager::AskForDrawnCapture();
        asked = drawn != nullptr;
        co_await EndOfFrame{};
        const CaptureAreaCheck area = Area();
        if (drawn)
            fromFrame = drawn->Take(MainCameraManager::Instance()->mainCamera(), area.sx, area.sy,
                                    area.width, area.height);
        rendered = CameraAspects::DynimicRenderToTexture2D(
            MainCameraManager::Instance()->mainCamera(), area.sx, area.sy, Screen::width(),
            Screen::height(), area.width, area.height, TextureFormat::ARGB32);
    }

private:
    using CaptureAreaCheck = screenshot::CaptureArea;
    CaptureAreaCheck Area() const {
        return screenshot::CaptureAreaFor(Screen::width(), Screen::height(), fullScreen);
    }
};

struct ShotCase {
    const char* what;
    int w, h;
    bool full;
    // The square mode's band as the town sets it (1:1), which scales the view; else the
    // screen's own aspect, which keeps one town pixel per screen pixel.
    bool squareBand = false;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.what;
}

class DrawnCaptureTest : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override {
        const ShotCase& c = GetParam();
        renderer = testsupport::AddHeadlessRenderer(app, c.w, c.h);
        ASSERT_NE(renderer, nullptr) << "no headless renderer";
        BuildScope scope;
        // The main camera as the town has it: the aspect band off for 16:9, on for the square.
        SceneObject* rig = SceneObject::Create("main_camera");
        rig->transform()->SetPosition({0, 0, -10});
        camera = rig->AddComponent<Camera>();
        camera->orthographicSize = c.h / 2.0f;
        camera->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1.0f);
        camera->cullingMask = LayerMask::Bit(0);
        auto* aspects = rig->AddComponent<CameraAspects>();
        aspects->aspect = c.squareBand ? Vec2{1, 1} : Vec2{float(c.w), float(c.h)};
        aspects->UsingClearCamera = false;
        auto* manager = rig->AddComponent<MainCameraManager>();
        manager->m_camera = camera;
        manager->m_aspects = aspects;
        aspects->SetEnabled(!c.full);

        // The town: one pixel per world unit, every pixel its own colour.
        auto town = std::make_shared<Texture2D>(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) town->SetPixel32(x, y, TownPixel(x, y));
        town->SetFilterMode(FilterMode::Point);
        town->Apply();
        SceneObject::Create("town")->AddComponent<SpriteRenderer>()->sprite =
            Sprite::Create(town, {0, 0, float(c.w), float(c.h)}, {0.5f, 0.5f}, 1.0f);

        // A camera above the main one, drawing its own layer over a corner.
        SceneObject* upper = SceneObject::Create("upper_camera");
        upper->transform()->SetPosition({0, 0, -10});
        auto* above = upper->AddComponent<Camera>();
        above->orthographicSize = c.h / 2.0f;
        above->depth = 5;
        above->clearFlags = CameraClearFlags::Depth;
        above->cullingMask = LayerMask::Bit(3);
        SceneObject* mark = SceneObject::Create("mark");
        mark->SetLayer(3);
        mark->transform()->SetPosition({float(c.w) / 4, float(c.h) / 4, 0});
        mark->AddComponent<SpriteRenderer>()->sprite =
            Sprite::Create(Solid(6, 6, kAbove), {0, 0, 6, 6}, {0.5f, 0.5f}, 1.0f);

        // A button on the screen overlay, over the middle of every picture.
        SceneObject* canvasObject = ui::CreateUIObject("canvas");
        canvasObject->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::ScreenSpaceOverlay;
        SceneObject* button = ui::CreateUIObject("button", canvasObject);
        ui::RectOf(button)->Place({0, 0}, {10, 10});
        button->AddComponent<ui::RawImage>()->texture = Solid(4, 4, kButton);

        shooter = SceneObject::Create("shooter")->AddComponent<Shooter>();
        shooter->fullScreen = c.full;
    }

    App app;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    Shooter* shooter = nullptr;
};

TEST_P(DrawnCaptureTest, ThePictureIsTheMainCamerasOwnAndTheCropIsExact) {
    const ShotCase& c = GetParam();
    app.Step();
    // The screen really shows the button and the upper camera's mark: both must stay out.
    std::shared_ptr<Texture2D> screen = testsupport::StepAndReadFrame(app, *renderer);
    ASSERT_TRUE(testsupport::Near(screen->GetPixel32(c.w / 2, c.h / 2), kButton));
    ASSERT_TRUE(
        testsupport::Near(screen->GetPixel32(c.w / 2 + c.w / 4, c.h / 2 + c.h / 4), kAbove));

    shooter->Go();
    app.Step();
    ASSERT_TRUE(shooter->asked);
    ASSERT_NE(shooter->fromFrame, nullptr) << "the frame kept no picture";
    ASSERT_NE(shooter->rendered, nullptr);
    const screenshot::CaptureArea area = screenshot::CaptureAreaFor(c.w, c.h, c.full);
    ASSERT_EQ(shooter->fromFrame->width(), area.width);
    ASSERT_EQ(shooter->fromFrame->height(), area.height);

    // Pixel for pixel the picture the camera gives drawn on its own...
    EXPECT_EQ(shooter->fromFrame->pixels32(), shooter->rendered->pixels32());
    if (c.squareBand) return;  // the band scales the town: the comparison above is the check
    // ...which is the town under the square or the screen, with nothing drawn over it.
    int wrong = 0;
    for (int y = 0; y < area.height && wrong < 5; ++y) {
        for (int x = 0; x < area.width && wrong < 5; ++x) {
            const auto near = testsupport::Near(shooter->fromFrame->GetPixel32(x, y),
                                                TownPixel(area.sx + x, area.sy + y), 2);
            if (!near) {
                ++wrong;
                ADD_FAILURE() << "picture pixel (" << x << ", " << y << "): " << near.message();
            }
        }
    }

    // And so is the file: the gallery's PNG holds the same rows, top row first.
    engine::PngFileWriter::Picture picture = screenshot::PictureOf(shooter->fromFrame);
    ASSERT_NE(picture.shared, nullptr);
    std::vector<std::uint8_t> png = EncodePNG(
        picture.width, picture.height,
        {picture.shared.get(), size_t(picture.width) * size_t(picture.height) * 4}, picture.order);
    RgbaImage image;
    std::string error;
    InitPngDecoding();
    ASSERT_TRUE(DecodePng(png, image, error)) << error;
    ASSERT_EQ(image.width, area.width);
    ASSERT_EQ(image.height, area.height);
    for (int row : {0, area.height - 1}) {
        const std::uint8_t* p = &image.pixels[size_t(row) * size_t(area.width) * 4];
        // The file's first row is the picture's top.
        const Color32 want = TownPixel(area.sx, area.sy + area.height - 1 - row);
        EXPECT_TRUE(testsupport::Near({p[0], p[1], p[2], p[3]}, want, 2)) << "file row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DrawnCaptureTest,
                         ::testing::Values(ShotCase{"wide_full", 64, 40, true},
                                           ShotCase{"wide_square", 64, 40, false},
                                           ShotCase{"tall_full", 40, 64, true},
                                           ShotCase{"tall_square", 40, 64, false},
                                           ShotCase{"wide_square_band", 64, 40, false, true},
                                           ShotCase{"tall_square_band", 40, 64, false, true},
                                           // Read in several bands, the last one short.
                                           ShotCase{"wide_full_in_bands", 600, 400, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace drawn_capture_test
