// Round icon buttons, drawn as two sprites so the game can tint each: a white glyph
// (ui/icon_NAME) and a white-and-grey round base (ui/btn_round, ui/btn_round_pressed).
#include <string>

#include "tools/assetgen/draw.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

constexpr int kGlyph = 96;
constexpr int kBase = 128;

void roundBase(Emitter& out, const std::string& path, bool pressed) {
    Canvas c(kBase, kBase);
    // The face sits on a lip; pressing sinks the face onto it.
    const double faceY = pressed ? 66 : 61;
    Sticker s(c.cr(), 4);
    s.shape(PathFn([](cairo_t* cr) { circle(cr, 64, 67, 52); }), palette::kTintShade);
    s.gradient([faceY](cairo_t* cr) { circle(cr, 64, faceY, 52); }, palette::kWhite,
               palette::kTintLight, faceY - 52, faceY + 52);
    s.inner([faceY](cairo_t* cr) { ellipse(cr, 64, faceY - 30, 30, 13); }, palette::kWhite, 0.9);
    if (!pressed) s.shadow(0, 3, 7, 0.3);
    s.draw();
    out.sprite(path, c);
}

void emitIcons(Emitter& out) {
    roundBase(out, "ui/btn_round", false);
    roundBase(out, "ui/btn_round_pressed", true);
    for (const std::string& name : iconNames()) {
        Canvas c(kGlyph, kGlyph);
        drawIcon(c.cr(), name, 2, 2, kGlyph - 4);
        // The aspect indicators are glyphs too but read better under their own name.
        const bool aspect = name.rfind("aspect_", 0) == 0;
        out.sprite(aspect ? "ui/" + name : "ui/icon_" + name, c);
    }
}

}  // namespace

ASSETGEN_FAMILY("ui_icons", emitIcons);

}  // namespace assetgen
