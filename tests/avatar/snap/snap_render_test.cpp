// Snapshots of a real render: a few sprites drawn headless by the avatar camera, cropped and
// stored; the scene's render texture set up at the reference aspect.
#include <gtest/gtest.h>

#include <memory>

#include "avatar/snap/snapshot_file.h"
#include "capture/main_camera_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "tests/avatar/snap/snap_files_fixture.h"
#include "tests/support/headless_frames.h"

namespace snaptest {
namespace {

using engine::SceneObject;

constexpr Color32 kWhite{255, 255, 255, 255};

std::shared_ptr<engine::Sprite> Block(int w, int h, Color32 colour) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->Fill(colour);
    t->SetFilterMode(engine::FilterMode::Point);
    t->Apply();
    return engine::Sprite::Create(t, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100.0f);
}

// The avatar scene in miniature: a main camera that clears to transparent with 100 pixels a
// unit over the 740-pixel-high render, and the snapshot component.
class SnapRenderTest : public SnapFilesFixture {
protected:
    bool UseRenderer(int w, int h) { return testsupport::AddHeadlessRenderer(app, w, h); }

    void BuildScene() {
        engine::BuildScope scope;
        SceneObject* camObject = SceneObject::Create("Main Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 3.7f;
        camera->backgroundColor = engine::Color::clear;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camObject->AddComponent<MainCameraManager>();

        SceneObject* canvas = ui::CreateUIObject("canvas");
        root = ui::CreateUIObject("root", canvas);
        toCanvas = ui::CreateUIObject("raw_to_canvas", canvas)->AddComponent<ui::RawImage>();
        toCanvas->sceneObject()->SetActive(false);
        toSave = ui::CreateUIObject("raw_to_save", canvas)->AddComponent<ui::RawImage>();

        snap = SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
        snap->m_root = ui::RectOf(root);
        snap->m_raw_img_ToCanvas = toCanvas;
        snap->m_raw_img_ToSave = toSave;
    }

    void Draw(const std::string& name, int w, int h, engine::Vec3 at) {
        auto* r = SceneObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        r->sprite = Block(w, h, kWhite);
        r->transform()->SetPosition(at);
    }

    void SetUp() override { ASSERT_TRUE(UseRenderer(1280, 720)) << "no headless renderer"; }

    engine::Camera* camera = nullptr;
    SceneObject* root = nullptr;
    ui::RawImage* toCanvas = nullptr;
    ui::RawImage* toSave = nullptr;
    AvatarSnap* snap = nullptr;
};

TEST_F(SnapRenderTest, SavedSnapshotHugsTheDrawnSprites) {
    BuildScene();
    // 100 x 50 at the centre: render pixels x 462..561, y 345..394; 40 x 40 centred two units
    // right and 1.5 down: x 692..731, y 200..239.
    Draw("body", 100, 50, {0, 0, 0});
    Draw("hand", 40, 40, {2.0f, -1.5f, 0});
    app.Step();

    snap->SnapToSave(true, 21);
    auto sprite = AvatarSnap::LoadPNG(21);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 731 - 462 + 4);
    EXPECT_EQ(sprite->rect().height, 394 - 200 + 4);
    const Texture2D& pic = *sprite->texture2D();
    EXPECT_EQ(pic.GetPixel32(0, 0).a, 0);                  // margin
    EXPECT_EQ(pic.GetPixel32(2, 2 + (345 - 200)).a, 255);  // body's lower-left pixel
    EXPECT_EQ(pic.GetPixel32(2, 2).a, 0);                  // empty corner between the two
    // Right of the box only x = right + 1 is copied: c - a + 4 columns from a - 2.
    EXPECT_EQ(pic.GetPixel32(pic.width() - 2, 2), kWhite);  // hand's lower-right pixel (x 731)
    EXPECT_EQ(pic.GetPixel32(pic.width() - 1, 2).a, 0);     // margin
}

// The encode and the write leave the frame: the towns see the new picture at once, a failed
// write puts the picture on disk back, and the file follows even when the snapshot's scene is
// gone by the time it is written.
TEST_F(SnapRenderTest, SavedPictureIsShownAtOnceAndItsFileFollowsAfterTheSceneIsGone) {
    BuildScene();
    Draw("body", 100, 50, {0, 0, 0});
    app.Step();

    // A folder where the file goes: the write cannot happen.
    std::filesystem::create_directories(fileOf("avatar_22.png") / "blocked");
    snap->SnapToSave(true, 22);
    ASSERT_NE(AvatarSnap::LoadPNG(22), nullptr);
    engine::Renderer::Current()->WaitForFileWrites();
    app.Step();  // the write's report
    EXPECT_EQ(AvatarSnap::LoadPNG(22), nullptr);
    EXPECT_EQ(
        log->Count("Avatar snapshot not saved: cannot write " + fileOf("avatar_22.png").string()),
        1);

    ASSERT_TRUE(AvatarSnap::SavePNG(21, *Solid(8, 8, kWhite)));
    const auto before = ReadAll(fileOf("avatar_21.png"));
    snap->SnapToSave(true, 21);
    auto shown = AvatarSnap::LoadPNG(21);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rect().width, 561 - 462 + 4) << "the new picture, before its file is there";
    engine::Destroy(snap->sceneObject());
    app.Step();
    engine::Renderer::Current()->WaitForFileWrites();
    app.Step();
    EXPECT_NE(ReadAll(fileOf("avatar_21.png")), before);
    auto image = avatarsnap::ReadSnapshotImage(fileOf("avatar_21.png"));
    ASSERT_TRUE(image.has_value());
    auto written = Texture2D::FromImage(*image);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->pixels32(), shown->texture2D()->pixels32()) << "the file holds what shows";
    EXPECT_EQ(log->Count("Avatar Save to Snap - " + fileOf("avatar_21.png").string()), 2);
}

