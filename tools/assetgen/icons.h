#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assetgen/draw.h"

namespace assetgen {

// The interface glyphs, each drawn in a 100x100 box with the given main colour (white for the
// tintable sprites) and light greys for secondary parts.
const std::vector<std::string>& iconNames();
void drawIcon(cairo_t* cr, const std::string& name, double x, double y, double size,
              Rgb fill = palette::kWhite);

}  // namespace assetgen
