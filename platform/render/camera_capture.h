#pragma once
// The off-screen capture: one extra render of a camera into a temporary target, read back
// into a CPU texture; or the same pixels read from the frame's own pass of the camera.
#include <memory>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/texture_format.h"

namespace engine {

class Camera;
class Texture2D;

// Renders `camera` once into a temporary screen_width x screen_height target and copies the
// part starting at (sx, sy) (lower-left origin) into a new tex_width x tex_height texture, as
// much as fits. The camera and the active target are left as they were. Null for a missing
// camera, sizes outside 1..8192, or no renderer. The texture is not applied.
std::shared_ptr<Texture2D> RenderCameraToTexture(Camera* camera, int sx, int sy, int screen_width,
                                                 int screen_height, int tex_width, int tex_height,
                                                 TextureFormat format);

// The same picture taken from a frame being drawn instead of a second render: asked before the
// frame draws, it copies the part (sx, sy, width, height) of the screen right after `camera`'s
// pass, while nothing above the camera has been drawn yet. That gives the pixels of
// RenderCameraToTexture exactly when the camera draws on the screen, clears its viewport and
// the part lies inside the viewport; otherwise nothing is kept and the caller renders again.
class CameraPassCapture {
public:
    // Asks the next rendered frame; none without a renderer or when the pixels would differ.
    static std::shared_ptr<CameraPassCapture> Request(Camera* camera, int sx, int sy, int width,
                                                      int height);
    // The kept picture (not applied) when it is of this camera and part and of the frame now
    // ending; taken once. None otherwise.
    std::shared_ptr<Texture2D> Take(const Camera* camera, int sx, int sy, int width, int height);

private:
    const Camera* camera_ = nullptr;
    int sx_ = 0, sy_ = 0, width_ = 0, height_ = 0;
    int frame_ = -1;  // the frame the pixels are of
    std::vector<Color32> pixels_;
};

}  // namespace engine
