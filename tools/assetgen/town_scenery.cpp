/*
 * Paints the backdrop layers and the repeating patterns of wallpapers straight onto a cairo
 * context. Each layer covers whatever was painted before it, so a scene is built from back to
 * front. The tile patterns first flood the surface with their base colour, then add motifs that
 * either pass through wrapped() or are laid out to meet again at opposite edges. Scattered pieces
 * take their numbers from an Rng built from the caller's seed, so adding, removing or reordering a
 * draw changes everything drawn after it.
 */
#include "tools/assetgen/town_scenery.h"

#include <cmath>

#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {

// The rectangle covers the whole canvas while the gradient runs from 0 to `until`, so a sky can
// reach its bottom colour at a horizon above `h`.
void skyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, double until) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillGradient(cr, top, bottom, 0, until);
}

void hills(cairo_t* cr, double w, double h, double y, double amplitude, double phase, Rgb top,
           Rgb bottom, bool outline) {
    // The outline is sampled every 10 units and runs 20 units past the left, right and bottom
    // edges, which keeps the stroked sides off the canvas so that only the crest shows a line. The
    // two sines add up to at most 1.4 times `amplitude`: with y = 400 and amplitude 50 the crest
    // stays between 330 and 470.
    auto path = [=](cairo_t* c) {
        cairo_move_to(c, -20, h + 20);
        for (double px = -20; px <= w + 20; px += 10) {
            cairo_line_to(c, px,
                          y + amplitude * std::sin(px / 170.0 + phase) +
                              amplitude * 0.4 * std::sin(px / 61.0 + phase * 2));
        }
        cairo_line_to(c, w + 20, h + 20);
        cairo_close_path(c);
    };
    if (outline) {
        Sticker st(cr, 3);
        st.gradient(path, top, bottom, y - amplitude, h);
        st.draw();
    } else {
        path(cr);
        fillGradient(cr, top, bottom, y - amplitude, h);
    }
}

void ground(cairo_t* cr, double w, double h, double y, Rgb top, Rgb bottom) {
    Sticker st(cr, 3);
    // The slab overhangs the canvas by 20 units at the left, right and bottom, so only the horizon
    // edge of its outline is visible.
    st.gradient(rrect(-20, y, w + 40, h - y + 20, 0), top, bottom, y, h);
    st.draw();
}

void clouds(cairo_t* cr, double w, double y0, double y1, int count, std::uint64_t seed, Rgb colour,
            double alpha) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each cloud gets its own slot of w / count and strays at most 40 units from the middle of
        // it, which keeps the row spread out. With w = 1200 and count = 4 the slots are 300 wide
        // and the first centre lies between 110 and 190.
        const double cx = (i + 0.5) * w / count + rng.range(-40, 40);
        const double cy = rng.range(y0, y1);
        const double s = rng.range(40, 70);
        // The cloud is drawn opaque into a group and faded as a whole. Applying `alpha` to each
        // piece instead would let the overlapping shapes and their outlines show through one
        // another.
        cairo_push_group(cr);
        Sticker st(cr, 3);
        st.shape(rrect(cx - s * 1.3, cy - s * 0.1, s * 2.6, s * 0.75, s * 0.37), colour);
        st.shape(disc(cx - s * 0.5, cy - s * 0.05, s * 0.55), colour);
        st.shape(disc(cx + s * 0.35, cy - s * 0.25, s * 0.7), colour);
        st.draw();
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

void twinkles(cairo_t* cr, double x, double y, double w, double h, int count, std::uint64_t seed,
              Rgb colour, double size) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double px = x + rng.range(0, w), py = y + rng.range(0, h);
        const double r = rng.range(2, 6) * size;
        setColor(cr, colour, rng.range(0.6, 1));
        // The shape follows from the index and not from a draw, so every third mark is a star
        // whatever the seed. Only the centres are kept inside the rectangle; a mark near its
        // border can stick out.
        if (i % 3 == 0) {
            star(cr, px, py, r * 1.8, r * 0.7, 4, 0, 0.5);
        } else {
            circle(cr, px, py, r * 0.6);
        }
        cairo_fill(cr);
    }
}

