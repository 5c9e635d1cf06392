/*
 * Builds one headless scene in the constructor and reuses it for each avatar. Load gives a set,
 * Show puts a record on the single avatar object and steps the app, and Crop or SaveSnapshot
 * follow while that record is still shown. A constructor that stops early leaves the remaining
 * pointers null, and the other methods check the ones they use.
 */
#include "tools/avatar_sheet/avatar_stage.h"

#include "avatar/snap/avatar_snap.h"
#include "avatar/snap/snapshot_file.h"
#include "capture/main_camera_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_loaders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scenes/template_avatar_object.h"

namespace avatarsheet {

namespace {
// The avatar's size on the reference render: about two thirds of its height.
constexpr float kAvatarScale = 0.8f;
}  // namespace

AvatarStage::AvatarStage(const std::filesystem::path& resources,
                         const std::filesystem::path& data) {
    auto& catalogue = app_.Add(std::make_unique<engine::ResourceCatalogue>(resources));
    engine::RegisterRenderLoaders(catalogue);
    AvatarResources::Register(catalogue);
    app_.Add<engine::Folders>(std::make_unique<engine::Folders>(data));
    auto renderer = engine::Renderer::CreateHeadless(Defines::SCREEN_WIDTH, Defines::SCREEN_HEIGHT);
    // Ending here leaves all the scene pointers null, so ready() is false, Crop gives null, and
    // Show and SaveSnapshot do nothing.
    if (!renderer) return;
    renderer_ = &app_.Add<engine::Renderer>(std::move(renderer));
    // The screen takes the same size as the headless target, so both agree on the frame's
    // dimensions.
    engine::Screen::SetSize(Defines::SCREEN_WIDTH, Defines::SCREEN_HEIGHT);

    engine::BuildScope scope;
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    camera_ = camObject->AddComponent<engine::Camera>();
    camera_->orthographicSize = 3.7f;
    camera_->backgroundColor = engine::Color::clear;
    camera_->clearFlags = engine::CameraClearFlags::SolidColor;
    camObject->AddComponent<MainCameraManager>();

    engine::SceneObject* canvasObject = ui::CreateUIObject("canvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera_;
    engine::SceneObject* root = ui::CreateUIObject("avatar_root", canvasObject);

    snap_ = engine::SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
    snap_->m_root = ui::RectOf(ui::CreateUIObject("snap_root", canvasObject));

    scenes::RegisterAvatarObjectTemplate(app_);
    engine::SceneObject* avatar = engine::Instantiate(scenes::kAvatarObjectTemplatePath, root);
    // The camera and snapshot component already exist here; only avatar_ stays null, which is why
    // ready() tests that pointer.
    if (!avatar) return;
    ui::RectOf(avatar)->SetLocalScale({kAvatarScale, kAvatarScale, 1});
    avatar_ = avatar->GetComponent<AvatarObject>();
}

AvatarStage::~AvatarStage() = default;

std::shared_ptr<AvatarResources> AvatarStage::Load(const std::string& name) {
    std::shared_ptr<AvatarResources> res = AvatarResources::Load(name);
    // A set that fails to load is handed back as null and must not reach Init.
    if (res) res->Init();
    return res;
}

void AvatarStage::Show(const AvatarResources& res, const AvatarObjectBase& record) {
    if (!avatar_) return;
    avatar_->SetupAvatarBone(&res, record);
    // The setup alone draws no frame; the step runs one so that a following Crop sees this record.
    app_.Step();
}

std::shared_ptr<engine::Texture2D> AvatarStage::Crop() {
    return camera_ ? AvatarSnap::CropScreenshot(camera_) : nullptr;
}

void AvatarStage::SaveSnapshot(std::int64_t aid) {
    if (snap_) snap_->SnapToSave(true, aid);
}

std::filesystem::path AvatarStage::SnapshotFile(std::int64_t aid) const {
    // An aid without a snapshot path gives an empty path.
    return avatarsnap::SnapshotPath(aid).value_or(std::filesystem::path());
}

}  // namespace avatarsheet
