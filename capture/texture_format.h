#pragma once
// The capture's pixel formats are the renderer's.
#include "platform/render/texture_format.h"

using TextureFormat = engine::TextureFormat;
using engine::HasAlpha;
