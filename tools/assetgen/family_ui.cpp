// Interface pieces: 9-slice panels and buttons, toggles, slider, progress bar, spinner, badges,
// marks, frames, the recycle area, colour swatches and the app icon.
#include <cmath>
#include <string>

#include "tools/assetgen/draw.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

// A thick coloured rim around a lighter body; borders cover the rounded corners.
void panel(Emitter& out, const std::string& path, const Theme& rim, Rgb body, double bodyAlpha) {
    Canvas c(160, 160);
    Sticker s(c.cr(), 4.5);
    // The rim is 144 square and the body 118, which leaves a band of 13 on every side. The three
    // inner calls below repeat the same rectangle, so they must be moved or resized together.
    s.gradient(rrect(8, 6, 144, 144, 38), rim.light, rim.base, 6, 40);
    // A solid white coat goes under the body colour, so a bodyAlpha below 1 mixes the body with
    // white and not with the rim.
    s.inner(rrect(21, 19, 118, 118, 26), palette::kWhite, 1.0);
    s.inner(rrect(21, 19, 118, 118, 26), body, bodyAlpha);
    s.innerLine(rrect(21, 19, 118, 118, 26), 3, rim.dark, 0.6);
    s.shadow(0, 4, 9, 0.3);
    s.draw();
    // The rim's corner curve ends at 8 + 38 = 46 across and 6 + 38 = 44 down, inside the 48 px
    // border. A larger radius or inset needs a larger border, or the curve would be stretched.
    out.sprite(path, c, nineSlice(48));
}

// A raised pill button; pressed, the face sinks onto its lip.
void button(Emitter& out, const std::string& path, const Theme& t, bool pressed) {
    Canvas c(160, 100);
    // The dark lip stays at y = 14 to 92 while the face moves. Raised, the face ends at 6 + 78 =
    // 84 and shows 8 px of lip; pressed, it ends at 90 and shows 2. Canvas and borders are equal
    // in both states, so swapping the sprites does not shift the button.
    const double faceY = pressed ? 12 : 6;
    Sticker s(c.cr(), 4.5);
    s.shape(rrect(8, 14, 144, 78, 32), t.dark);
    // The gradient limits and the highlight below are measured from faceY, so the shading travels
    // with the face.
    s.gradient(rrect(8, faceY, 144, 78, 32), t.light, t.base, faceY, faceY + 50);
    s.inner(rrect(24, faceY + 7, 112, 18, 9), palette::kWhite, 0.45);
    if (!pressed) s.shadow(0, 4, 7, 0.28);
    s.draw();
    // The side borders of 44 clear the curve, which ends at 8 + 32 = 40. The other two take 50 +
    // 42 = 92 of the 100 px height, which leaves an 8 px band to stretch vertically.
    out.sprite(path, c, nineSlice(44, 50, 44, 42));
}

void toggle(Emitter& out, const std::string& path, bool on) {
    Canvas c(120, 64);
    const Theme t = on ? theme::kGrass : Theme{hex(0xe4e4ec), hex(0xc9c9d6), hex(0xa9a9bb)};
    // The two knob positions lie 28 either side of x = 60, the middle of the canvas, so on and off
    // mirror each other.
    const double knobX = on ? 88 : 32;
    Sticker s(c.cr(), 4);
    // The track shades from dark to base, the reverse of the raised pieces, which go from light to
    // base. That makes it read as a groove with the knob lying in it.
    s.gradient(rrect(6, 8, 108, 46, 23), t.dark, t.base, 8, 40);
    s.shape(disc(knobX, 31, 19), palette::kWhite);
    s.inner(disc(knobX, 35, 13), palette::kTintLight);
    s.shadow(0, 3, 6, 0.25);
    s.draw();
    out.sprite(path, c);
}

