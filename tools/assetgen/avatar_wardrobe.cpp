/*
 * Draws the garments and costumes of an avatar onto a cairo context, sized from the Anatomy of the
 * body that wears them. A painter describes its outlines as path functions, hands them with their
 * colours to a Sticker, and calls draw() once the pieces are in. Prints come after that, clipped
 * to the same path function that shaped the cloth, and sleeves or small trims follow as further
 * stickers on top. Order is therefore what decides which piece covers which. Skirts, coats and
 * costumes also have a back painter for the parts seen behind the body, and it shares outline or
 * hem helpers with the front so the two stay in step.
 */
#include "tools/assetgen/avatar_wardrobe.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::avatar {
namespace {

// Shades are mixed from the garment's own colour and the outline colour, so folds and linings suit
// whatever colour the cloth has.
Rgb clothShade(Rgb c, double k = 0.22) {
    return mix(c, palette::kOutline, k);
}
Rgb clothLight(Rgb c, double k = 0.35) {
    return mix(c, palette::kWhite, k);
}

// The print of a garment, clipped to its fill so the outline stays clean.
void printOver(cairo_t* cr, const PathFn& clip, const Cloth& c, Point centre) {
    if (c.print == Print::None) return;
    // A cairo clip can only be narrowed, not widened again, so the save here and the restore at
    // the end are what keep it from cutting off later drawing. An early return between them would
    // break that.
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    // Tops and open coats cut their neck or front out with a second sub-path. Even-odd leaves that
    // area out of the clip, so no print lands in the opening.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_new_path(cr);
    setColor(cr, c.ink, 0.92);
    switch (c.print) {
        case Print::Stripes:
            // Stripes are 6 high every 14, leaving gaps of 8. They are made far larger than a
            // garment and the clip trims them, so only centre.y decides where the pattern falls.
            for (double y = centre.y - 120; y < centre.y + 200; y += 14) {
                cairo_rectangle(cr, centre.x - 200, y, 400, 6);
            }
            cairo_fill(cr);
            break;
        case Print::Dots:
            for (int j = -12; j <= 16; ++j) {
                for (int i = -10; i <= 10; ++i) {
                    // Odd rows shift by half the 16 spacing. j % 2 is -1 for negative odd rows,
                    // which shifts them left instead of right, but the dots fall on the same
                    // columns: -8 and +8 are one full step apart.
                    circle(cr, centre.x + i * 16 + (j % 2) * 8, centre.y + j * 14, 3.2);
                }
            }
            cairo_fill(cr);
            break;
        case Print::Check:
            for (double x = centre.x - 200; x < centre.x + 200; x += 16) {
                cairo_rectangle(cr, x, centre.y - 200, 6, 400);
            }
            for (double y = centre.y - 200; y < centre.y + 200; y += 16) {
                cairo_rectangle(cr, centre.x - 200, y, 400, 6);
            }
            // The bars cross, and the even-odd rule set for the clip would leave a hole at each
            // crossing. Winding fills them, and because both directions go into one fill the
            // crossings get no second coat.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            setColor(cr, c.ink, 0.45);
            cairo_fill(cr);
            break;
        case Print::Star:
            star(cr, centre.x, centre.y, 15, 7, 5, 0, 2);
            // Preserving the path lets the stroke below outline the same shape; a plain fill would
            // clear it.
            cairo_fill_preserve(cr);
            setColor(cr, palette::kOutline);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case Print::Heart:
            heart(cr, centre.x, centre.y, 24);
            cairo_fill_preserve(cr);
            setColor(cr, palette::kOutline);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case Print::Number:
            // A bolt, the team's mark.
            roundedPolygon(cr,
                           {{centre.x + 3, centre.y - 16},
                            {centre.x - 9, centre.y + 2},
                            {centre.x - 1, centre.y + 2},
                            {centre.x - 4, centre.y + 16},
                            {centre.x + 9, centre.y - 3},
                            {centre.x + 1, centre.y - 3}},
                           1.5);
            cairo_fill_preserve(cr);
            setColor(cr, palette::kOutline);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case Print::Pocket:
            // Set to one side like a chest pocket: it spans centre.x - 26 to centre.x - 10.
            roundedRect(cr, centre.x - 26, centre.y - 6, 16, 14, 3);
            cairo_fill_preserve(cr);
            setColor(cr, palette::kOutline);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case Print::None:
            break;
    }
    cairo_restore(cr);
}

// length is the share of the arm line to cover, so a coat passes 1.0 and a sleeveless garment 0 or
// less, which draws nothing. grow widens the sleeve on both sides: 2.5 makes it 5 wider than the
// arm.
void sleeves(cairo_t* cr, const Anatomy& a, const Cloth& c, double length, double grow,
             bool cuffs = true) {
    if (length <= 0) return;
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        const std::vector<Point> arm = armPoints(a, side);
        s.line([=](cairo_t* k) { polylinePath(k, arm, 0, length); }, a.armW + grow * 2, c.main);
        // The cuff takes the last 0.07 of the sleeve, for example 0.43 to 0.5 on a sleeve of 0.5.
        // It is 1 narrower than the sleeve, so it stays within the sleeve's edges.
        if (cuffs) {
            s.innerLine([=](cairo_t* k) { polylinePath(k, arm, length - 0.07, length); },
                        a.armW + grow * 2 - 1, c.trim);
        }
    }
    s.draw();
}

