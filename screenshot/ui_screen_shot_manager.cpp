/*
 * Registers the screenshot manager, shows or hides its buttons and passes captures to the PNG
 * writer. WritePicture queues a picture and counts it; Update has the writer deliver finished
 * writes, at which point the count drops and the caller's callback runs. BusyReason reads that
 * count and the routine handles of the gallery and share managers on the same object.
 */
#include "screenshot/ui_screen_shot_manager.h"

#include "platform/core/app.h"
#include "screenshot/gallery_manager.h"
#include "screenshot/share_manager.h"

UIScreenShotManager* UIScreenShotManager::Instance() {
    if (m_instance) return m_instance.get();
    engine::App* app = engine::App::TryCurrent();
    if (!app) return nullptr;
    if (auto* found = app->FindObjectOfType<UIScreenShotManager>(true)) m_instance = found;
    return m_instance.get();
}

void UIScreenShotManager::Awake() {
    if (!m_instance) m_instance = this;
    if (m_root) m_root->SetActive(false);
    m_gallery = GetComponent<GalleryManager>();
    m_share = GetComponent<ShareManager>();
}

void UIScreenShotManager::SetActiveScreenShot(bool bActive) {
    if (m_root) m_root->SetActive(bActive);
}

void UIScreenShotManager::WritePicture(std::string path, engine::PngFileWriter::Picture picture,
                                       std::function<void(bool)> done) {
    if (!m_writer) m_writer = std::make_unique<engine::PngFileWriter>();
    ++m_unreported;
    // The count drops before `done` runs, so a callback that asks BusyReason or starts another
    // write no longer finds this one counted.
    m_writer->Write(std::move(path), std::move(picture),
                    [self = engine::Ref<UIScreenShotManager>(this), done = std::move(done)](bool ok) {
                        if (self) --self->m_unreported;
                        if (done) done(ok);
                    });
}

std::string UIScreenShotManager::BusyReason() const {
    if (m_unreported > 0) return "writing a capture";
    if (m_gallery && m_gallery->coTakeScreenshotAndSave) return "taking a screenshot";
    if (m_share && m_share->coTakeSSAndShare) return "sharing";
    return "";
}

void UIScreenShotManager::Update() {
    if (m_writer) m_writer->Deliver();
}

void UIScreenShotManager::OnDestroy() {
    // A capture asked for still reaches its file (the writer drains its queue as it goes);
    // nobody is left to hear about it.
    m_writer.reset();
    // Only the registered manager clears the slot; a duplicate going away with its scene must not
    // unregister the other.
    if (m_instance.get() == this) m_instance = {};
}

void UIScreenShotManager::OnApplicationQuit() {
    m_instance = {};
}