void slider(Emitter& out) {
    {
        // Track and fill use the same canvas, rectangle and borders, so the fill lies exactly over
        // the track when both are given the same frame. Change one and the other has to follow.
        Canvas c(96, 32);
        Sticker s(c.cr(), 3.5);
        s.gradient(rrect(5, 6, 86, 20, 10), hex(0xcfd3e2), hex(0xe6e9f2), 6, 26);
        s.draw();
        // The rounded ends finish at 5 + 10 = 15, within the 16 px side borders. The remaining 64
        // px in the middle stretch with the slider's length.
        out.sprite("ui/slider_track", c, nineSlice(16, 14, 16, 14));
    }
    {
        Canvas c(96, 32);
        Sticker s(c.cr(), 3.5);
        s.gradient(rrect(5, 6, 86, 20, 10), theme::kSky.light, theme::kSky.base, 6, 26);
        s.inner(rrect(12, 9, 72, 5, 2.5), palette::kWhite, 0.5);
        s.draw();
        out.sprite("ui/slider_fill", c, nineSlice(16, 14, 16, 14));
    }
    {
        Canvas c(56, 56);
        Sticker s(c.cr(), 4);
        s.gradient(disc(28, 27, 20), palette::kWhite, palette::kTintLight, 7, 47);
        s.inner(disc(28, 27, 8), theme::kSky.base);
        s.shadow(0, 3, 5, 0.3);
        s.draw();
        out.sprite("ui/slider_handle", c);
    }
}

void progress(Emitter& out) {
    {
        Canvas c(128, 48);
        Sticker s(c.cr(), 4);
        s.shape(rrect(4, 5, 120, 36, 18), palette::kWhite);
        // This groove has the same rectangle as the fill sprite below, on a canvas of the same
        // size. Laid over the frame, the fill therefore covers the groove and leaves the white rim
        // visible.
        s.inner(rrect(11, 12, 106, 22, 11), hex(0xe6e1f2));
        s.shadow(0, 2, 5, 0.25);
        s.draw();
        out.sprite("ui/progress_frame", c, nineSlice(24, 20, 24, 20));
    }
    {
        Canvas c(128, 48);
        Sticker s(c.cr(), 0.01);
        s.inner(rrect(11, 12, 106, 22, 11), theme::kSun.base);
        s.gradient(rrect(11, 12, 106, 22, 11), theme::kSun.light, palette::kOrange, 12, 34);
        s.draw();
        out.sprite("ui/progress_fill", c, nineSlice(24, 20, 24, 20));
    }
}

void spinner(Emitter& out) {
    Canvas c(96, 96);
    static const Rgb colours[] = {palette::kCoral, palette::kOrange, palette::kSun,
                                  palette::kGrass, palette::kSky,    palette::kGrape,
                                  palette::kPink,  palette::kCoral};
    Sticker s(c.cr(), 3);
    // Dots grow round the circle, so turning the sprite reads as motion.
    for (int i = 0; i < 8; ++i) {
        // The first dot is at the top, and since y grows downwards in cairo the rest follow
        // clockwise in steps of 45 degrees. Dot 0 is at (48, 16) with radius 4, dot 2 at (80, 48)
        // with 5.8, and dot 7 has 10.3. The furthest reach is 42.3 from the centre, inside the 48
        // available. The loop count must equal the number of colours.
        const double a = -M_PI / 2 + i * M_PI / 4;
        s.shape(disc(48 + 32 * std::cos(a), 48 + 32 * std::sin(a), 4 + i * 0.9), colours[i]);
    }
    s.draw();
    out.sprite("ui/spinner", c);
}

void playTriangle(Sticker& s, double cx, double cy, double r) {
    // The lambda copies cx, cy and r because the caller runs draw() after this function has
    // returned, when references to them would no longer be valid. The corners average out at about
    // cx - 0.07r, so the triangle looks centred on cx although its tip reaches further right than
    // its base does left.
    s.shape(
        [=](cairo_t* cr) {
            roundedPolygon(cr, {{cx - r * 0.6, cy - r}, {cx + r, cy}, {cx - r * 0.6, cy + r}},
                           r * 0.25);
        },
        palette::kWhite);
}