void prop(cairo_t* cr, Painter paint, const Look& look, double cx, double cy, double w, double h) {
    // Painters take a box by its top left corner, so the centre is moved by half the size: cx =
    // 100 with w = 40 gives x = 80.
    paint(cr, {cx - w / 2, cy - h / 2, w, h}, look);
}

void glowDisc(cairo_t* cr, double cx, double cy, double r, Rgb colour, Rgb glow) {
    // The glow starts at 0.8 r, inside the disc, so no gap can open at the rim, and fades to
    // nothing at 2.4 r, the radius of the circle filled below. It has to be painted before the
    // disc to lie behind it.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.4);
    cairo_pattern_add_color_stop_rgba(p, 0, glow.r, glow.g, glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, glow.r, glow.g, glow.b, 0);
    cairo_set_source(cr, p);
    circle(cr, cx, cy, r * 2.4);
    cairo_fill(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so this releases
    // only the one created here.
    cairo_pattern_destroy(p);
    Sticker st(cr, 3);
    st.shape(disc(cx, cy, r), colour);
    st.inner(disc(cx - r * 0.3, cy - r * 0.3, r * 0.3), lighter(colour, 0.4));
    st.draw();
}

void waveLines(cairo_t* cr, double w, double y0, double y1, int count, std::uint64_t seed,
               double alpha) {
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < count; ++i) {
        const double px = rng.range(0, w), py = rng.range(y0, y1), s = rng.range(14, 26);
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_move_to(cr, px - s, py);
        // Two humps meet in a cusp at (px, py), because the control points on either side of it
        // sit straight above. A hump rises 0.375 s at its highest, so s = 20 gives a wave 40 wide
        // and 7.5 high.
        cairo_curve_to(cr, px - s / 2, py - s / 2, px, py - s / 2, px, py);
        cairo_curve_to(cr, px, py - s / 2, px + s / 2, py - s / 2, px + s, py);
        cairo_stroke(cr);
    }
}

void road(cairo_t* cr, double w, double y, double height, Rgb tarmac) {
    Sticker st(cr, 3);
    st.shape(rrect(-20, y, w + 40, height, 0), tarmac);
    st.draw();
    cairo_set_line_width(cr, height * 0.08);
    const double dash[] = {height * 0.6, height * 0.45};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, palette::kWhite, 0.9);
    cairo_move_to(cr, 0, y + height / 2);
    cairo_line_to(cr, w, y + height / 2);
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so without this reset later strokes would come out
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void tileDots(cairo_t* cr, double size, Rgb base, Rgb dot, int perRow) {
    setColor(cr, base);
    cairo_paint(cr);
    const double step = size / perRow;
    setColor(cr, dot);
    for (int j = 0; j < perRow; ++j) {
        for (int i = 0; i < perRow; ++i) {
            // Odd rows shift by half a step. With size = 256 and perRow = 4 the last dot of such a
            // row is centred at x = 256, right on the edge, so its other half has to reappear at
            // the left. An even perRow keeps the stagger going across the top and bottom seam.
            const double off = (j % 2) * step / 2;
            wrapped(cr, size, [=](cairo_t* c) {
                circle(c, i * step + off + step / 2, j * step + step / 2, step * 0.2);
                cairo_fill(c);
            });
        }
    }
}

void tileChecks(cairo_t* cr, double size, Rgb a, Rgb b, int cells) {
    setColor(cr, a);
    cairo_paint(cr);
    const double step = size / cells;
    setColor(cr, b, 0.8);
    for (int j = 0; j < cells; ++j) {
        // Bands fill the middle half of each step, leaving a quarter step at both tile edges that
        // joins the neighbour's quarter into a normal gap. For size = 256 and cells = 4 the first
        // band runs from 16 to 48.
        cairo_rectangle(cr, 0, j * step + step * 0.25, size, step * 0.5);
    }
    // The horizontal bands are filled before the vertical ones are added, as two separate fills.
    // At 0.8 opacity the crossings then build up to 0.96 and look woven; a single fill would leave
    // them flat.
    cairo_fill(cr);
    setColor(cr, b, 0.8);
    for (int i = 0; i < cells; ++i) {
        cairo_rectangle(cr, i * step + step * 0.25, 0, step * 0.5, size);
    }
    cairo_fill(cr);
}

