/*
 * Takes a picture of the town, opens it in a new preview window, and moves pictures to and from
 * the device's gallery. A capture is asked for before a frame draws, read back at that frame's
 * end, and handed to a copy of the window template. Saving and loading each run the permission
 * request as a routine of their own and go on only with its answer. A save ends in the picture
 * writer's callback, which releases the gallery file before it reports. The chosen aspect is
 * shared by the whole class and passed to the camera manager, whose full-screen flag decides what
 * the next capture takes.
 */
#include "screenshot/gallery_manager.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "kit/camera_fade.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/services/device.h"
#include "platform/services/gallery.h"
#include "platform/ui/rect_transform.h"
#include "screenshot/capture_picture.h"
#include "screenshot/ui_screen_shot_manager.h"
#include "screenshot/ui_screen_shot_window.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "userdata/save_user_data.h"
#include "world/manager/world_manager.h"

namespace {

std::string ProductName() {
    engine::Device* device = engine::Device::Current();
    return device ? device->productName() : engine::Device::kProductName;
}

std::string_view AspectName(UIToogleAspects::AspectsMode mode) {
    switch (mode) {
        case UIToogleAspects::AspectsMode::Aspect_16x9: return "Aspect_16x9";
        case UIToogleAspects::AspectsMode::Aspect_1x1: return "Aspect_1x1";
        case UIToogleAspects::AspectsMode::None: break;
    }
    return "None";
}

// A PNG file as a texture whose longer side is at most `maxSize` (sampled down when bigger).
std::shared_ptr<engine::Texture2D> LoadTexture(const std::filesystem::path& path, int maxSize) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    // A file that can't be opened gives no bytes, so it ends here just like one that isn't a
    // readable picture.
    if (bytes.empty() || !texture->LoadImage(bytes)) return nullptr;
    const int w = texture->width(), h = texture->height();
    // A `maxSize` of zero or less means no limit. With 512, a 2048 x 1024 picture gets a scale of
    // 0.25 and becomes 512 x 256. The lower bound of 1 keeps a very thin picture from losing a
    // side: 4000 x 3 would otherwise round down to a height of 0.
    if (maxSize > 0 && std::max(w, h) > maxSize) {
        const double scale = double(maxSize) / std::max(w, h);
        const int sw = std::max(1, int(w * scale)), sh = std::max(1, int(h * scale));
        auto small = std::make_shared<engine::Texture2D>(sw, sh);
        // Each target pixel takes one source pixel, found by dividing by the scale: at 0.25, x =
        // 10 reads column 40. As the target size was rounded down, the result stays inside the
        // source.
        for (int y = 0; y < sh; ++y) {
            for (int x = 0; x < sw; ++x)
                small->SetPixel32(x, y, texture->GetPixel32(int(x / scale), int(y / scale)));
        }
        texture = small;
    }
    texture->Apply();
    return texture;
}

void ShowFailure(const std::string& msg) {
    Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OK, "FAILED", msg, {});
}

}  // namespace

void GalleryManager::Awake() {
    if (goScreenShotWindow) goScreenShotWindow->SetActive(false);
}

void GalleryManager::OnApplicationFocus(bool focus) {
    // RequestPermissionCamera polls this flag to learn when the system's dialogue has closed.
    m_has_focus = focus;
}

// --- capture -----------------------------------------------------------------------------

std::shared_ptr<engine::Texture2D> GalleryManager::CaptureScreenToCamera(
    bool bFullScreen, const std::shared_ptr<engine::CameraPassCapture>& drawn) {
    MainCameraManager* cameras = MainCameraManager::Instance();
    if (!cameras || !cameras->mainCamera()) return nullptr;
    engine::Camera* camera = cameras->mainCamera();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Worked out by the same rule as in AskForDrawnCapture. If the screen size or the aspect
    // changed in between, the kept picture is of another part and the camera is rendered again
    // below.
    const screenshot::CaptureArea area = screenshot::CaptureAreaFor(w, h, bFullScreen);
    // The frame has drawn the camera already: its pixels are read back once, not drawn again.
    std::shared_ptr<engine::Texture2D> tex =
        drawn ? drawn->Take(camera, area.sx, area.sy, area.width, area.height) : nullptr;
    // Reached without a kept capture as well as when it had nothing to give. This call takes the
    // full screen size besides the part's origin and size, so the camera can be drawn at screen
    // scale and only the part kept.
    if (!tex) {
        tex = CameraAspects::DynimicRenderToTexture2D(camera, area.sx, area.sy, w, h, area.width,
                                                      area.height, TextureFormat::ARGB32);
    }
    if (tex) tex->Apply();
    return tex;
}

