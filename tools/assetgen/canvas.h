#pragma once

#include <cairo.h>

#include <memory>

namespace assetgen {

// An ARGB32 cairo surface with its drawing context; the context is destroyed before the surface.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    // Flushes drawing and hands the surface over; the canvas is unusable afterwards.
    std::shared_ptr<cairo_surface_t> release();

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    std::unique_ptr<cairo_t, ContextDeleter> cr_;
};

}  // namespace assetgen
