#pragma once
// For tests that look at a drawn screen: the screen sizes they draw at, where an object lands
// on screen, whether one rect lies inside another, how light a pixel is, and the frame they
// judge, kept as a PNG when asked so a person can look too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/render/rect.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture2d.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/headless_frames.h"

namespace testsupport {

// A screen to draw on, and how its canvas follows it (0: the width, 1: the height).
struct LookCase {
    const char* name;
    int width, height;
    float matchWidthOrHeight = 0;
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

// The screen rectangle (top-left origin, as input counts) of a UI object on an overlay canvas.
inline engine::Rect ScreenRect(const engine::SceneObject* o) {
    engine::Vec3 c[4];
    ui::RectOf(o)->GetWorldCorners(c);
    const float h = float(engine::Screen::height());
    return engine::Rect::MinMax(c[0].x, h - c[2].y, c[2].x, h - c[0].y);
}

// Within half a unit on every side: rects are laid out in floats.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.yMin() >= outer.yMin() - 0.5f &&
           inner.xMax() <= outer.xMax() + 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

// A pixel by screen position from the top-left corner (frames are read bottom row first).
inline engine::Color32 PixelAt(const engine::Texture2D& f, int x, int y) {
    return f.GetPixel32(x, f.height() - 1 - y);
}

// How light a pixel looks.
inline double Luma(engine::Color32 c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// Lets three frames pass (labels rasterise, layouts and panels settle) and answers the next
// one. With the environment variable `shotsVariable` naming a folder, the frame is kept there
// as `<what>_<case>.png`.
inline std::shared_ptr<engine::Texture2D> Shot(engine::App& app, engine::Renderer& renderer,
                                               const char* shotsVariable, const std::string& what,
                                               const LookCase& screen) {
    for (int i = 0; i < 3; ++i) app.Step();
    std::shared_ptr<engine::Texture2D> frame = StepAndReadFrame(app, renderer);
    if (const char* dir = std::getenv(shotsVariable)) {
        std::filesystem::create_directories(dir);
        auto png = frame->EncodeToPNG();
        std::ofstream out(std::filesystem::path(dir) / (what + "_" + screen.name + ".png"),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    return frame;
}

}  // namespace testsupport
