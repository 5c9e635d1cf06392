/*
 * Pairs an image surface with the context that draws on it, and lets the finished surface outlive
 * the canvas.
 */
#include "tools/assetgen/canvas.h"

#include <stdexcept>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a cairo surface");
    }
    cr_.reset(cairo_create(surface_.get()));
    cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_GOOD);
}

std::shared_ptr<cairo_surface_t> Canvas::release() {
    // The context keeps its own reference to the surface, so it goes before the surface is passed
    // on.
    cr_.reset();
    cairo_surface_flush(surface_.get());
    return std::shared_ptr<cairo_surface_t>(surface_.release(), cairo_surface_destroy);
}

}  // namespace assetgen