// Shirts and tops share this hem. Trousers start at hipY - 16 and skirts at hipY - 18, so the
// cloth overlaps by about 20 and no skin shows between them.
double hemOf(const Anatomy& a) {
    return a.hipY + 4;
}

}  // namespace

// Works from the bottom up: body, then print, then collar, then sleeves. The collar is a sticker
// of its own because it has to cover the print, which can only be painted once the body has been
// drawn.
void paintShirt(cairo_t* cr, const Anatomy& a, const Cloth& c, double sleeve, bool collar) {
    const double hem = hemOf(a);
    const PathFn body = [=](cairo_t* k) { torsoPath(k, a, 2.5, a.neckY - 4, hem); };
    Sticker s(cr, kLine);
    s.shape(body, c.main);
    // The neckband is what remains visible of this ellipse once the smaller dark one is laid over
    // it. It is 5 wide at the sides and at the bottom (neckY + 7 against neckY + 2) but only 1 at
    // the top, as the dark one sits 2 higher.
    s.inner([=](cairo_t* k) { ellipse(k, kMidX, a.neckY - 2, a.neckHalf + 2, 9); }, c.trim);
    s.inner([=](cairo_t* k) { ellipse(k, kMidX, a.neckY - 4, a.neckHalf - 3, 6); },
            clothShade(c.main, 0.5));
    s.innerLine([=](cairo_t* k) { torsoPath(k, a, -2, hem - 6, hem); }, 3, clothShade(c.main, 0.12));
    s.draw();
    printOver(cr, body, c, {kMidX, (a.shoulderY + a.waistY) / 2 + 4});
    if (collar) {
        Sticker k(cr, kLine * 0.8);
        // side mirrors one collar half about kMidX: -1 gives the left point, 1 the right.
        for (int side : {-1, 1}) {
            k.shape(
                [=](cairo_t* q) {
                    roundedPolygon(q,
                                   {{kMidX, a.neckY + 6},
                                    {kMidX + side * (a.neckHalf + 8), a.neckY - 2},
                                    {kMidX + side * (a.neckHalf + 2), a.neckY + 14}},
                                   3);
                },
                c.trim);
        }
        k.draw();
    }
    sleeves(cr, a, c, sleeve, 2.5);
}

