// The end of a session: a save stores the user data, the record and the snapshot and leaves
// for the world; a discard writes nothing and leaves all the same.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "avatar/snap/avatar_snap.h"
#include "capture/main_camera_manager.h"
#include "platform/render/camera.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "tests/avatar/edit/edit_fixture.h"
#include "tests/support/headless_frames.h"
#include "tests/support/temp_folder.h"

namespace edit_test {
namespace {

namespace fs = std::filesystem;

// The tests open a session, end it with CloseAvatarWindow, where true saves and false discards,
// and then look at the SaveAvatarData table in memory, the text in the PrefStore and the number of
// trips to the world. The snapshot tests build on this by adding a data folder, a headless
// renderer and a camera, so that a picture file can be checked too.
struct Save : EditFixture {
    Save() {
        // Exit() registers the way out on first use, so calling it here puts it in place before
        // any scene starts. The counter is already zero when this body runs.
        Exit().onGotoWorld = [this] { ++wentToWorld; };
    }
    bool Stored(const std::string& key) { return engine::PrefStore::Current()->HasKey(key); }

    int wentToWorld = 0;
};

TEST_F(Save, SavingANewAvatarStoresItsRecordAndTheUserDataThenGoesToTheWorld) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    manager->UpdateParts(eParts::Shirt, "shirt_001");
    avatar->m_base.nick_name = "Tavo";

    manager->CloseAvatarWindow(true);

    const AvatarObjectBase* stored = SaveAvatarData::Instance()->GetAvatarObject(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &avatar->m_base);  // a copy
    EXPECT_EQ(RecordText(*stored), RecordText(avatar->m_base));
    EXPECT_NE(StoredText().find("\"nick_name\":\"Tavo\""), std::string::npos);
    EXPECT_NE(StoredText().find("shirt_001,255/255/255"), std::string::npos);
    EXPECT_TRUE(Stored("SaveUserData"));
    EXPECT_EQ(wentToWorld, 1);
}

TEST_F(Save, DiscardingANewAvatarWritesNothingAndItsIdComesBack) {
    ASSERT_NE(OpenNew(), nullptr);
    ASSERT_EQ(AvatarManager::s_aid, 1);

    manager->CloseAvatarWindow(false);

    EXPECT_EQ(StoredText(), "");
    EXPECT_FALSE(Stored("SaveUserData"));
    EXPECT_EQ(SaveAvatarData::Instance()->CountAvatar(), 0);
    EXPECT_EQ(wentToWorld, 1);

    // The first session has to be gone before a second is built. Nothing was stored under id 1, so
    // it is again the lowest free id.
    engine::Destroy(manager->sceneObject());
    app.Step();
    ASSERT_NE(OpenNew(), nullptr);
    EXPECT_EQ(AvatarManager::s_aid, 1);
}

TEST_F(Save, DiscardingAnEditKeepsTheStoredLook) {
    AvatarObjectBase record = BasicRecord();
    record.resources = kFullSet;
    // Put into the table only, not into the PrefStore, so the stored text stays empty unless
    // closing the session writes it.
    SaveAvatarData::Instance()->avatarObjects[2] = record;
    AvatarManager::s_res_name = kFullSet;
    AvatarManager::s_aid = 2;
    ASSERT_NE(Open(), nullptr);
    manager->UpdateParts(eParts::Hair, "hair_002");

    manager->CloseAvatarWindow(false);

    // The session edits the avatar's own record, so hair_002 never reached the table and the hair
    // of BasicRecord() is still there.
    EXPECT_EQ(SaveAvatarData::Instance()->GetAvatarObject(2)->hair, "hair_001,10/20/30");
    EXPECT_EQ(StoredText(), "");
}

// No root registered a way out: the save still happens.
struct SaveWithoutExit : EditFixture {};

TEST_F(SaveWithoutExit, WithoutAWayToTheWorldTheSaveStillHappens) {
    ASSERT_NE(OpenNew(), nullptr);

    // Exit() is not called in this test, so the manager finds no IAvatarSessionExit when it
    // closes.
    manager->CloseAvatarWindow(true);

    EXPECT_NE(SaveAvatarData::Instance()->GetAvatarObject(1), nullptr);
    EXPECT_NE(StoredText(), "");
}

// The avatar scene drawn for real: the snapshot of the edited avatar replaces its old file.
struct SaveWithSnapshot : Save {
    SaveWithSnapshot() { app.Add<engine::Folders>(std::make_unique<engine::Folders>(data.path())); }
    // The renderer is added here and not in the constructor because ASSERT macros cannot be used
    // in a constructor; a fatal failure in SetUp also keeps the test body from running.
    void SetUp() override {
        Save::SetUp();
        ASSERT_NE(
            testsupport::AddHeadlessRenderer(app, Defines::SCREEN_WIDTH, Defines::SCREEN_HEIGHT),
            nullptr)
            << "no headless renderer";
    }

