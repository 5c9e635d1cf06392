#pragma once
// The off-screen capture: one extra render of a camera into a temporary target, read back
// into a CPU texture.
#include <memory>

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

}  // namespace engine