void badges(Emitter& out) {
    {
        Canvas c(72, 72);
        Sticker s(c.cr(), 3.5);
        s.gradient(rrect(8, 14, 56, 44, 12), theme::kSky.light, theme::kSky.base, 14, 58);
        // The plate is centred on x = 36, and the triangle is set 2 px to the right of that.
        playTriangle(s, 38, 36, 12);
        s.shadow(0, 2, 4, 0.3);
        s.draw();
        out.sprite("ui/badge_video", c);
    }
    {
        Canvas c(72, 72);
        Sticker s(c.cr(), 3.5);
        s.gradient(disc(36, 38, 26), theme::kSun.light, theme::kSun.base, 12, 64);
        playTriangle(s, 39, 38, 11);
        // The star's centre is about 30 px from the centre of the disc, whose radius is 26, so it
        // sits across the upper right edge. It is added after the disc and triangle to lie on top.
        s.shape([](cairo_t* cr) { star(cr, 57, 16, 12, 5.5, 5, 0, 1.5); }, palette::kCoral);
        s.shadow(0, 2, 4, 0.3);
        s.draw();
        out.sprite("ui/badge_rewarded", c);
    }
    {
        Canvas c(64, 64);
        Sticker s(c.cr(), 3.5);
        s.gradient(disc(32, 32, 25), theme::kGrass.light, theme::kGrass.base, 7, 57);
        s.innerLine(
            [](cairo_t* cr) {
                cairo_move_to(cr, 21, 33);
                cairo_line_to(cr, 29, 41);
                cairo_line_to(cr, 44, 24);
            },
            7, palette::kWhite);
        s.shadow(0, 2, 4, 0.3);
        s.draw();
        out.sprite("ui/mark_selected", c);
    }
    {
        Canvas c(64, 64);
        Sticker s(c.cr(), 3.5);
        // With y pointing down, the arc from pi to 2 pi passes over the top, from (21, 28) to (43,
        // 28), and goes on down the right leg. The second line adds the left leg. Both legs end at
        // 32, where the lock body, which starts at 30 and is added later, covers their ends.
        s.line(
            [](cairo_t* cr) {
                cairo_arc(cr, 32, 28, 11, M_PI, 2 * M_PI);
                cairo_line_to(cr, 43, 32);
            },
            6, hex(0xb9bfd0));
        s.line(
            [](cairo_t* cr) {
                cairo_move_to(cr, 21, 32);
                cairo_line_to(cr, 21, 28);
            },
            6, hex(0xb9bfd0));
        s.gradient(rrect(14, 30, 36, 28, 7), theme::kSun.light, theme::kSun.dark, 30, 58);
        s.inner(disc(32, 41, 4.5), palette::kOutline);
        s.inner(rrect(30.5, 42, 3, 9, 1.5), palette::kOutline);
        s.shadow(0, 2, 4, 0.3);
        s.draw();
        out.sprite("ui/lock", c);
    }
}

void frames(Emitter& out) {
    Canvas c(160, 160);
    Sticker s(c.cr(), 4);
    // Two nested outlines in one path make a frame 16 px wide with an open middle. In cairo the
    // even-odd rule leaves such a hole, while the winding rule fills it when both outlines run the
    // same way, so the result rests on the rule that shape() fills with.
    s.shape(
        [](cairo_t* cr) {
            roundedRect(cr, 6, 6, 148, 146, 18);
            roundedRect(cr, 22, 22, 116, 114, 6);
        },
        palette::kWhite);
    s.shadow(0, 3, 7, 0.3);
    s.draw();
    out.sprite("ui/screenshot_frame", c, nineSlice(40));
}