// One top is drawn for several bodies. Heights come from the first body and widths from the
// narrowest, so the bodies are expected to share their heights. The list must not be empty, since
// front() has nothing to return then.
void paintTop(cairo_t* cr, const std::vector<Anatomy>& bodies, const Cloth& c, TopKind kind) {
    const Anatomy& a = bodies.front();
    // The narrowest torso row by row, so the top lies inside every body of the set, scooped
    // in at the armholes so the shirt's shoulders show.
    const double scoopTop = a.neckY + 4, scoopBottom = a.shoulderY + 34;
    std::vector<ProfileKey> keys;
    for (double y = a.neckY; y <= a.crotchY; y += 6) {
        // Starts larger than any real width, so the first body always replaces it.
        double half = 1e9;
        for (const Anatomy& b : bodies) half = std::min(half, torsoHalf(b, y));
        const double t = (y - scoopTop) / (scoopBottom - scoopTop);
        // The armhole scoop is half a sine wave: nothing at either end, so it joins the side
        // without a step, and the full 12 at t = 0.5. At t = 1/6 it takes 6.
        if (t > 0 && t < 1) half -= 12 * std::sin(M_PI * t);
        keys.push_back({y, kMidX, half});
    }
    double waistHalf = 1e9;
    for (const Anatomy& b : bodies) waistHalf = std::min(waistHalf, b.waistHalf);
    const double hem = hemOf(a) + 2;
    const double top = kind == TopKind::Bib ? a.shoulderY + 14 : a.neckY + 2;
    // Rows are 6 apart from neckY, so the division finds the row at or just above the shoulder: a
    // drop of 20 gives 3.33, cut to row 3 at neckY + 18. The shoulder must lie between neck and
    // crotch for the index to be valid. Any scoop at that row is already taken off.
    const double shoulderHalf = keys[static_cast<size_t>((a.shoulderY - a.neckY) / 6)].half;
    const PathFn body = [=](cairo_t* k) {
        if (kind == TopKind::Bib) {
            roundedRect(k, kMidX - waistHalf + 6, top, 2 * (waistHalf - 6), hem - top, 6);
            return;
        }
        // The V below is a second sub-path inside this one. Both clips that use this path, for the
        // print and for the quilting, rely on even-odd to keep it open.
        profilePath(k, keys, 1, top, hem, 8);
        // A V neck, cut out so the shirt shows through.
        roundedPolygon(
            k, {{kMidX - a.neckHalf, top - 2}, {kMidX + a.neckHalf, top - 2}, {kMidX, top + 28}},
            3);
    };
    Sticker s(cr, kLine);
    // The straps go in before the panel. They reach 4 below its upper edge, so no gap opens where
    // they meet it.
    if (kind == TopKind::Bib) {
        for (int side : {-1, 1}) {
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX + side * (waistHalf - 12), top + 4);
                    cairo_line_to(k, kMidX + side * (shoulderHalf - 12), a.neckY + 4);
                },
                7, c.trim);
        }
    }
    s.shape(body, c.main);

    if (kind == TopKind::Jersey) {
        s.innerLine([=](cairo_t* k) { profilePath(k, keys, -1, hem - 8, hem); }, 5, c.trim);
    }
    s.draw();
    printOver(cr, body, c, {kMidX, a.waistY - 6});
    if (kind == TopKind::Puffer) {
        // Quilting, kept inside the vest.
        cairo_save(cr);
        cairo_new_path(cr);
        body(cr);
        // Same rule as in printOver: without it the seams would run across the V neck.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        // Seams run 160 wide and the clip cuts them to the vest. They come after the print, so
        // they cross it, and they stop more than 4 above the hem.
        for (double y = top + 18; y < hem - 4; y += 16) {
            cairo_move_to(cr, kMidX - 80, y);
            cairo_line_to(cr, kMidX + 80, y);
        }
        setColor(cr, clothShade(c.main, 0.3));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    if (kind == TopKind::Bib) {
        // Buttons need their own sticker, with a thinner outline, to sit on top of the finished
        // panel and its print. They share the x of the strap ends, so the two must move together.
        Sticker b(cr, kLine * 0.7);
        for (int side : {-1, 1}) {
            b.shape([=](cairo_t* k) { circle(k, kMidX + side * (waistHalf - 12), top + 8, 4); },
                    palette::kSun);
        }
        b.draw();
    }
}

// length runs from the hip to just past the ankle: 0 ends at hipY and 1 at ankleY + 3. With hipY
// 200 and ankleY 297, a length of 0.5 ends at 250.
void paintPants(cairo_t* cr, const Anatomy& a, const Cloth& c, double length) {
    const double top = a.hipY - 16;
    const double end = a.hipY + (a.ankleY + 3 - a.hipY) * length;
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        s.shape([=](cairo_t* k) { legPath(k, a, side, 3, a.hipY - 10, end); }, c.main);
        s.innerLine([=](cairo_t* k) { legPath(k, a, side, 1, end - 5, end); }, 4, c.trim);
    }
    const PathFn hips = [=](cairo_t* k) { torsoPath(k, a, 3, top, a.crotchY); };
    // The hips are added after the legs and start 6 higher, which hides the tops of both legs
    // under one piece of cloth.
    s.shape(hips, c.main);
    s.innerLine([=](cairo_t* k) { torsoPath(k, a, 1, top, top + 6); }, 4, c.trim);
    s.detail(
        [=](cairo_t* k) {
            cairo_move_to(k, kMidX, top + 8);
            cairo_line_to(k, kMidX, a.crotchY - 2);
        },
        1.8);
    s.draw();
    Cloth dots = c;
    // Only the hips serve as clip, so the legs stay plain whatever the print.
    printOver(cr, hips, dots, {kMidX, a.crotchY});
}

namespace {

// Builds the outline once for both the front and the back of a skirt; drop lowers the hem and
// widen adds to its half width. The returned function holds its own copy of the Anatomy, so it may
// outlive the caller's.
PathFn skirtPath(const Anatomy& a, SkirtKind kind, double drop, double widen) {
    return [=](cairo_t* k) {
        const double top = a.hipY - 18;
        const double topHalf = torsoHalf(a, top) + 3;
        double hem = a.kneeY - 8 + drop;
        double hemHalf = a.hipHalf + 20 + widen;
        if (kind == SkirtKind::Tutu) {
            hem = a.crotchY + 22 + drop;
            hemHalf = a.hipHalf + 32 + widen;
        }
        std::vector<Point> pts = {{kMidX - topHalf, top}, {kMidX + topHalf, top}};
        const int waves = kind == SkirtKind::Tutu ? 9 : 4;
        // Having gone left to right along the waist, the outline comes back along the hem from
        // right to left, which keeps it from crossing itself. With 4 waves and hemHalf 60, i = 0
        // is at +60, i = 4 at the middle and i = 8 at -60.
        for (int i = 0; i <= waves * 2; ++i) {
            const double t = double(i) / (waves * 2);
            // y grows downwards, so odd points rise by 9 on a tutu and sink by 4 on other skirts.
            // Both ends have even i and stay on the hem line.
            const double dip = kind == SkirtKind::Tutu ? (i % 2 ? -9 : 0) : (i % 2 ? 4 : 0);
            pts.push_back({kMidX + hemHalf - 2 * hemHalf * t, hem + dip});
        }
        if (kind == SkirtKind::Tutu) {
            // A smaller corner radius than below keeps the tutu's points crisp, while other hems
            // become soft waves.
            roundedPolygon(k, pts, 3);
        } else {
            roundedPolygon(k, pts, 8);
        }
    };
}

}  // namespace