// Call this before the frame draws, with no wait in between. A null answer is no failure for the
// caller: CaptureScreenToCamera then renders the picture itself.
std::shared_ptr<engine::CameraPassCapture> GalleryManager::AskForDrawnCapture() {
    MainCameraManager* cameras = MainCameraManager::Instance();
    if (!cameras || !cameras->mainCamera()) return nullptr;
    const screenshot::CaptureArea area = screenshot::CaptureAreaFor(
        engine::Screen::width(), engine::Screen::height(), cameras->IsFullScreen());
    return engine::CameraPassCapture::Request(cameras->mainCamera(), area.sx, area.sy, area.width,
                                              area.height);
}

void GalleryManager::OnScreenShot() {
    // The world lets go of its controlled object on every press, before the frame that will be
    // captured, even when a running capture makes the press start nothing else.
    if (WorldManager* world = WorldManager::Instance()) world->ReleaseControlObject();
    if (!coTakeScreenshotAndSave)
        coTakeScreenshotAndSave = StartRoutine(TakeScreenshotAndSave(goScreenShotWindow));
}

// Ends with the preview window on screen; nothing is written to the gallery until OnSaveGallery is
// called. The sound and the flash come before the checks, so they play even if no window can be
// made.
engine::Routine GalleryManager::TakeScreenshotAndSave(engine::Ref<engine::SceneObject> dest) {
    // The picture is the one a frame draws: on a frame the game does not draw (every other
    // one while nobody touches the screen) the capture waits for the next, asked before it
    // draws, so its end reads what it drew.
    while (!engine::App::Current().WillThisFrameRender()) co_await engine::NextFrame{};
    std::shared_ptr<engine::CameraPassCapture> drawn = AskForDrawnCapture();
    co_await engine::EndOfFrame{};
    if (iAudio* audio = iAudio::Instance()) audio->Play("takeshot");
    // The captured frame has been drawn by now, so the flash is not in the kept picture. It runs
    // beside this routine, which doesn't wait for it.
    StartRoutine(Tavokit::CameraFade::Flash(engine::Color::white, 0.1f));
    MainCameraManager* cameras = MainCameraManager::Instance();
    std::shared_ptr<engine::Texture2D> tex =
        CaptureScreenToCamera(!cameras || cameras->IsFullScreen(), drawn);
    drawn.reset();
    // `dest` is checked here and not at the start because the placeholder may have gone away
    // during the waits above.
    if (!tex || !dest || m_window_template.empty()) co_return;

    // The copy becomes a sibling of the placeholder, which is what lets the placeholder's anchors
    // and offsets be copied over below and mean the same place.
    engine::SceneObject* copy = m_window_template.Instantiate(dest->parent());
    if (!copy) co_return;
    // The copy is only set active further down, so the search is told to include inactive objects.
    // It has to come before SetAspectsMode, which marks the aspect on whatever this field points
    // to.
    m_toogle_aspects = copy->GetComponentInChildren<UIToogleAspects>(true);
    // The first window of a run settles the aspect on 16:9. The picture is already taken, so this
    // affects the next capture, not the one about to be shown.
    if (s_aspectsMode == AspectsMode::None) s_aspectsMode = AspectsMode::Aspect_16x9;
    SetAspectsMode(s_aspectsMode);

    copy->SetActive(true);
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    auto* from = ui::RectOf(dest.get());
    auto* to = ui::RectOf(copy);
    if (from && to) {
        to->SetAnchorMin(from->anchorMin());
        to->SetAnchorMax(from->anchorMax());
        to->SetAnchoredPosition(from->anchoredPosition());
        to->SetSizeDelta(from->sizeDelta());
    }
    if (auto* window = copy->GetComponent<UIScreenShotWindow>()) {
        window->SetTexture(tex);
        m_newest_window = window;
    }
}

