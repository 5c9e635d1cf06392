// The desktop ads simulator's pictures, in the game's sticker-book style so a simulated ad looks
// like part of the game while its tag still says what it is: the ad card and its made-up
// creative, the tag pill, the round close button, the countdown ring with its pips, the
// "reward earned" badge and the banner strip with its icon.
#include <cmath>
#include <string>

#include "tools/assetgen/draw.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

// The ring's pips: the engine lights one more of them as each twelfth of the countdown passes.
constexpr int kRingPips = 12;

// A little four-pointed twinkle.
PathFn twinkle(double cx, double cy, double r) {
    return [=](cairo_t* cr) { star(cr, cx, cy, r, r * 0.38, 4, 0, r * 0.08); };
}

// A wrapped present of width `w` whose box bottom sits at `bottom`; the ad's product.
void gift(Sticker& s, double cx, double bottom, double w) {
    const double boxH = w * 0.72, lidH = w * 0.26, lidOver = w * 0.07;
    const double boxTop = bottom - boxH, lidTop = boxTop - lidH * 0.75;
    const double ribbon = w * 0.2;
    // The bow sits behind the lid, so its loops are drawn first.
    s.shape([=](cairo_t* cr) { ellipse(cr, cx - w * 0.2, lidTop - w * 0.1, w * 0.2, w * 0.13); },
            palette::kSun);
    s.shape([=](cairo_t* cr) { ellipse(cr, cx + w * 0.2, lidTop - w * 0.1, w * 0.2, w * 0.13); },
            palette::kSun);
    s.gradient(rrect(cx - w / 2, boxTop, w, boxH, w * 0.08), theme::kCoral.base, theme::kCoral.dark,
               boxTop, bottom);
    s.inner(rrect(cx - ribbon / 2, boxTop, ribbon, boxH, 0), theme::kSun.base);
    s.gradient(rrect(cx - w / 2 - lidOver, lidTop, w + 2 * lidOver, lidH, w * 0.08),
               theme::kCoral.light, theme::kCoral.base, lidTop, lidTop + lidH);
    s.inner(rrect(cx - ribbon / 2, lidTop, ribbon, lidH, 0), theme::kSun.light);
    s.shape(disc(cx, lidTop - w * 0.04, w * 0.09), theme::kSun.base);
}

// 9-slice card behind the ad: a grape rim (no game panel uses grape) round a white body.
void panel(Emitter& out) {
    Canvas c(160, 160);
    Sticker s(c.cr(), 4.5);
    s.gradient(rrect(8, 6, 144, 144, 38), theme::kGrape.light, theme::kGrape.base, 6, 40);
    s.inner(rrect(21, 19, 118, 118, 26), palette::kWhite);
    s.innerLine(rrect(21, 19, 118, 118, 26), 3, theme::kGrape.dark, 0.6);
    s.shadow(0, 4, 9, 0.3);
    s.draw();
    out.sprite("ui/ad_panel", c, nineSlice(48));
}

// The made-up creative: a present on a sunburst, with twinkles.
void creative(Emitter& out) {
    constexpr double W = 480, H = 300;
    Canvas c(static_cast<int>(W), static_cast<int>(H));
    cairo_t* cr = c.cr();
    const PathFn frame = rrect(6, 6, W - 12, H - 12, 30);
    Sticker back(cr, 4.5);
    back.gradient(frame, theme::kGrape.light, hex(0xf6c9ef), 6, H - 6);
    back.draw();

    cairo_save(cr);
    frame(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Rays from behind the present.
    const double cx = W / 2, cy = H * 0.55;
    for (int i = 0; i < 16; i += 2) {
        const double a0 = i * M_PI / 8, a1 = (i + 1) * M_PI / 8;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 600 * std::cos(a0), cy + 600 * std::sin(a0));
        cairo_line_to(cr, cx + 600 * std::cos(a1), cy + 600 * std::sin(a1));
        cairo_close_path(cr);
    }
    setColor(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    // A soft hill for the present to stand on.
    Sticker ground(cr, 4.5);
    ground.shape(
        [=](cairo_t* cr) {
            cairo_move_to(cr, -10, H - 48);
            cairo_curve_to(cr, W * 0.3, H - 86, W * 0.7, H - 86, W + 10, H - 48);
            cairo_line_to(cr, W + 10, H + 10);
            cairo_line_to(cr, -10, H + 10);
            cairo_close_path(cr);
        },
        palette::kGrass);
    ground.draw();
    Sticker present(cr, 4.5);
    gift(present, cx, H - 70, 150);
    present.shadow(0, 4, 6, 0.25);
    present.draw();
    Sticker twinkles(cr, 3.5);
    twinkles.shape(twinkle(104, 76, 22), palette::kWhite);
    twinkles.shape(twinkle(382, 64, 16), palette::kSun);
    twinkles.shape(twinkle(400, 150, 24), palette::kWhite);
    twinkles.shape(twinkle(72, 170, 14), palette::kSun);
    twinkles.draw();
    cairo_restore(cr);
    gloss(cr, frame, 20, 14, W - 40, 60, 30, 0.18);
    out.sprite("ui/ad_art", c);
}

// A small tile of the same present, for the banner.
void icon(Emitter& out) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    Sticker tile(cr, 4);
    tile.gradient(rrect(6, 6, 84, 84, 22), theme::kGrape.light, theme::kGrape.base, 6, 90);
    tile.draw();
    Sticker present(cr, 3.5);
    gift(present, 48, 78, 44);
    present.draw();
    gloss(cr, rrect(6, 6, 84, 84, 22), 14, 10, 68, 24, 12, 0.2);
    out.sprite("ui/ad_icon", c);
}

