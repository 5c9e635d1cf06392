#pragma once
// The avatar scene's snapshot component: keeps the scene drawn at the reference aspect into a
// render texture, crops the avatar out of an off-screen render and stores it as the avatar's
// PNG, and plays the editor's two change effects. The file operations and the sprite cache
// are static: the towns load and delete snapshots without an avatar scene.
#include <cstdint>
#include <functional>
#include <memory>

#include "avatar/snap/snapshot_cache.h"
#include "capture/texture_format.h"
#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

class AvatarSnap : public Tavokit::Singleton<AvatarSnap> {
public:
    static constexpr TextureFormat m_TextureFormat = TextureFormat::RGBA32;

    // Configured fields.
    engine::Ref<ui::RectTransform> m_root;  // hidden when the component is created
    engine::Ref<ui::RectTransform> m_root_fxEquip;
    engine::Ref<ui::RectTransform> m_root_fxCovert;
    engine::Ref<ui::RawImage> m_raw_img_ToCanvas;  // shows the avatar camera's picture
    engine::Ref<ui::RawImage> m_raw_img_ToSave;
    engine::TemplateRef m_goFxEquip;
    engine::TemplateRef m_goFxCovert;

    // The current App's snapshot sprites by aid.
    static avatarsnap::SnapshotSprites& resourceCache();

    // Takes a snapshot of the avatar camera; writes it for `aid` when `bSave`. A render with
    // nothing opaque in it writes nothing, so the avatar's earlier picture stays.
    void SnapToSave(bool bSave, std::int64_t aid);
    // Writes `tex` as the avatar's PNG (atomically) and forgets its cached sprite. False (and
    // the old file kept) when it could not be written.
    static bool SavePNG(std::int64_t aid, const engine::Texture2D& tex);
    // The same without the encode and the write in the frame: `tex` is the avatar's cached
    // sprite at once (what the towns show), and the renderer's file writer writes it a few
    // frames later, even if the scene changes meanwhile (quitting waits for it). A failed
    // write is logged and the cached picture forgotten, so the old file shows again. Without
    // a renderer it is written now.
    static void SavePNGLater(std::int64_t aid, const std::shared_ptr<engine::Texture2D>& tex);
    // The avatar's snapshot as a sprite (whole image, pivot at the centre, 100 pixels per
    // unit), cached by aid; none for aid 0 or a missing or unusable file.
    static std::shared_ptr<engine::Sprite> LoadPNG(std::int64_t aid);
    static void DeletePNG(std::int64_t aid);

    // Renders `camera` off screen at 1024 x 740 and crops it to the opaque pixels plus the
    // margin (avatarsnap::CropToOpaque); applied. None without a render or with nothing opaque in
    // it.
    static std::shared_ptr<engine::Texture2D> CropScreenshot(engine::Camera* camera);

    // Plays the equip effect and calls back at once.
    void OnFxEquip(std::function<void()> callback);
    // Plays the body set effect and calls back 0.4 seconds later.
    void OnFxCovert(std::function<void()> callback);

    // What the avatar camera draws into: the screen height, at the reference aspect.
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return m_renderTexture; }

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    engine::Routine CoFxCovert(std::function<void()> callback);
    engine::Camera* SnapCamera();

    engine::Ref<engine::Camera> m_camera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
};
