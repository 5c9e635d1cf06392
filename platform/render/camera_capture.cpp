// The off-screen capture: one extra render of a camera into a temporary target, read back; or
// the same pixels kept from the frame's own pass of the camera.
#include "platform/render/camera_capture.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/read_pixels.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"
#include "platform/resources/png_image.h"

namespace engine {

namespace {

bool SideFits(int side) {
    return side >= 1 && side <= engine::kMaxImageSide;
}

// Puts the camera and the active target back however the capture ends.
class CameraTargetRestore {
public:
    explicit CameraTargetRestore(engine::Camera& camera)
        : camera_(camera),
          target_(camera.targetTexture),
          active_(engine::RenderTexture::active()) {}
    ~CameraTargetRestore() {
        camera_.targetTexture = target_;
        // A render-texture target is drawn again so whoever shows it sees a current picture.
        // The screen is not: it is redrawn whole by the next frame, and a lone camera drawn
        // over an already composed frame (captures run at the end of a frame) would wipe the
        // overlays above it until then.
        if (target_) camera_.Render();
        engine::RenderTexture::SetActive(active_);
    }
    CameraTargetRestore(const CameraTargetRestore&) = delete;
    CameraTargetRestore& operator=(const CameraTargetRestore&) = delete;

private:
    engine::Camera& camera_;
    std::shared_ptr<engine::RenderTexture> target_;
    engine::RenderTexture* active_;
};

}  // namespace

std::shared_ptr<Texture2D> RenderCameraToTexture(Camera* camera, int sx, int sy, int screen_width,
                                                 int screen_height, int tex_width, int tex_height,
                                                 TextureFormat textureFormat) {
    if (!engine::Alive(camera) || !engine::Renderer::Current()) return nullptr;
    if (!SideFits(screen_width) || !SideFits(screen_height) || !SideFits(tex_width) ||
        !SideFits(tex_height)) {
        engine::LogWarning("Capture size out of range: " + std::to_string(screen_width) + "x" +
                           std::to_string(screen_height) + " into " + std::to_string(tex_width) +
                           "x" + std::to_string(tex_height));
        return nullptr;
    }
    // Colour with alpha is all our targets hold; a 2D renderer keeps no depth buffer.
    auto target = std::make_shared<engine::RenderTexture>(screen_width, screen_height);
    if (!target->sdlTexture()) return nullptr;  // the GPU refused the target (logged there)

    std::shared_ptr<engine::Texture2D> texture;
    {
        CameraTargetRestore restore(*camera);
        camera->targetTexture = target;
        if (!camera->Render()) return nullptr;
        texture = std::make_shared<engine::Texture2D>(tex_width, tex_height);
        engine::RenderTexture::SetActive(target.get());
        engine::ReadPixels(engine::Rect(float(sx), float(sy), float(tex_width), float(tex_height)),
                           *texture, 0, 0, target.get());
    }
    if (!HasAlpha(textureFormat)) {
        std::vector<engine::Color32> pixels = texture->GetPixels32();
        for (engine::Color32& p : pixels) p.a = 255;
        texture->SetPixels32(pixels);
    }
    // The temporary target is released here: nothing reads it after the copy.
    return texture;
}

namespace {

// The second render starts from a transparent target and draws this camera alone: the
// screen holds the same only where the camera paints every pixel, opaque, before drawing.
bool ScreenHoldsTheRender(const Camera& camera, const RectInt& part) {
    if (camera.targetTexture || camera.clearFlags != CameraClearFlags::SolidColor ||
        camera.backgroundColor.a < 1.0f)
        return false;
    const RectInt view = camera.pixelRect();  // top-left origin
    const RectInt viewUp{view.x, camera.targetHeight() - view.y - view.height, view.width,
                         view.height};
    return viewUp.Intersect(part) == part;
}

}  // namespace

std::shared_ptr<CameraPassCapture> CameraPassCapture::Request(Camera* camera, int sx, int sy,
                                                              int width, int height) {
    Renderer* renderer = Renderer::Current();
    if (!renderer || !Alive(camera) || !SideFits(width) || !SideFits(height)) return nullptr;
    const RectInt part{sx, sy, width, height};
    if (!ScreenHoldsTheRender(*camera, part)) return nullptr;

    auto capture = std::make_shared<CameraPassCapture>();
    capture->camera_ = camera;
    capture->sx_ = sx;
    capture->sy_ = sy;
    capture->width_ = width;
    capture->height_ = height;
    std::weak_ptr<CameraPassCapture> owner = capture;
    renderer->ReadAfterCameraPass(*camera, part, [owner](std::vector<Color32>&& pixels) {
        if (auto kept = owner.lock()) {
            kept->pixels_ = std::move(pixels);
            kept->frame_ = Time::frameCount();
        }
    });
    return capture;
}

std::shared_ptr<Texture2D> CameraPassCapture::Take(const Camera* camera, int sx, int sy, int width,
                                                   int height) {
    if (frame_ != Time::frameCount() || camera != camera_ || sx != sx_ || sy != sy_ ||
        width != width_ || height != height_)
        return nullptr;
    // Still so at the end of the frame: a camera changed since it drew is rendered again.
    if (!Alive(camera) || !ScreenHoldsTheRender(*camera, {sx, sy, width, height})) return nullptr;
    frame_ = -1;
    return Texture2D::FromPixels(width, height, std::move(pixels_));
}

}  // namespace engine