void recycleArea(Emitter& out, bool highlighted) {
    Canvas c(160, 160);
    cairo_t* cr = c.cr();
    Sticker s(cr, 4);
    // Highlighted, a faint halo of radius 74 surrounds a solid disc of 62; otherwise the same disc
    // is translucent white with a dashed edge. The halo ends at 154, so it still fits the 160
    // canvas.
    if (highlighted) {
        s.inner(disc(80, 80, 74), palette::kCoral, 0.35);
        s.gradient(disc(80, 80, 62), theme::kCoral.light, theme::kCoral.base, 18, 142);
    } else {
        s.inner(disc(80, 80, 62), palette::kWhite, 0.55);
        s.detail(
            [](cairo_t* cr) {
                // Cairo reads the dash pattern when it strokes, so it is set together with the
                // path, ahead of the stroke. cairo_set_dash copies the values, so the local array
                // need not outlive the lambda.
                const double dash[] = {12, 9};
                cairo_set_dash(cr, dash, 2, 0);
                circle(cr, 80, 80, 62);
            },
            4);
    }
    s.draw();
    // Lifted a little when an object hovers, as if the can opens up for it.
    const double size = highlighted ? 84 : 72;
    // Subtracting half the size keeps the icon centred while it grows: 72 puts its corner at (44,
    // 44), 84 at (38, 38), and the lift then moves that to (38, 35). It is drawn after s.draw() so
    // that the disc does not cover it.
    drawIcon(cr, "trash", 80 - size / 2, 80 - size / 2 - (highlighted ? 3 : 0), size,
             highlighted ? palette::kWhite : hex(0xd7dbe6));
    out.sprite(highlighted ? "ui/recycle_area_highlight" : "ui/recycle_area", c);
}

void swatches(Emitter& out) {
    {
        Canvas c(64, 64);
        Sticker s(c.cr(), 3.5);
        s.shape(disc(32, 32, 24), palette::kWhite);
        s.draw();
        out.sprite("ui/swatch", c);
    }
    {
        Canvas c(64, 64);
        Sticker s(c.cr(), 3);
        // The ring runs from radius 25 to 30 around the same centre as the plain swatch, whose
        // radius is 24. Laid over each other, they leave a 1 px gap.
        s.shape(
            [](cairo_t* cr) {
                circle(cr, 32, 32, 30);
                circle(cr, 32, 32, 25);
            },
            palette::kWhite);
        s.draw();
        out.sprite("ui/swatch_selected", c);
    }
    {
        Canvas c(4, 4);
        // Painting the whole surface directly gives opaque white right up to the edges, with no
        // outline or transparent margin.
        cairo_set_source_rgb(c.cr(), 1, 1, 1);
        cairo_paint(c.cr());
        out.sprite("ui/white", c);
    }
}

void appIcon(Emitter& out) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    // The tile outline is kept in a variable because the background, the clip and the gloss all
    // have to follow exactly the same shape.
    const PathFn tile = rrect(8, 8, 240, 240, 56);
    Sticker back(cr, 5);
    back.gradient(tile, hex(0x7cc8ff), hex(0xc9ecff), 8, 200);
    back.draw();
    // The clip keeps the scene inside the rounded tile. A cairo clip can only be narrowed, so the
    // saved state is what allows it to be lifted again. scene.draw() has to run before the
    // restore, or the meadow, which extends from -10 to 270, would spill past the corners.
    cairo_save(cr);
    tile(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    Sticker scene(cr, 5);
    scene.shape(disc(200, 62, 26), palette::kSun);
    scene.shape(
        [](cairo_t* cr) {
            cairo_move_to(cr, -10, 200);
            cairo_curve_to(cr, 60, 150, 190, 150, 270, 190);
            cairo_line_to(cr, 270, 270);
            cairo_line_to(cr, -10, 270);
            cairo_close_path(cr);
        },
        palette::kGrass);
    // The head spans x = 66 to 190 near y = 136, and the hair below starts and ends at those same
    // points. If the head is moved or resized, the hair curve needs the same change.
    scene.shape(disc(128, 140, 62), hex(0xffe0c2));
    scene.shape(
        [](cairo_t* cr) {
            cairo_move_to(cr, 66, 136);
            cairo_curve_to(cr, 62, 84, 100, 70, 128, 72);
            cairo_curve_to(cr, 160, 70, 196, 86, 190, 136);
            cairo_curve_to(cr, 170, 112, 150, 104, 124, 108);
            cairo_curve_to(cr, 100, 110, 80, 118, 66, 136);
            cairo_close_path(cr);
        },
        hex(0x9a6ad6));
    // An eye is a line only 0.01 long, stroked 14 wide. With round caps that comes out as a dot;
    // with flat caps it would be nearly invisible. The eyes lie 22 either side of x = 128 and the
    // cheeks 34.
    scene.detail(
        [](cairo_t* cr) {
            cairo_move_to(cr, 106, 142);
            cairo_line_to(cr, 106.01, 142);
        },
        14);
    scene.detail(
        [](cairo_t* cr) {
            cairo_move_to(cr, 150, 142);
            cairo_line_to(cr, 150.01, 142);
        },
        14);
    scene.inner([](cairo_t* cr) { ellipse(cr, 94, 164, 11, 7); }, palette::kPink, 0.8);
    scene.inner([](cairo_t* cr) { ellipse(cr, 162, 164, 11, 7); }, palette::kPink, 0.8);
    // Angles between 0 and pi are the lower half of a circle here, so the arc is a smile with its
    // lowest point at (128, 174). Trimming 0.5 from each end keeps it symmetrical.
    scene.detail([](cairo_t* cr) { cairo_arc(cr, 128, 156, 18, 0.5, M_PI - 0.5); }, 6);
    scene.shape([](cairo_t* cr) { star(cr, 52, 60, 26, 12, 5, -0.2, 4); }, palette::kSun);
    scene.draw();
    cairo_restore(cr);
    gloss(cr, tile, 20, 14, 216, 70, 35, 0.18);
    out.sprite("ui/app_icon", c);
}