void paintSkirt(cairo_t* cr, const Anatomy& a, const Cloth& c, SkirtKind kind) {
    const PathFn path = skirtPath(a, kind, 0, 0);
    Sticker s(cr, kLine);
    s.shape(path, c.main);
    // Must equal the top used in skirtPath, or the waistband slides off the skirt's edge.
    const double top = a.hipY - 18;
    s.innerLine([=](cairo_t* k) { torsoPath(k, a, 2, top, top + 6); }, 5, c.trim);
    if (kind == SkirtKind::Pleated) {
        // Seven pleats fan out with the cloth: 9 apart at the waist and 16 at the hem, so the
        // outer ones run from 27 to 48 off the middle.
        for (int i = -3; i <= 3; ++i) {
            s.innerLine(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX + i * 9, top + 10);
                    cairo_line_to(k, kMidX + i * 16, a.kneeY - 10);
                },
                2, clothShade(c.main, 0.3));
        }
    }
    if (kind == SkirtKind::Tutu) {
        s.innerLine(
            [=](cairo_t* k) {
                for (int i = -4; i <= 4; ++i) {
                    cairo_move_to(k, kMidX + i * 6, top + 12);
                    cairo_line_to(k, kMidX + i * 12, a.crotchY + 14);
                }
            },
            2, clothLight(c.main, 0.5));
    }
    s.draw();
    printOver(cr, path, c, {kMidX, a.crotchY});
}

// Uses the front's outline, 7 lower and 3 wider on each side, in a darker tone. Drawn behind the
// body, the surplus shows as the inside of the skirt under the front hem.
void paintSkirtBack(cairo_t* cr, const Anatomy& a, const Cloth& c, SkirtKind kind) {
    Sticker s(cr, kLine);
    s.shape(skirtPath(a, kind, 7, 3), clothShade(c.main, 0.3));
    s.draw();
}

namespace {

// Follows the body down to its second-last key and swaps the last for the coat's hem, so the cloth
// flares from there to hemHalf. torsoKeys must return at least one key, and the hem must lie below
// the keys that remain.
std::vector<ProfileKey> coatKeys(const Anatomy& a, double hem, double hemHalf) {
    std::vector<ProfileKey> keys = torsoKeys(a);
    keys.pop_back();
    keys.push_back({hem, kMidX, hemHalf});
    return keys;
}

// Front and back both take their hem from here, so a change in length reaches both.
double coatHem(const Anatomy& a, CoatKind kind) {
    return kind == CoatKind::Cardigan ? a.hipY + 12 : a.kneeY - 2;
}

}  // namespace

// All coats go through one body path; a raincoat is closed and gets a seam and buttons, the others
// are open and get lapels. Sleeves come last and grow by 5 like the body, twice a shirt's 2.5, so
// a shirt sleeve underneath stays covered.
void paintCoat(cairo_t* cr, const Anatomy& a, const Cloth& c, CoatKind kind) {
    const double hem = coatHem(a, kind);
    const double hemHalf = kind == CoatKind::Cardigan ? a.hipHalf + 5 : a.hipHalf + 16;
    const bool open = kind != CoatKind::Raincoat;
    const auto keys = coatKeys(a, hem, hemHalf);
    const PathFn body = [=](cairo_t* k) {
        profilePath(k, keys, 5, a.neckY - 2, hem, 8);
        // The opening cut from this profile widens downwards, from 12 at the neck to 32 past the
        // hem.
        if (open) {
            // The open front shows what is worn under the coat.
            roundedPolygon(k,
                           {{kMidX - 6, a.neckY - 12},
                            {kMidX + 6, a.neckY - 12},
                            {kMidX + 16, hem + 12},
                            {kMidX - 16, hem + 12}},
                           2);
        }
    };
    Sticker s(cr, kLine);
    s.shape(body, c.main);
    if (open) {
        for (int side : {-1, 1}) {
            s.inner(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{kMidX + side * 6, a.neckY - 4},
                                    {kMidX + side * (a.neckHalf + 12), a.neckY - 2},
                                    {kMidX + side * 9, a.waistY - 8}},
                                   2);
                },
                c.trim);
        }
    } else {
        s.innerLine(
            [=](cairo_t* k) {
                cairo_move_to(k, kMidX, a.neckY + 4);
                cairo_line_to(k, kMidX, hem);
            },
            2.2, clothShade(c.main, 0.3));
        // Buttons sit 22 apart, 7 to the right of the seam, and stop before the last 10 above the
        // hem. How many there are follows from the coat's length.
        for (double y = a.shoulderY + 6; y < hem - 10; y += 22) {
            s.inner([=](cairo_t* k) { circle(k, kMidX + 7, y, 3.2); }, c.trim);
        }
    }
    for (int side : {-1, 1}) {
        // The box is 18 wide, so taking off 9 centres it on the offset of 20: the pockets cover 11
        // to 29 on either side of the middle.
        s.inner([=](cairo_t* k) { roundedRect(k, kMidX + side * 20 - 9, a.hipY - 10, 18, 12, 3); },
                clothShade(c.main, 0.15));
    }
    s.draw();
    printOver(cr, body, c, {kMidX, a.waistY});
    sleeves(cr, a, c, 1.0, 5);
}

