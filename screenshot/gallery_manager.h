#pragma once
// The screenshot button's side: captures the town, shows each picture in a new preview
// window, keeps the capture aspect for the run, and saves pictures to the gallery.
#include <functional>
#include <memory>

#include "capture/ui_toogle_aspects.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/templates.h"
#include "platform/render/camera_capture.h"
#include "platform/render/texture2d.h"
#include "platform/ui/raw_image.h"

class UIScreenShotWindow;

class GalleryManager : public engine::Component {
public:
    using AspectsMode = UIToogleAspects::AspectsMode;

    // Configured fields. The hidden placeholder gives every preview window its parent and its
    // place; the windows themselves are made from the template.
    engine::Ref<engine::SceneObject> goScreenShotWindow;
    engine::TemplateRef m_window_template;

    engine::RoutineHandle coTakeScreenshotAndSave;
    // The aspect marker of the newest preview window.
    engine::Ref<UIToogleAspects> m_toogle_aspects;
    // The capture aspect chosen in a preview window; for the run, never saved.
    static inline AspectsMode s_aspectsMode = AspectsMode::None;

    // The screenshot button.
    void OnScreenShot();
    // The aspect button of a preview window: 16:9 and 1:1 take turns.
    void ToogleAspect();
    void SetAspectsMode(AspectsMode mode);

    // Saves `texture` to the gallery once the permission is there. `callback` hears true once
    // the picture is in its file; false when there is no texture, the permission is refused
    // or the file could not be written (the player is told why).
    void OnSaveGallery(std::shared_ptr<engine::Texture2D> texture,
                       std::function<void(bool)> callback);
    // The main camera's picture, the whole screen or the centred square; null without a
    // main camera or renderer. With `drawn` (from AskForDrawnCapture before the frame drew)
    // the picture is the one the frame already drew, when it is of the same camera and part;
    // otherwise the camera is rendered once more for it.
    static std::shared_ptr<engine::Texture2D> CaptureScreenToCamera(
        bool bFullScreen, const std::shared_ptr<engine::CameraPassCapture>& drawn = {});
    // Asks the coming frame to keep the main camera's picture for CaptureScreenToCamera at
    // the end of that frame (in the current aspect); none when it cannot be kept.
    static std::shared_ptr<engine::CameraPassCapture> AskForDrawnCapture();
    // Asks for the gallery permission when it is not granted yet, waiting for the system's
    // dialogue to give the focus back; `callback` hears whether it is granted.
    engine::Routine RequestPermissionCamera(std::function<void(bool)> callback);
    // Picks one PNG from the gallery and loads it (shown in `image` when given).
    void PickImage(int maxSize, engine::Ref<ui::RawImage> image);
    void OnLoadGallery();
    engine::Routine TakeScreenshotAndSave(engine::Ref<engine::SceneObject> dest);

    // The newest preview window (none when it was closed).
    UIScreenShotWindow* NewestWindow() const { return m_newest_window.get(); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool focus) override;

private:
    engine::Routine SaveWhenPermitted(std::shared_ptr<engine::Texture2D> texture,
                                      std::function<void(bool)> callback);
    engine::Routine LoadWhenPermitted();
    void Save(const std::shared_ptr<engine::Texture2D>& texture, std::function<void(bool)> callback);

    engine::Ref<UIScreenShotWindow> m_newest_window;
    bool m_has_focus = true;
};