void emitUi(Emitter& out) {
    // The paths act as names: panel_message, panel_sticker and panel_plain appear again in the
    // page list at the end of this function, so a rename has to be made in both places.
    panel(out, "ui/panel_message", theme::kSky, palette::kCream, 1.0);
    panel(out, "ui/panel_popup", theme::kCoral, palette::kWhite, 1.0);
    panel(out, "ui/panel_window", theme::kGrass, hex(0xf1fbef), 1.0);
    panel(out, "ui/panel_sticker", theme::kSun, palette::kWhite, 0.88);
    panel(out, "ui/panel_plain", theme::kTint, palette::kTintLight, 1.0);
    const std::pair<const char*, Theme> buttons[] = {
        {"primary", theme::kGrass},
        {"secondary", theme::kSky},
        {"danger", theme::kCoral},
        {"plain", theme::kTint},
    };
    // Each entry yields two sprites, such as ui/btn_primary and ui/btn_primary_pressed. The
    // explicit std::string is needed because two plain C strings cannot be joined with +.
    for (const auto& [name, t] : buttons) {
        button(out, std::string("ui/btn_") + name, t, false);
        button(out, std::string("ui/btn_") + name + "_pressed", t, true);
    }
    toggle(out, "ui/toggle_on", true);
    toggle(out, "ui/toggle_off", false);
    slider(out);
    progress(out);
    spinner(out);
    badges(out);
    frames(out);
    recycleArea(out, false);
    recycleArea(out, true);
    swatches(out);
    appIcon(out);
    // What the town screen shows as it opens, and its sticker panel (the strip, the item cards
    // and their lock badges): one texture between the town's own pages. Only these: the page is
    // decoded as the world screen builds.
    out.page("ui/world",
             {"ui/btn_primary", "ui/btn_secondary", "ui/panel_message", "ui/btn_round",
              "ui/icon_plus", "ui/icon_avatar_mode", "ui/icon_arrow_left", "ui/icon_arrow_right",
              "ui/icon_reset", "ui/icon_settings", "ui/icon_camera", "ui/icon_share",
              "ui/icon_stickers_show", "ui/icon_stickers_hide", "ui/panel_sticker",
              "ui/panel_plain", "ui/badge_video", "ui/badge_rewarded"});
}

}  // namespace

ASSETGEN_FAMILY("ui", emitUi);

}  // namespace assetgen