TEST_F(SnapRenderTest, NothingOpaqueWritesNothingAndKeepsTheOldPicture) {
    BuildScene();
    ASSERT_TRUE(AvatarSnap::SavePNG(21, *Solid(8, 8, kWhite)));
    const auto before = ReadAll(fileOf("avatar_21.png"));
    app.Step();
    snap->SnapToSave(true, 21);
    EXPECT_EQ(ReadAll(fileOf("avatar_21.png")), before);
    EXPECT_EQ(log->Count("Avatar Save to Snap - " + fileOf("avatar_21.png").string()), 1);
}

TEST_F(SnapRenderTest, SnapshotWithoutSaveWritesNoFile) {
    BuildScene();
    Draw("body", 100, 50, {0, 0, 0});
    app.Step();
    snap->SnapToSave(false, 22);
    EXPECT_FALSE(fs::exists(fileOf("avatar_22.png")));
    ASSERT_NE(AvatarSnap::CropScreenshot(camera), nullptr);
    EXPECT_EQ(AvatarSnap::CropScreenshot(camera)->width(), 103);
}

TEST_F(SnapRenderTest, CameraKeepsDrawingIntoTheSceneTextureAfterASnapshot) {
    BuildScene();
    Draw("body", 100, 50, {0, 0, 0});
    app.Step();
    snap->SnapToSave(true, 23);
    EXPECT_EQ(camera->targetTexture, snap->renderTexture());
    EXPECT_NE(AvatarSnap::LoadPNG(23), nullptr);
}

TEST_F(SnapRenderTest, CreationHidesTheRootAndShowsTheCameraThroughTheRawImage) {
    BuildScene();
    EXPECT_FALSE(root->activeSelf());
    ASSERT_NE(snap->renderTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture, snap->renderTexture());
    EXPECT_TRUE(toCanvas->sceneObject()->activeSelf());
    EXPECT_EQ(toCanvas->texture, snap->renderTexture());
}

// Looks at the raw image during the quit step, after the snapshot component had its turn
// (quit steps run in tree order) and before the scene objects are freed.
class QuitWitness : public engine::Component {
public:
    engine::Ref<ui::RawImage> image;
    bool* textureAtQuit = nullptr;  // outlives the scene, unlike the witness

protected:
    void OnApplicationQuit() override {
        if (textureAtQuit) *textureAtQuit = image && image->texture;
    }
};

TEST_F(SnapRenderTest, QuitReleasesThePictureShownForSaving) {
    BuildScene();
    toSave->texture = Solid(4, 4, kWhite);
    bool textureAtQuit = true;
    auto* witness = SceneObject::Create("witness")->AddComponent<QuitWitness>();
    witness->image = toSave;
    witness->textureAtQuit = &textureAtQuit;
    app.RunQuitSteps();
    EXPECT_FALSE(textureAtQuit);
}

TEST(SnapRenderTextureTest, WidthFollowsTheReferenceAspectOfTheScreenHeight) {
    struct Case {
        int screenW, screenH;
        int width;
    };
    const Case cases[] = {
        {1280, 720, 996}, {1024, 740, 1024}, {1080, 2340, 3238}, {2400, 1080, 1494}};
    for (const Case& c : cases) {
        engine::App app;
        engine::Screen::SetSize(c.screenW, c.screenH);
        AvatarSnap* snap = SceneObject::Create("snap")->AddComponent<AvatarSnap>();
        ASSERT_NE(snap->renderTexture(), nullptr);
        EXPECT_EQ(snap->renderTexture()->width(), c.width) << c.screenH;
        EXPECT_EQ(snap->renderTexture()->height(), c.screenH);
    }
}

}  // namespace
}  // namespace snaptest
