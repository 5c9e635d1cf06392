#pragma once
// Byte orders of RGBA8 pixels as the GL and the files want them.
#include <cstddef>

#include "platform/render/color.h"

namespace engine {

// The screen's B, G, R, A bytes to opaque R, G, B, A, in place. Opaque as a screen without an
// alpha channel reads: nothing composites the screen, so its alpha means nothing.
void ScreenBytesToRgba(Color32* pixels, size_t count);

}  // namespace engine