// Hangs 5 below the front hem and is slightly wider, 18 against 16 past the hip on long coats, so
// the lining shows around the front's edge. Only the cloth from the waist down is drawn, plus a
// hood behind the head for a raincoat.
void paintCoatBack(cairo_t* cr, const Anatomy& a, const Cloth& c, CoatKind kind) {
    const double hem = coatHem(a, kind) + 5;
    const double hemHalf = kind == CoatKind::Cardigan ? a.hipHalf + 6 : a.hipHalf + 18;
    Sticker s(cr, kLine);
    if (kind == CoatKind::Raincoat) {
        s.shape(
            [=](cairo_t* k) { ellipse(k, a.head.x, a.head.y + 6, a.headRx + 16, a.headRy + 14); },
            clothShade(c.main, 0.18));
    }
    const auto keys = coatKeys(a, hem, hemHalf);
    s.shape([=](cairo_t* k) { profilePath(k, keys, 5, a.waistY, hem, 8); }, clothShade(c.main, 0.3));
    s.draw();
}

void paintTights(cairo_t* cr, const Anatomy& a, const Cloth& c) {
    Sticker s(cr, kLine);
    // The pieces are kept in a list so that the same paths serve twice, first for the cloth and
    // then as clips for the print.
    std::vector<PathFn> pieces;
    for (int side : {-1, 1}) {
        pieces.push_back([=](cairo_t* k) { legPath(k, a, side, 1.5, a.hipY - 10, a.ankleY + 3); });
        pieces.push_back([=](cairo_t* k) { footPath(k, a, side, 1.5); });
    }
    pieces.push_back([=](cairo_t* k) { torsoPath(k, a, 1.5, a.hipY - 16, a.crotchY); });
    for (const PathFn& p : pieces) s.shape(p, c.main);
    s.draw();
    // Each piece is clipped by itself but given the same centre, so stripes or dots line up from
    // hips to feet.
    for (const PathFn& p : pieces) printOver(cr, p, c, {kMidX, a.kneeY});
}