void tileStripes(cairo_t* cr, double size, Rgb a, Rgb b, int stripes) {
    setColor(cr, a);
    cairo_paint(cr);
    setColor(cr, b);
    const double step = size / stripes;
    // Diagonal stripes wrap when the count fits the tile exactly.
    for (int i = -stripes; i < stripes * 2; ++i) {
        // A stripe's lower end lies `size` further right than its upper end, which is exactly
        // `stripes` steps, so the bottom edge repeats the top one. The negative indices are needed
        // for the lower left: stripe -stripes starts at x = -size and reaches x = 0 at the bottom.
        cairo_move_to(cr, i * step, 0);
        cairo_line_to(cr, i * step + step / 2, 0);
        cairo_line_to(cr, i * step + step / 2 + size, size);
        cairo_line_to(cr, i * step + size, size);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void tileGrass(cairo_t* cr, double size, Rgb base, Rgb blade, std::uint64_t seed) {
    setColor(cr, base);
    cairo_paint(cr);
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 40; ++i) {
        // All random values are drawn out here and captured by value, so the motif looks the same
        // however often wrapped() runs the lambda. Flowers draw `s` too without using it, which
        // keeps the sequence independent of the kind of motif.
        const double px = rng.range(0, size), py = rng.range(0, size), s = rng.range(8, 16);
        const bool flower = i % 9 == 0;
        // Flowers fall on 0, 9, 18, 27 and 36; the odd ones, 9 and 27, are white and the others
        // sun coloured.
        const Rgb colour = flower ? (i % 2 ? palette::kWhite : palette::kSun) : blade;
        wrapped(cr, size, [=](cairo_t* c) {
            if (flower) {
                setColor(c, colour);
                for (int p = 0; p < 5; ++p) {
                    // 1.256 radians is about a fifth of a full turn, which spaces the five petals
                    // evenly.
                    circle(c, px + std::cos(p * 1.256) * 5, py + std::sin(p * 1.256) * 5, 3.5);
                }
                cairo_fill(c);
                setColor(c, palette::kOrange);
                circle(c, px, py, 2.5);
                cairo_fill(c);
                return;
            }
            setColor(c, colour, 0.85);
            cairo_set_line_width(c, 3);
            cairo_move_to(c, px - s * 0.3, py);
            cairo_line_to(c, px - s * 0.45, py - s);
            cairo_move_to(c, px, py);
            cairo_line_to(c, px + s * 0.05, py - s * 1.2);
            cairo_move_to(c, px + s * 0.3, py);
            cairo_line_to(c, px + s * 0.5, py - s * 0.9);
            cairo_stroke(c);
        });
    }
}

void tileBricks(cairo_t* cr, double size, Rgb brick, Rgb mortar, int rows) {
    setColor(cr, mortar);
    cairo_paint(cr);
    // A brick is twice as wide as a row is high. `rows` must be even for a whole number of bricks
    // to fit: size = 256 and rows = 8 gives rows of 32 and four bricks of 64.
    const double rowH = size / rows, brickW = size / (rows / 2.0);
    for (int j = 0; j < rows; ++j) {
        const double off = (j % 2) * brickW / 2;
        // Odd rows are shifted right by half a brick, so index -1 supplies the half brick at their
        // left edge.
        for (int i = -1; i <= rows / 2; ++i) {
            setColor(cr, mix(brick, hex(0xffffff), ((i * 7 + j * 3) % 4) * 0.04));
            roundedRect(cr, i * brickW + off + 3, j * rowH + 3, brickW - 6, rowH - 6, 4);
            cairo_fill(cr);
        }
    }
}

void tileStars(cairo_t* cr, double size, Rgb base, Rgb colour, std::uint64_t seed) {
    setColor(cr, base);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < 22; ++i) {
        const double px = rng.range(0, size), py = rng.range(0, size);
        // Five of the 22 marks are large. The two ranges do not meet, so the test r > 6 below
        // tells stars from dots without a separate flag; keep them apart when changing sizes.
        const double r = i % 5 == 0 ? rng.range(9, 13) : rng.range(2, 4);
        const double a = rng.range(0.5, 1);
        wrapped(cr, size, [=](cairo_t* c) {
            setColor(c, colour, a);
            if (r > 6) {
                star(c, px, py, r, r * 0.45, 5, 0, 1);
            } else {
                circle(c, px, py, r);
            }
            cairo_fill(c);
        });
    }
}