    // The camera, its canvas and the snapshot component around the session's scene.
    void BuildDrawnScene() {
        engine::BuildScope scope;
        engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 3.7f;
        camera->backgroundColor = engine::Color::clear;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camObject->AddComponent<MainCameraManager>();
        engine::SceneObject* canvasObject = ui::CreateUIObject("canvas");
        auto* canvas = canvasObject->AddComponent<ui::Canvas>();
        canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        auto* snap = engine::SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
        snap->m_root = ui::RectOf(ui::CreateUIObject("snap_root", canvasObject));
        // The avatar root goes under the canvas so that the camera set above draws it; the plain
        // tests leave the parent null.
        BuildScene(canvasObject);
        manager->m_root->SetLocalScale({6, 6, 1});  // parts many pixels wide
    }

    fs::path SnapshotFile(std::int64_t aid) const {
        return engine::Folders::Current()->persistentData() / "Avatars" /
               ("avatar_" + std::to_string(aid) + ".png");
    }
    // Read in binary, since text mode may change line-end bytes on some platforms. A file that
    // cannot be opened gives an empty string.
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TempFolder data{"tavo-edit-data"};
};

TEST_F(SaveWithSnapshot, SavingAnEditedAvatarOverwritesItsRecordAndReplacesItsPicture) {
    AvatarObjectBase record = BasicRecord();
    record.resources = kFullSet;
    SaveAvatarData::Instance()->avatarObjects[4] = record;
    // Kept to show that the save writes into this same entry: the address is compared afterwards,
    // and the new pants and body are read through it.
    AvatarObjectBase* stored = SaveAvatarData::Instance()->GetAvatarObject(4);
    fs::create_directories(SnapshotFile(4).parent_path());
    std::ofstream(SnapshotFile(4), std::ios::binary) << "an older picture";
    AvatarManager::s_res_name = kFullSet;
    AvatarManager::s_aid = 4;
    BuildDrawnScene();
    app.Step();
    ASSERT_NE(manager->GetAvatarObject(), nullptr);
    // Only the pants are changed, but these belong to body_002, so the saved record is expected to
    // have that body as well.
    manager->UpdateParts(eParts::Pants, "body_002_pants_003");
    app.Step();

    manager->CloseAvatarWindow(true);

    EXPECT_EQ(SaveAvatarData::Instance()->GetAvatarObject(4), stored);  // in place
    EXPECT_EQ(SaveAvatarData::Instance()->CountAvatar(), 1);
    EXPECT_EQ(stored->pants, "body_002_pants_003,255/255/255");
    EXPECT_EQ(AvatarObjectBase::GetSpriteName(stored->body), "body_002");
    // The picture is written off the frame; the scene may change meanwhile.
    engine::Renderer::Current()->WaitForFileWrites();
    const std::string picture = Bytes(SnapshotFile(4));
    // A PNG file starts with one non-text byte followed by the letters PNG, hence three characters
    // from index 1. The old content would give "n o" here.
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    auto sprite = AvatarSnap::LoadPNG(4);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->rect().width, 0);
    EXPECT_EQ(wentToWorld, 1);
}

TEST_F(SaveWithSnapshot, DiscardingLeavesThePictureAlone) {
    fs::create_directories(SnapshotFile(1).parent_path());
    std::ofstream(SnapshotFile(1), std::ios::binary) << "someone's picture";
    AvatarManager::s_type = 2;
    BuildDrawnScene();
    app.Step();
    ASSERT_NE(manager->GetAvatarObject(), nullptr);
    // The picture above was placed under id 1 by assumption; if the new avatar had another id, an
    // untouched file would prove nothing.
    ASSERT_EQ(AvatarManager::s_aid, 1);

    manager->CloseAvatarWindow(false);

    EXPECT_EQ(Bytes(SnapshotFile(1)), "someone's picture");
}

}  // namespace
}  // namespace edit_test