// Lays one suit of legs, feet and torso, then adds the marks of the costume to the same sticker
// before drawing it. Sleeves and the zip follow as separate stickers. Parts behind the body, such
// as hoods, wings or a cape, belong to paintBodySetBack.
void paintBodySet(cairo_t* cr, const Anatomy& a, const Cloth& c, CostumeKind kind) {
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        s.shape([=](cairo_t* k) { legPath(k, a, side, 5, a.hipY - 10, a.ankleY + 4); }, c.main);
        s.shape([=](cairo_t* k) { footPath(k, a, side, 4.5); }, c.trim);
    }
    const PathFn body = [=](cairo_t* k) { torsoPath(k, a, 5, a.neckY - 4, a.crotchY); };
    s.shape(body, c.main);
    switch (kind) {
        case CostumeKind::Dino:
        case CostumeKind::Bear:
            s.inner(
                [=](cairo_t* k) {
                    // The belly patch stays inside the torso: with shoulderY 100 and crotchY 200
                    // it is centred at 156 with a half height of 42, so it covers 114 to 198.
                    ellipse(k, kMidX, (a.shoulderY + a.crotchY) / 2 + 6, a.waistHalf * 0.62,
                            (a.crotchY - a.shoulderY) * 0.42);
                },
                c.trim);
            break;
        case CostumeKind::Astronaut:
            s.inner([=](cairo_t* k) { roundedRect(k, kMidX - 18, a.shoulderY + 8, 36, 26, 5); },
                    hex(0xc9d3e6));
            for (int i = 0; i < 3; ++i) {
                const Rgb lamp =
                    i == 0 ? palette::kCoral : (i == 1 ? palette::kSun : palette::kGrass);
                // Three lamps at -10, 0 and +10 from the middle. shoulderY + 21 is the centre of
                // the panel, which runs from +8 to +34.
                s.inner([=](cairo_t* k) { circle(k, kMidX - 10 + i * 10, a.shoulderY + 21, 3.5); },
                        lamp);
            }
            s.innerLine([=](cairo_t* k) { torsoPath(k, a, 3, a.hipY - 12, a.hipY - 4); }, 6,
                        hex(0x9aa6c0));
            break;
        case CostumeKind::Knight:
            for (double y = a.shoulderY + 10; y < a.crotchY; y += 18) {
                s.innerLine([=](cairo_t* k) { torsoPath(k, a, 4, y, y + 2); }, 2.4,
                            clothShade(c.main, 0.35));
            }
            // Added after the plate lines so that the bar covers them down the middle.
            s.inner(
                [=](cairo_t* k) {
                    roundedRect(k, kMidX - 5, a.shoulderY + 2, 10, a.crotchY - a.shoulderY - 6, 3);
                },
                c.trim);
            break;
        case CostumeKind::Bee:
            // Bands are 11 high every 24, leaving 13 of the main colour between them.
            for (double y = a.shoulderY + 14; y < a.crotchY; y += 24) {
                s.inner([=](cairo_t* k) { torsoPath(k, a, 5, y, y + 11); }, c.trim);
            }
            break;
        case CostumeKind::Star:
            break;
    }
    s.draw();
    // Star is the one costume that uses the cloth's print; for the others c.print has no effect.
    if (kind == CostumeKind::Star) printOver(cr, body, c, {kMidX, a.waistY});
    if (kind == CostumeKind::Star) {
        Cloth legs = c;
        for (int side : {-1, 1}) {
            printOver(cr, [=](cairo_t* k) { legPath(k, a, side, 5, a.hipY - 10, a.ankleY + 4); },
                      legs, {kMidX, a.kneeY});
        }
    }
    Cloth arms = c;
    // A bee's cuffs take the main colour, which makes them blend into the sleeve instead of adding
    // another band.
    arms.trim = kind == CostumeKind::Bee ? c.main : c.trim;
    sleeves(cr, a, arms, 1.0, 5);
    if (kind == CostumeKind::Dino || kind == CostumeKind::Bear) {
        // A little face on the hood's zip: the costume's own character.
        Sticker z(cr, kLine * 0.6);
        z.shape([=](cairo_t* k) { roundedRect(k, kMidX - 4, a.neckY + 2, 8, 12, 3); },
                palette::kSun);
        z.draw();
    }
}