void tileWaves(cairo_t* cr, double size, Rgb base, Rgb wave, int rows) {
    setColor(cr, base);
    cairo_paint(cr);
    const double rowH = size / rows;
    cairo_set_line_width(cr, rowH * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, wave);
    for (int j = 0; j < rows; ++j) {
        const double py = j * rowH + rowH / 2, off = (j % 2) * size / 8;
        cairo_move_to(cr, -size / 4 + off, py);
        // Six arches of size / 4 start a quarter tile before the left edge and end beyond the
        // right one, so the round line ends stay outside the tile. Four arches make up one tile
        // width, which is why the line joins itself at the seam.
        for (int i = 0; i < 6; ++i) {
            const double x0 = -size / 4 + off + i * size / 4;
            cairo_curve_to(cr, x0 + size / 16, py - rowH * 0.3, x0 + size * 3 / 16, py - rowH * 0.3,
                           x0 + size / 4, py);
        }
        cairo_stroke(cr);
    }
}

void tileHearts(cairo_t* cr, double size, Rgb base, Rgb colour) {
    setColor(cr, base);
    cairo_paint(cr);
    const double step = size / 4;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const Rgb c = (i + j) % 2 ? colour : lighter(colour, 0.4);
            // In odd rows the last heart is centred exactly on the right edge, at 4 * step. Four
            // rows and columns, both even, let the stagger and the alternating shades carry on
            // across the seams.
            const double px = i * step + step / 2 + (j % 2) * step / 2, py = j * step + step / 2;
            wrapped(cr, size, [=](cairo_t* g) {
                setColor(g, c);
                heart(g, px, py, step * 0.42);
                cairo_fill(g);
            });
        }
    }
}

void tileLeaves(cairo_t* cr, double size, Rgb base, Rgb leaf, std::uint64_t seed) {
    setColor(cr, base);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < 18; ++i) {
        const double px = rng.range(0, size), py = rng.range(0, size), a = rng.range(0, 2 * M_PI);
        const double s = rng.range(14, 26);
        const Rgb colour = mix(leaf, palette::kSun, rng.range(0, 0.25));
        wrapped(cr, size, [=](cairo_t* c) {
            // The leaf is built around the origin and turned in place. Without the save and
            // restore, its shift and rotation would carry over into whatever is drawn next on this
            // context.
            cairo_save(c);
            cairo_translate(c, px, py);
            cairo_rotate(c, a);
            setColor(c, colour);
            cairo_move_to(c, -s, 0);
            cairo_curve_to(c, -s / 2, -s * 0.6, s / 2, -s * 0.6, s, 0);
            cairo_curve_to(c, s / 2, s * 0.6, -s / 2, s * 0.6, -s, 0);
            cairo_fill(c);
            setColor(c, darker(colour, 0.2));
            cairo_set_line_width(c, 2);
            cairo_move_to(c, -s * 0.8, 0);
            cairo_line_to(c, s * 0.8, 0);
            cairo_stroke(c);
            cairo_restore(c);
        });
    }
}

void tileSnow(cairo_t* cr, double size, Rgb base, std::uint64_t seed) {
    setColor(cr, base);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < 26; ++i) {
        const double px = rng.range(0, size), py = rng.range(0, size), r = rng.range(2, 7);
        // Flakes can lie across an edge, so they are wrapped like the other scattered motifs.
        wrapped(cr, size, [=](cairo_t* c) {
            setColor(c, palette::kWhite, 0.9);
            circle(c, px, py, r);
            cairo_fill(c);
        });
    }
}

}  // namespace assetgen::town
