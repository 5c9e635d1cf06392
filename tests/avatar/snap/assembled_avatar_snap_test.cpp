// The whole path a saved avatar takes: the avatar template built from a resource set and a
// record, drawn by the avatar camera through a camera canvas, cropped and stored as its PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "avatar/snap/avatar_snap.h"
#include "capture/main_camera_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_query.h"
#include "tests/avatar/assembly/avatar_fixture.h"
#include "tests/support/headless_frames.h"

namespace snaptest {
namespace {

using assembly_test::AvatarFixture;
using engine::SceneObject;
using eParts = Defines::eParts;

// The avatar scene at the reference size: a camera clearing to transparent, a camera canvas
// holding the avatar (scaled up so its parts are many pixels wide), and the snapshot component.
class AssembledAvatarSnapTest : public AvatarFixture {
protected:
    AssembledAvatarSnapTest() {
        app.Add<engine::Folders>(std::make_unique<engine::Folders>(data.path()));
    }

    void SetUp() override {
        AvatarFixture::SetUp();
        ASSERT_NE(
            testsupport::AddHeadlessRenderer(app, Defines::SCREEN_WIDTH, Defines::SCREEN_HEIGHT),
            nullptr)
            << "no headless renderer";
    }

    AvatarObject* BuildScene(const AvatarObjectBase& record) {
        AvatarObject* avatar = nullptr;
        {
            engine::BuildScope scope;
            SceneObject* camObject = SceneObject::Create("Main Camera");
            camObject->transform()->SetPosition({0, 0, -10});
            auto* camera = camObject->AddComponent<engine::Camera>();
            camera->orthographicSize = 3.7f;
            camera->backgroundColor = engine::Color::clear;
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            camObject->AddComponent<MainCameraManager>();

            SceneObject* canvasObject = ui::CreateUIObject("canvas");
            auto* canvas = canvasObject->AddComponent<ui::Canvas>();
            canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
            SceneObject* root = ui::CreateUIObject("avatar_root", canvasObject);

            snap = SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
            snap->m_root = ui::RectOf(ui::CreateUIObject("snap_root", canvasObject));

            avatar = BuildAvatar();
            if (!avatar) return nullptr;
            avatar->sceneObject()->SetParent(root, false);
            ui::RectOf(avatar)->SetLocalScale({6, 6, 1});
        }
        avatar->SetupAvatarBone(res.get(), record);
        app.Step();
        return avatar;
    }

    // The screen-pixel bounds of every picture that shows a sprite.
    engine::Rect ShownBounds(AvatarObject* avatar) {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (int slot = 0; slot <= static_cast<int>(eParts::Top); ++slot) {
            UISpritePivot* p = avatar->GetPivotParts(static_cast<eParts>(slot));
            auto* img = p ? p->GetComponent<ui::Image>() : nullptr;
            if (!img || !img->enabled() || !img->sprite) continue;
            engine::Rect r;
            if (!ui::ScreenRectOf(p->sceneObject(), r)) continue;
            left = std::min(left, r.x);
            top = std::min(top, r.y);
            right = std::max(right, r.x + r.width);
            bottom = std::max(bottom, r.y + r.height);
        }
        return {left, top, right - left, bottom - top};
    }

    testsupport::TempFolder data{"tavo-avatar-snap"};
    AvatarSnap* snap = nullptr;
};

TEST_F(AssembledAvatarSnapTest, SavedSnapshotHugsTheAssembledAvatar) {
    AvatarObjectBase record = BasicRecord();
    record.shirt = "shirt_001,200/40/60";
    record.mouth = "mouth_001,180/30/30";
    record.ear = "ear_001,255/224/189";
    record.accessory_tail = "accessory_tail_001,120/80/40";
    AvatarObject* avatar = BuildScene(record);
    ASSERT_NE(avatar, nullptr);

    const engine::Rect shown = ShownBounds(avatar);
    ASSERT_GT(shown.width, 100.0f) << "the avatar was not laid out on screen";

    snap->SnapToSave(true, 5);
    auto sprite = AvatarSnap::LoadPNG(5);
    ASSERT_NE(sprite, nullptr);
    // The crop is the opaque box plus its margin: 3 pixels more than the box each way.
    EXPECT_NEAR(sprite->rect().width, std::round(shown.width) + 3, 1.0f);
    EXPECT_NEAR(sprite->rect().height, std::round(shown.height) + 3, 1.0f);

    // The pictures keep their tints: the shirt's red is in the stored picture.
    const engine::Texture2D& pic = *sprite->texture2D();
    bool shirtSeen = false;
    for (int y = 0; y < pic.height() && !shirtSeen; ++y) {
        for (int x = 0; x < pic.width() && !shirtSeen; ++x) {
            engine::Color32 c = pic.GetPixel32(x, y);
            shirtSeen = c.r == 200 && c.g == 40 && c.b == 60 && c.a == 255;
        }
    }
    EXPECT_TRUE(shirtSeen);
}

}  // namespace
}  // namespace snaptest
