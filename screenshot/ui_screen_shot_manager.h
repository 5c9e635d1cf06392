#pragma once
// The town's screenshot and share buttons, with the gallery and share managers on the same
// scene object. It keeps its own registered instance (not the kit singleton), and owns the
// writer that encodes and writes every capture on a thread of its own, so no frame of the
// game pays for a PNG encode or an fsync.
#include <memory>

#include <functional>
#include <string>

#include "platform/core/busy.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/render/png_file_writer.h"

class GalleryManager;
class ShareManager;

class UIScreenShotManager : public engine::Component, public engine::BusyReporter {
public:
    // Configured field: holds the screenshot and share buttons.
    engine::Ref<engine::SceneObject> m_root;

    static inline engine::Ref<UIScreenShotManager> m_instance;
    // The registered manager; when there is none, the first one in the loaded scenes is
    // registered. Null when there is none at all.
    static UIScreenShotManager* Instance();

    GalleryManager* Gallery() const { return m_gallery.get(); }
    ShareManager* Share() const { return m_share.get(); }

    // Shows or hides the buttons (the town screen shows them in its world mode only).
    void SetActiveScreenShot(bool bActive);

    // Encodes and writes `picture` to `path` off the main thread; `done` hears from a later
    // Update whether the file is there.
    void WritePicture(std::string path, engine::PngFileWriter::Picture picture,
                      std::function<void(bool written)> done);
    // Until every capture asked for has been written and reported.
    std::string BusyReason() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::Ref<GalleryManager> m_gallery;
    engine::Ref<ShareManager> m_share;
    std::unique_ptr<engine::PngFileWriter> m_writer;  // made on the first capture
    int m_unreported = 0;                             // writes whose `done` has not run
};
