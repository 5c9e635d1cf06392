/*
 * Captures the town and passes the picture to the device's share service. The share button starts
 * a routine that flashes, takes a capture through GalleryManager's static methods and hands it to
 * OnShareTexture, which can also be given a texture directly. The texture is written to a PNG in
 * the temporary cache, and the writer's callback sends that file. Both the early exit and the
 * callback give an answer, and the routine depends on getting it to finish.
 */
#include "screenshot/share_manager.h"

#include <filesystem>
#include <string>

#include "ads/ads_manager.h"
#include "capture/main_camera_manager.h"
#include "kit/camera_fade.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/services/share.h"
#include "platform/storage/folders.h"
#include "screenshot/capture_picture.h"
#include "screenshot/gallery_manager.h"
#include "screenshot/ui_screen_shot_manager.h"
#include "userdata/i_audio.h"
#include "userdata/save_user_data.h"

void ShareManager::OnScreenShare() {
    engine::LogWarning("OnScreenShare");
    if (!coTakeSSAndShare) coTakeSSAndShare = StartRoutine(TakeSSAndShare());
    // Counts presses, not finished shares: the number goes up and is saved even when a running
    // share makes the press start nothing.
    if (SaveUserData* user = SaveUserData::Instance()) {
        ++user->debug_count_takeshare;
        user->SaveFile();
    }
}

engine::Routine ShareManager::TakeSSAndShare() {
    co_await engine::EndOfFrame{};
    if (iAudio* audio = iAudio::Instance()) audio->Play("takeshot");
    engine::RoutineHandle flash = StartRoutine(Tavokit::CameraFade::Flash(engine::Color::white, 0.1f));
    // The flash is waited for, so the frame captured afterwards comes once the white has run its
    // course.
    co_await flash;
    // The capture reads a drawn frame, as the screenshot button's does: the next one the
    // game draws, asked for here, before it draws.
    while (!engine::App::Current().WillThisFrameRender()) co_await engine::NextFrame{};
    std::shared_ptr<engine::CameraPassCapture> drawn = GalleryManager::AskForDrawnCapture();
    co_await engine::EndOfFrame{};
    MainCameraManager* cameras = MainCameraManager::Instance();
    std::shared_ptr<engine::Texture2D> tex =
        GalleryManager::CaptureScreenToCamera(!cameras || cameras->IsFullScreen(), drawn);
    // The wait for the share can be long, so the kept capture is let go as soon as it has been
    // read.
    drawn.reset();
    if (!tex) co_return;
    // The routine lasts until the share went out, so presses meanwhile start nothing.
    auto finished = std::make_shared<bool>(false);
    // The loop below ends only through this callback. A new way out of OnShareTexture must call
    // `answer` too, or the routine would wait forever and block later presses.
    OnShareTexture(std::move(tex), [finished](bool) { *finished = true; });
    while (!*finished) co_await engine::NextFrame{};
}

void ShareManager::OnShareTexture(std::shared_ptr<engine::Texture2D> texture,
                                  std::function<void(bool)> shared) {
    auto answer = [shared](bool ok) {
        if (shared) shared(ok);
    };
    engine::Folders* folders = engine::Folders::Current();
    UIScreenShotManager* manager = UIScreenShotManager::Instance();
    // These cases answer false without a message; the player is told only when the write or the
    // sending fails.
    if (!texture || !folders || !manager || !engine::Folders::EnsureExists(folders->temporaryCache())) {
        answer(false);
        return;
    }
    std::string subject = "title";
    std::string text = "share download url";
    // The texts are copied into strings of their own, so the callback doesn't need the ads manager
    // to be there later.
    if (TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance()) {
        subject = ads->market_title;
        text = ads->market_android_url;
    }
    // The name is fixed, so each share reuses the same path and pictures don't pile up in the
    // cache.
    const std::filesystem::path file = folders->temporaryCache() / kShareFileName;
    manager->WritePicture(file.string(), screenshot::PictureOf(texture),
                          [file, subject, text, answer](bool written) {
                              engine::Share* share = engine::Share::Current();
                              // The order matters: Send is tried only once the file is written and
                              // a share service exists. If one of the three fails, the player gets
                              // the same message and `shared` hears false.
                              const bool sent =
                                  written && share &&
                                  share->Send(engine::ShareRequest{}.AddFile(file).SetSubject(subject).SetText(text));
                              if (!sent) {
                                  Tavokit::TavoMessageBox::Show(
                                      Tavokit::TavoMessageBox::ButtonType::OK, "FAILED",
                                      "The picture could not be shared.", {});
                              }
                              answer(sent);
                          });
}