// --- aspect ------------------------------------------------------------------------------

void GalleryManager::SetAspectsMode(AspectsMode mode) {
    // Every mode but 1:1 counts as full screen, `None` included, so the 16:9 setting captures the
    // whole screen whatever its real shape. `s_aspectsMode` is not changed here; callers set it
    // themselves.
    if (MainCameraManager* cameras = MainCameraManager::Instance())
        cameras->SetFullScreen(mode != AspectsMode::Aspect_1x1);
    if (m_toogle_aspects) {
        const AspectsMode shown = mode == AspectsMode::Aspect_16x9  ? AspectsMode::Aspect_16x9
                                  : mode == AspectsMode::Aspect_1x1 ? AspectsMode::Aspect_1x1
                                                                    : AspectsMode::None;
        m_toogle_aspects->SetAspectsMenu(shown);
    }
}

void GalleryManager::ToogleAspect() {
    // Anything other than 1:1 turns into 1:1, so from `None` the first press gives 1:1 and the
    // next 16:9.
    s_aspectsMode = s_aspectsMode == AspectsMode::Aspect_1x1 ? AspectsMode::Aspect_16x9
                                                             : AspectsMode::Aspect_1x1;
    SetAspectsMode(s_aspectsMode);
    userdata::SendActionEvent({"Camera", "Aspect", std::string(AspectName(s_aspectsMode))});
}

// --- gallery -----------------------------------------------------------------------------

engine::Routine GalleryManager::RequestPermissionCamera(std::function<void(bool)> callback) {
    engine::Gallery* gallery = engine::Gallery::Current();
    if (gallery && gallery->CheckPermission() == engine::GalleryPermission::Granted) {
        if (callback) callback(true);
        co_return;
    }
    if (gallery) gallery->RequestPermission();
    // Right after the request the game still has the focus. Without this pause the loop below
    // could end at once and the permission be read before the player has answered.
    co_await engine::WaitForSeconds{0.2};
    // The system's dialogue takes the focus while it asks.
    while (!m_has_focus) co_await engine::NextFrame{};
    // Looked up again, as the waits may have outlived the first pointer. With no gallery the
    // answer is false.
    gallery = engine::Gallery::Current();
    const bool granted =
        gallery && gallery->CheckPermission() == engine::GalleryPermission::Granted;
    if (callback) callback(granted);
}

void GalleryManager::OnSaveGallery(std::shared_ptr<engine::Texture2D> texture,
                                   std::function<void(bool)> callback) {
    // A missing texture is answered at once, without a message or a permission request.
    if (!texture) {
        if (callback) callback(false);
        return;
    }
    // Both values are moved into the routine's own parameters, so they live through its waits
    // after this call has returned.
    StartRoutine(SaveWhenPermitted(std::move(texture), std::move(callback)));
}

engine::Routine GalleryManager::SaveWhenPermitted(std::shared_ptr<engine::Texture2D> texture,
                                                  std::function<void(bool)> callback) {
    // The flag is shared between this routine and the callback, so the callback has somewhere to
    // write even if this routine has ended first.
    auto authority = std::make_shared<bool>(false);
    // Started first and then waited for by name: a routine or callback made inside the
    // co_await expression would be a temporary living across the wait.
    engine::RoutineHandle asking =
        StartRoutine(RequestPermissionCamera([authority](bool granted) { *authority = granted; }));
    co_await asking;
    // Also reached when there is no gallery at all, since that too is answered with false.
    if (!*authority) {
        ShowFailure(fmt::format("{0} may not save pictures on this device.\n"
                                "Allow it to use your pictures, then try again.",
                                ProductName()));
        if (callback) callback(false);
        co_return;
    }
    Save(texture, std::move(callback));
}