// Pieces are added from back to front. A hood is an ellipse larger than the head, and whatever
// grows out of it, such as spikes or ears, goes in first so that the hood hides its base.
void paintBodySetBack(cairo_t* cr, const Anatomy& a, const Cloth& c, CostumeKind kind) {
    const double hx = a.head.x, hy = a.head.y;
    Sticker s(cr, kLine);
    const PathFn hood = [=](cairo_t* k) { ellipse(k, hx, hy + 4, a.headRx + 15, a.headRy + 14); };
    switch (kind) {
        case CostumeKind::Dino: {
            s.shape(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX + 20, a.hipY - 20);
                    cairo_curve_to(k, kMidX + 90, a.hipY - 10, kMidX + 120, a.kneeY, kMidX + 150,
                                   a.kneeY - 30);
                    cairo_curve_to(k, kMidX + 120, a.kneeY + 24, kMidX + 60, a.kneeY + 10,
                                   kMidX + 10, a.crotchY);
                    cairo_close_path(k);
                },
                c.main);
            for (int i = 0; i < 7; ++i) {
                // Spreads seven spikes over the top of the hood, from 1.08 to 1.92 pi. With y
                // pointing down these angles lie above the centre; i = 3 gives 1.5 pi, straight
                // up.
                const double t = M_PI * (1.08 + 0.84 * i / 6.0);
                const double x = hx + (a.headRx + 14) * std::cos(t);
                const double y = hy + 4 + (a.headRy + 13) * std::sin(t);
                // The unit direction outwards. The tip lies 18 along it and the base corners 10 to
                // either side across it; for the top spike that is (0, -1), so the base is level
                // and the tip points up.
                const double nx = std::cos(t), ny = std::sin(t);
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(k,
                                       {{x - ny * 10, y + nx * 10},
                                        {x + nx * 18, y + ny * 18},
                                        {x + ny * 10, y - nx * 10}},
                                       3);
                    },
                    c.trim);
            }
            s.shape(hood, clothShade(c.main, 0.12));
            break;
        }
        case CostumeKind::Bear:
            for (int side : {-1, 1}) {
                s.shape([=](cairo_t* k) { circle(k, hx + side * 66, hy - a.headRy + 2, 24); },
                        c.main);
                s.inner([=](cairo_t* k) { circle(k, hx + side * 66, hy - a.headRy + 2, 12); },
                        c.trim);
            }
            s.shape(hood, clothShade(c.main, 0.12));
            // The tail peeks out beside the right hip, its centre 4 past the hip's half width.
            s.shape([=](cairo_t* k) { circle(k, kMidX + a.hipHalf + 4, a.crotchY - 6, 13); },
                    c.trim);
            break;
        case CostumeKind::Astronaut:
            s.shape(
                [=](cairo_t* k) {
                    roundedRect(k, kMidX - a.shoulderHalf - 14, a.shoulderY - 10,
                                2 * a.shoulderHalf + 28, a.hipY - a.shoulderY + 6, 12);
                },
                hex(0xc9d3e6));
            s.shape([=](cairo_t* k) { circle(k, hx, hy + 2, a.headRx + 20); }, hex(0xbfe6ff));
            // The inner circle is 8 smaller in radius, which leaves the outer colour as a rim
            // around the helmet.
            s.inner([=](cairo_t* k) { circle(k, hx, hy + 2, a.headRx + 12); }, hex(0xdff4ff));
            break;
        case CostumeKind::Knight:
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{kMidX - a.shoulderHalf - 6, a.neckY + 4},
                                    {kMidX + a.shoulderHalf + 6, a.neckY + 4},
                                    {kMidX + a.hipHalf + 40, a.kneeY + 16},
                                    {kMidX - a.hipHalf - 40, a.kneeY + 16}},
                                   10);
                },
                c.trim);
            break;
        case CostumeKind::Bee:
            // Two wings on each side, the upper one larger and further out. The upper begins right
            // at the shoulder's half width and reaches 68 beyond it.
            for (int side : {-1, 1}) {
                s.shape(
                    [=](cairo_t* k) {
                        ellipse(k, kMidX + side * (a.shoulderHalf + 34), a.shoulderY - 6, 34, 22);
                    },
                    hex(0xe8f6ff));
                s.shape(
                    [=](cairo_t* k) {
                        ellipse(k, kMidX + side * (a.shoulderHalf + 24), a.shoulderY + 26, 22, 15);
                    },
                    hex(0xe8f6ff));
            }
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{kMidX - 8, a.crotchY - 6},
                                    {kMidX + 8, a.crotchY - 6},
                                    {kMidX, a.crotchY + 16}},
                                   2);
                },
                palette::kOutline);
            break;
        case CostumeKind::Star:
            s.shape(hood, clothShade(c.main, 0.1));
            // Added after the hood so that it rests on the hood's upper right edge.
            s.shape([=](cairo_t* k) { circle(k, hx + a.headRx + 8, hy - a.headRy + 6, 14); },
                    palette::kSun);
            break;
    }
    s.draw();
}

void paintSocks(cairo_t* cr, const Anatomy& a, const Cloth& c, SockKind kind) {
    // Ankle and frilly socks start 12 above the ankle, the other kinds just above the knee.
    const double top =
        (kind == SockKind::Ankle || kind == SockKind::Frilly) ? a.ankleY - 12 : a.kneeY - 2;
    Sticker s(cr, kLine);
    std::vector<PathFn> pieces;
    for (int side : {-1, 1}) {
        const PathFn leg = [=](cairo_t* k) { legPath(k, a, side, 2, top, a.ankleY + 3); };
        const PathFn foot = [=](cairo_t* k) { footPath(k, a, side, 2); };
        s.shape(leg, c.main);
        s.shape(foot, c.main);
        s.innerLine([=](cairo_t* k) { legPath(k, a, side, 1, top, top + 4); }, 4, c.trim);
        // Only striped socks are collected for printing, so pieces stays empty for the rest and
        // the last loop does nothing.
        if (kind == SockKind::Striped) {
            pieces.push_back(leg);
            pieces.push_back(foot);
        }
        if (kind == SockKind::Frilly) {
            // Mirrors the ankle: side -1 gives ankleX itself and side 1 its reflection. With kMidX
            // 100 and ankleX 80 that is 80 and 120.
            const double cx = kMidX + side * (kMidX - a.ankleX);
            for (int i = -2; i <= 2; ++i) {
                // Circles of radius 5 set 6 apart overlap into one ruffle, 34 wide in all.
                s.shape([=](cairo_t* k) { circle(k, cx + i * 6, top - 1, 5); }, c.trim);
            }
        }
    }
    s.draw();
    for (const PathFn& p : pieces) printOver(cr, p, c, {kMidX, a.kneeY});
}

