#pragma once
// Pixel read-back from a render target into a CPU texture. Pixel (0, 0) is the lower-left
// corner on both sides (SDL counts rows from the top: the flip happens here).
#include "platform/render/rect.h"

namespace engine {

class RenderTexture;
class Texture2D;

// Copies `source` (target pixels, lower-left origin) of `from` (null: the renderer's read
// target: the render texture being drawn, else the active one, else the screen) into `dest`
// at (destX, destY). Parts outside the target or the texture are skipped. False when nothing
// could be read (no renderer, empty overlap). Call dest.Apply() to draw the result.
bool ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY,
                RenderTexture* from = nullptr);

}  // namespace engine