// Reserves a file in the album, gives its path to the picture writer, and finishes in the writer's
// callback. `callback` may therefore be called after this method has returned.
void GalleryManager::Save(const std::shared_ptr<engine::Texture2D>& texture,
                          std::function<void(bool)> callback) {
    const std::string product = ProductName();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, so the name shows the player's own clock. The result goes into `local` and not
    // into a buffer shared with other callers.
    localtime_r(&now, &local);
    const std::string name = screenshot::GalleryFileName(product, local);

    engine::Gallery* gallery = engine::Gallery::Current();
    UIScreenShotManager* manager = UIScreenShotManager::Instance();
    std::filesystem::path file;
    // Success is judged by `file`, which the reservation fills in; the permission it answers is
    // only logged.
    const engine::GalleryPermission permission =
        gallery ? gallery->ReserveImageFile(screenshot::GalleryAlbum(product), name, file)
                : engine::GalleryPermission::Denied;
    engine::LogInfo(std::string("Permission result: ") + engine::GalleryPermissionName(permission));
    // Takes a copy of `callback`, since the success path further down needs it too. Both ways to
    // fail, no file to write and a failed write, go through here and show the same message.
    auto failed = [callback] {
        ShowFailure("The picture could not be saved.\n"
                    "Check that the pictures folder exists and can be written.");
        if (callback) callback(false);
    };
    if (file.empty() || !manager) {
        failed();
        return;
    }
    // The lambda holds copies of all it uses because it can run after this method's locals are
    // gone. The picture keeps the texture alive for the writer in the same way.
    manager->WritePicture(file.string(), screenshot::PictureOf(texture),
                          [file, callback, failed](bool written) {
                              // Comes before the check on `written`, so the reserved file is
                              // released whether the write worked or not.
                              if (engine::Gallery* g = engine::Gallery::Current())
                                  g->ReleaseImageFile(file);
                              if (!written) {
                                  failed();
                                  return;
                              }
                              // Only a written picture is reported and counted. The count is saved
                              // before the caller hears of the success.
                              userdata::SendActionEvent({"Camera", "TakeShot"});
                              if (SaveUserData* user = SaveUserData::Instance()) {
                                  ++user->debug_count_screenshot;
                                  user->SaveFile();
                              }
                              if (callback) callback(true);
                          });
}

// --- picking -----------------------------------------------------------------------------

void GalleryManager::PickImage(int maxSize, engine::Ref<ui::RawImage> image) {
    engine::Gallery* gallery = engine::Gallery::Current();
    if (!gallery) return;
    engine::LogInfo(std::string("Permission result: ") +
                    engine::GalleryPermissionName(gallery->CheckPermission()));
    const auto path = gallery->PickImage("Select a PNG image", "image/png");
    engine::LogInfo("Image path: " + (path ? path->string() : std::string()));
    // No path means nothing was picked, and the method ends quietly.
    if (!path) return;
    auto texture = LoadTexture(*path, maxSize);
    if (!texture) {
        engine::LogInfo("Couldn't load texture from " + path->string());
        return;
    }
    if (image) {
        image->texture = texture;
    }
}

void GalleryManager::OnLoadGallery() {
    StartRoutine(LoadWhenPermitted());
}

// Waits for the permission as SaveWhenPermitted does, but a refusal ends it without telling the
// player.
engine::Routine GalleryManager::LoadWhenPermitted() {
    auto authority = std::make_shared<bool>(false);
    engine::RoutineHandle asking =
        StartRoutine(RequestPermissionCamera([authority](bool granted) { *authority = granted; }));
    co_await asking;
    engine::Gallery* gallery = engine::Gallery::Current();
    // The picker's state is checked after the wait, as it can change while the permission is being
    // asked for. The picture's longer side is limited to 512 pixels.
    if (*authority && gallery && !gallery->IsMediaPickerBusy()) PickImage(512, {});
}