// Each foot is built upwards from shaft to upper to sole, with the details of its kind last. The
// sizes are those of the foot plus 4, so the shoe covers a sock, which grows by 2.
void paintShoes(cairo_t* cr, const Anatomy& a, const Cloth& c, ShoeKind kind) {
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        const Point f = sided(a.foot, side);
        const double rx = a.footRx + 4, ry = a.footRy + 4;
        if (kind == ShoeKind::Boot || kind == ShoeKind::Rain) {
            const double top = kind == ShoeKind::Rain ? a.kneeY + 6 : a.ankleY - 22;
            // The shaft goes down to the middle of the foot and is added before the upper, which
            // then covers its lower end.
            s.shape([=](cairo_t* k) { legPath(k, a, side, 4, top, f.y); }, c.main);
        }
        if (kind == ShoeKind::Sandal) {
            s.shape([=](cairo_t* k) { roundedRect(k, f.x - rx, f.y + ry - 7, 2 * rx, 7, 3); },
                    c.trim);
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, f.x - rx + 5, f.y + 2);
                    cairo_line_to(k, f.x + rx - 5, f.y - 2);
                },
                4, c.main);
            // A sandal is just a sole and a strap, so the closed upper and the details below are
            // skipped. Its case in the switch is therefore never reached.
            continue;
        }
        s.shape(
            [=](cairo_t* k) {
                cairo_new_sub_path(k);
                cairo_move_to(k, f.x - rx, f.y + ry * 0.5);
                // The curve does not touch its control points: they lie 1.1 ry above the foot's
                // centre, while the top of the shoe comes to about 0.7 ry.
                cairo_curve_to(k, f.x - rx, f.y - ry * 1.1, f.x + rx, f.y - ry * 1.1, f.x + rx,
                               f.y + ry * 0.5);
                cairo_line_to(k, f.x - rx, f.y + ry * 0.5);
                cairo_close_path(k);
            },
            c.main);
        // The sole starts at 0.4 ry, above the upper's lower edge at 0.5 ry, so no gap opens
        // between them. It sticks out 1 on either side.
        s.shape([=](cairo_t* k) { roundedRect(k, f.x - rx - 1, f.y + ry * 0.4, 2 * rx + 2, 6, 3); },
                c.trim);
        switch (kind) {
            case ShoeKind::Sneaker:
                for (int i = 0; i < 2; ++i) {
                    s.innerLine(
                        [=](cairo_t* k) {
                            cairo_move_to(k, f.x - 5, f.y - 4 + i * 5);
                            cairo_line_to(k, f.x + 5, f.y - 5 + i * 5);
                        },
                        2, palette::kWhite);
                }
                break;
            case ShoeKind::Flat:
                s.shape([=](cairo_t* k) { circle(k, f.x + side * 4, f.y - 4, 4); }, c.trim);
                break;
            case ShoeKind::Rain:
            case ShoeKind::Boot:
                // Subtracting side * 5 puts the shine on the inner half of both boots, whereas the
                // bow on a flat shoe is moved outwards.
                s.inner([=](cairo_t* k) { ellipse(k, f.x - side * 5, f.y - 4, 5, 3); },
                        palette::kWhite, 0.5);
                break;
            case ShoeKind::Sandal:
                break;
        }
    }
    s.draw();
}

void paintGloves(cairo_t* cr, const Anatomy& a, const Cloth& c, GloveKind kind) {
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        const std::vector<Point> arm = armPoints(a, side);
        const Point h = sided(a.hand, side);
        const double grow = kind == GloveKind::Boxing ? 7 : 2.5;
        // The cuff covers the last 0.14 of the arm line and is added before the hand, which then
        // lies over its end.
        s.line([=](cairo_t* k) { polylinePath(k, arm, 0.86, 1.0); }, a.armW + 4,
               kind == GloveKind::Fancy ? c.trim : c.main);
        if (kind == GloveKind::Mitten || kind == GloveKind::Boxing) {
            s.shape(
                [=](cairo_t* k) { ellipse(k, h.x - side * (a.handR + grow - 2), h.y - 2, 6, 7); },
                c.main);
        }
        // a is captured by reference here, which holds because the sticker is drawn before this
        // function returns. The loop's own variables must be copied, as they are gone by then.
        s.shape([=, &a](cairo_t* k) { handPath(k, a, side, grow); }, c.main);
        if (kind == GloveKind::Glove) {
            for (int i = -1; i <= 1; ++i) {
                s.detail(
                    [=](cairo_t* k) {
                        cairo_move_to(k, h.x + i * 5, h.y + 4);
                        cairo_line_to(k, h.x + i * 5, h.y + a.handR);
                    },
                    1.6);
            }
        }
        if (kind == GloveKind::Fancy) {
            for (int i = -2; i <= 2; ++i) {
                // The same 0.86 as the start of the cuff, so the ruffle sits on its edge; change
                // the two together.
                const Point w = polylineAt(arm, 0.86);
                s.shape([=](cairo_t* k) { circle(k, w.x + i * 5, w.y, 4); }, c.trim);
            }
        }
        s.inner([=](cairo_t* k) { ellipse(k, h.x - side * 3, h.y - 5, 4, 3); }, palette::kWhite,
                0.45);
    }
    s.draw();
}

}  // namespace assetgen::avatar