// A plain pill for short labels ("Simulated ad", "no reward yet"), white to tint.
void tag(Emitter& out) {
    Canvas c(120, 56);
    Sticker s(c.cr(), 3.5);
    s.shape(rrect(5, 6, 110, 42, 21), palette::kWhite);
    s.inner(rrect(14, 10, 92, 10, 5), palette::kTintLight);
    s.draw();
    out.sprite("ui/ad_tag", c, nineSlice(28, 26, 28, 26));
}

// The round coral close button, face on its lip like the game's round buttons.
void closeButton(Emitter& out) {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    Sticker s(cr, 4);
    s.shape(disc(64, 67, 52), theme::kCoral.dark);
    s.gradient(disc(64, 61, 52), theme::kCoral.light, theme::kCoral.base, 9, 113);
    s.inner([](cairo_t* cr) { ellipse(cr, 64, 31, 30, 12); }, palette::kWhite, 0.45);
    s.shadow(0, 3, 7, 0.3);
    s.draw();
    drawIcon(cr, "close", 64 - 33, 61 - 33, 66);
    out.sprite("ui/ad_close", c);
}

// The countdown ring: a white dial with a groove the pips fill. Each pip is its own sprite at
// twelve o'clock on a canvas the size of the dial, so turning it about its centre places it.
void ring(Emitter& out) {
    {
        Canvas c(160, 160);
        Sticker s(c.cr(), 4.5);
        s.shape(disc(80, 80, 72), palette::kWhite);
        s.innerLine(disc(80, 80, 56), 20, hex(0xe6e1f2));
        s.shadow(0, 3, 7, 0.3);
        s.draw();
        out.sprite("ui/ad_ring", c);
    }
    {
        Canvas c(160, 160);
        const double half = M_PI / kRingPips * 0.72;
        Sticker s(c.cr(), 3);
        s.line(
            [half](cairo_t* cr) { cairo_arc(cr, 80, 80, 56, -M_PI / 2 - half, -M_PI / 2 + half); },
            13, palette::kWhite);
        s.draw();
        out.sprite("ui/ad_ring_pip", c);
    }
}

// "Reward earned!": a sunny ribbon with a star medallion; the engine writes the words on it.
void rewardBadge(Emitter& out) {
    Canvas c(480, 132);
    Sticker s(c.cr(), 4.5);
    s.gradient(rrect(64, 26, 398, 82, 41), theme::kSun.light, theme::kSun.base, 26, 108);
    s.inner(rrect(110, 34, 330, 14, 7), palette::kWhite, 0.5);
    s.gradient(disc(70, 66, 56), theme::kGrass.light, theme::kGrass.base, 10, 122);
    s.shape([](cairo_t* cr) { star(cr, 70, 69, 38, 17, 5, 0, 5); }, palette::kWhite);
    s.shape(twinkle(450, 22, 15), palette::kWhite);
    s.shape(twinkle(130, 112, 11), palette::kSun);
    s.shadow(0, 4, 8, 0.3);
    s.draw();
    out.sprite("ui/ad_reward", c);
}

// 9-slice banner strip: a sunny rim round a cream body, its height the banner's.
void banner(Emitter& out) {
    Canvas c(240, 100);
    Sticker s(c.cr(), 4);
    s.gradient(rrect(6, 6, 228, 88, 30), theme::kSun.light, theme::kSun.base, 6, 94);
    s.inner(rrect(16, 15, 208, 70, 22), palette::kCream);
    s.innerLine(rrect(16, 15, 208, 70, 22), 2.5, theme::kSun.dark, 0.6);
    s.shadow(0, 2, 5, 0.28);
    s.draw();
    out.sprite("ui/ad_banner", c, nineSlice(44, 40, 44, 40));
}

void emitAdsArt(Emitter& out) {
    panel(out);
    creative(out);
    icon(out);
    tag(out);
    closeButton(out);
    ring(out);
    rewardBadge(out);
    banner(out);
}

}  // namespace

ASSETGEN_FAMILY("ads_art", emitAdsArt);

}  // namespace assetgen
