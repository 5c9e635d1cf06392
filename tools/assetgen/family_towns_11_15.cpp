// Towns 11 to 15: under the sea, desert, castle, jungle, fun fair.
#include "tools/assetgen/town_kit.h"
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_scenery.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {
namespace {

namespace p = palette;

// Scatters count bubbles over the area from 0, 0 to w, h, so a caller can keep them out of the
// lower part by passing a smaller h. Each bubble takes its x, y and radius from the generator in
// that order; the same seed and area therefore give the same picture.
void bubbles(cairo_t* cr, double w, double h, int count, std::uint64_t seed) {
    Rng rng(seed);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(5, 16);
        setColor(cr, p::kWhite, 0.5);
        circle(cr, x, y, r);
        cairo_stroke(cr);
        setColor(cr, p::kWhite, 0.6);
        // The highlight sits up and to the left, as y grows downwards. For a radius of 16 it is
        // 5.6 pixels off in both directions and 4 in radius, which keeps it inside the ring. It
        // needs a path of its own because the stroke has used up the first circle.
        circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
        cairo_fill(cr);
    }
}

// --- 11: Under the Sea ------------------------------------------------------------------------

void seaScene(cairo_t* cr, double w, double h, bool deep) {
    skyGradient(cr, w, h, deep ? hex(0x2a5aa8) : hex(0x6ad0f0),
                deep ? hex(0x142a6a) : hex(0x2a8ad0), h);
    // Light rays from the surface.
    for (int i = 0; i < 5; ++i) {
        // Each ray leans to the right and widens from 90 pixels at the surface to 160 at y 560;
        // the first goes from 100..190 down to 180..340. The sand is given the same 560 and is
        // painted later, so it can cover the lower ends.
        setColor(cr, p::kWhite, deep ? 0.05 : 0.12);
        const double x = 100 + i * 280;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 90, 0);
        cairo_line_to(cr, x + 240, 560);
        cairo_line_to(cr, x + 80, 560);
        cairo_fill(cr);
    }
    bubbles(cr, w, h * 0.8, 30, deep ? 1102 : 1101);
    hills(cr, w, h, 560, 22, 0.6, deep ? hex(0xc8b890) : p::kSand,
          deep ? hex(0xa89870) : hex(0xeec27a));
    // Odd positions get seaweed and even ones coral. Among the corals, 0 and 6 are kGrape and 2
    // and 4 are kCoral, because the i % 3 test matters just for even i. Painter and colour are
    // chosen by separate tests, so both need the same i % 2 split.
    for (int i = 0; i < 7; ++i) {
        prop(cr, i % 2 ? seaweed : coral,
             L(i % 2 ? hex(0x4fc06a) : (i % 3 ? p::kCoral : p::kGrape)), 60 + i * 210,
             520 + (i % 2) * 20, 110, 160);
    }
    if (deep) {
        prop(cr, whale, L(hex(0x5a7ac8)), w * 0.7, 220, 320, 180);
    } else {
        prop(cr, fish, L(p::kSun, p::kWhite), w * 0.3, 200, 90, 60);
        prop(cr, fish, L(p::kPink, p::kWhite), w * 0.36, 260, 70, 46);
    }
}

TownDef underSea() {
    TownDef t;
    t.number = 11;
    t.label = "Coral Reef";
    t.avatarScale = 0.6f;
    t.wallpapers = {
        {"bg_sea_reef", [](cairo_t* cr, double w, double h) { seaScene(cr, w, h, false); }},
        {"bg_sea_deep", [](cairo_t* cr, double w, double h) { seaScene(cr, w, h, true); }},
        {"bg_sea_bubbles_tiled",
         [](cairo_t* cr, double s, double) {
             setColor(cr, hex(0x4ab0e8));
             cairo_paint(cr);
             Rng rng(1103);
             for (int i = 0; i < 14; ++i) {
                 const double x = rng.range(0, s), y = rng.range(0, s), r = rng.range(6, 18);
                 // A bubble near the border sticks out of the tile, so it is drawn through
                 // wrapped() with the side s to keep the repeat seamless. The random numbers are
                 // drawn outside the lambda and captured by value; however often the lambda runs,
                 // it paints the same bubble.
                 wrapped(cr, s, [=](cairo_t* c) {
                     cairo_set_line_width(c, 3);
                     setColor(c, p::kWhite, 0.55);
                     circle(c, x, y, r);
                     cairo_stroke(c);
                 });
             }
         },
         256},
    };
    t.stickers = {
        S("clownfish", 130, 90, fish, L(p::kOrange, p::kWhite)),
        S("bluefish", 120, 80, fish, L(p::kSky, p::kSun)),
        S("pufferfish", 120, 110, fish, L(p::kSun, hex(0xf0c040), p::kWhite, 1)),
        S("octopus", 160, 170, octopus, L(p::kGrape)),
        S("sea_crab", 140, 110, crab, L(p::kCoral)),
        S("sea_turtle", 190, 130, turtle, L(hex(0x5ab07a), hex(0xb8e08a))),
        S("whale", 340, 200, whale, L(hex(0x5a8ad8))),
        S("jellyfish", 120, 160, jellyfish, L(p::kPink)),
        S("seaweed", 120, 220, seaweed, L(hex(0x4fc06a))),
        S("coral_pink", 160, 170, coral, L(p::kPink)),
        S("coral_orange", 140, 150, coral, L(p::kOrange)),
        S("sea_star", 100, 100, starfish, L(p::kCoral)),
        S("shell", 90, 80, seashell, L(hex(0xffd8c8))),
        S("treasure", 180, 150, treasureChest),
        S("anchor", 120, 150, anchor, L(hex(0x8a90a8))),
        S("submarine", 280, 160, submarine, L(p::kSun)),
    };
    // Each name here is a sticker from the list above. No wallpaper is passed, unlike in
    // candyLand() and funFair(). The bluefish row has no x at all, so that value is left to
    // whoever reads the table.
    t.saveData = townTable({
        placed("coral_pink", -430, -170),
        placed("seaweed", -260, -150),
        placed("treasure", 250, -220),
        placed("clownfish", -60, 120),
        placed("jellyfish", 380, 170, 0.9),
        placed("sea_turtle", 60, -80, 1, 180),
        {{"spr_name", "pufferfish"}, {"x", -330}, {"y", 190}},
        {{"spr_name", "sea_star"}, {"x", 30}, {"y", -260}, {"rz", 200}},
        {{"spr_name", "bluefish"}, {"y", 40}, {"ry", 180}},
    });
    t.button = fish;
    t.buttonLook = L(p::kOrange, p::kWhite);
    return t;
}

// --- 12: Desert -------------------------------------------------------------------------------

void pyramid(cairo_t* cr, double cx, double base, double s, Rgb colour) {
    Sticker st(cr, 3);
    st.shape(poly({{cx - s, base}, {cx, base - s * 0.8}, {cx + s, base}}, 6), colour);
    // The shaded face shares the tip and the right corner with the body and reaches back to 0.3 s
    // right of the middle. At s = 200 and base 420 the tip is at y 260 and the shade covers the
    // last 140 pixels of the base line.
    st.inner(poly({{cx, base - s * 0.8}, {cx + s, base}, {cx + s * 0.3, base}}, 2),
             darker(colour, 0.12));
    st.draw();
}

// mood is 0 for plain dunes, 1 for the oasis and 2 for sunset. Other values fall through to the
// plain dunes, as both tests compare for equality.
void desertScene(cairo_t* cr, double w, double h, int mood) {
    const bool sunset = mood == 2;
    skyGradient(cr, w, h, sunset ? hex(0xff7a6a) : hex(0x8fd8ff),
                sunset ? hex(0xffd08a) : hex(0xfff0c8), h * 0.55);
    glowDisc(cr, w * 0.5, sunset ? 340 : 110, sunset ? 70 : 46, sunset ? hex(0xffa030) : p::kSun,
             hex(0xfff0b0));
    pyramid(cr, w * 0.72, 420, 200, hex(0xf0c870));
    pyramid(cr, w * 0.88, 420, 120, hex(0xe8b860));
    hills(cr, w, h, 420, 30, 0.2, hex(0xf8d890), hex(0xf0c070));
    if (mood == 1) {
        Sticker st(cr, 3);
        // The pond is centred on y 560 with a vertical radius of 60, so it covers 500 to 620, and
        // the gradient is given just those two ends. Moving or resizing the pond means changing
        // them as well.
        st.gradient(oval(w * 0.35, 560, 260, 60), hex(0x7fd0f5), hex(0x4aa8e0), 500, 620);
        st.draw();
        prop(cr, palmTree, L(p::kGrassDeep), w * 0.2, 430, 170, 260);
        prop(cr, palmTree, L(hex(0x5cc06a)), w * 0.5, 450, 150, 230);
    }
    // This nearer dune has to follow the pond and palms, because it laps over the front shore and
    // gives the cacti their ground.
    hills(cr, w, h, 600, 18, 1.5, hex(0xf6cf80), hex(0xe8b460));
    for (int i = 0; i < 4; ++i)
        prop(cr, cactus, L(hex(0x5cb86a), p::kPink), 80 + i * 380, 620, 70, 110);
}

TownDef desert() {
    TownDef t;
    t.number = 12;
    t.label = "Golden Desert";
    t.avatarScale = 0.7f;
    t.wallpapers = {
        {"bg_desert_dunes", [](cairo_t* cr, double w, double h) { desertScene(cr, w, h, 0); }},
        {"bg_desert_oasis", [](cairo_t* cr, double w, double h) { desertScene(cr, w, h, 1); }},
        {"bg_desert_sunset", [](cairo_t* cr, double w, double h) { desertScene(cr, w, h, 2); }},
    };
    t.stickers = {
        S("cactus", 140, 200, cactus, L(hex(0x5cb86a), p::kPink)),
        S("cactus_small", 90, 130, cactus, L(hex(0x7fd66b), p::kSun)),
        S("desert_palm", 200, 300, palmTree, L(p::kGrassDeep)),
        S("desert_snake", 200, 110, snake, L(hex(0xe8b460), hex(0xa06a3a))),
        S("desert_rock", 160, 100, rock, L(hex(0xe0a878))),
        S("pyramid_tent", 220, 180, tent, L(hex(0xf0c870), p::kCoral)),
        S("happy_sun", 160, 160, sunFace),
        S("lantern_gold", 80, 130, lantern, L(hex(0xc98a3a), p::kSun)),
        S("chest", 170, 140, treasureChest),
        S("water_barrel", 110, 130, barrel, L(p::kWood)),
        S("supply_crate", 120, 110, crate, L(hex(0xd8a86a))),
        S("desert_fox", 160, 120, critter, L(hex(0xf0c080), p::kWhite, p::kWhite, 5)),
        S("lizard", 160, 90, snake, L(p::kGrass, p::kSun)),
        S("dates", 90, 100, fruit, L(hex(0xa05a3a), p::kSun, p::kWhite, 2)),
    };
    t.purchase = {{"desert_palm", row(1)}, {"happy_sun", row(0)}, {"setting", row(2, -3)}};
    t.button = cactus;
    t.buttonLook = L(hex(0x5cb86a), p::kPink);
    return t;
}

// --- 13: Castle -------------------------------------------------------------------------------

void castleScene(cairo_t* cr, double w, double h, bool hall) {
    // The hall is a complete indoor picture that returns early, so sky, hills and towers below
    // belong to the courtyard alone. The brick tile painter doubles as the wall here, with the
    // canvas width as its tile side.
    if (hall) {
        tileBricks(cr, w, hex(0xb8b0c8), hex(0x8a84a0), 24);
        Sticker st(cr, 3);
        for (double f : {0.2, 0.5, 0.8}) {
            // The radius of 70 is half the width of 140, which rounds the window ends to half
            // circles. The pane is inset by 10 on each side and its radius shrinks by 10 too, so
            // the frame keeps an even thickness.
            st.shape(rrect(w * f - 70, 80, 140, 260, 70), hex(0x4a4a8a));
            st.inner(rrect(w * f - 60, 90, 120, 240, 60), hex(0x8fb8ff));
        }
        // The floor starts 20 pixels left of the canvas and ends 20 to the right of it, so its
        // side edges stay out of the picture.
        st.shape(rrect(-20, 470, w + 40, 320, 0), hex(0x9a7a6a));
        st.inner(rrect(w * 0.35, 470, w * 0.3, 320, 0), p::kCoral);
        st.draw();
        for (double f : {0.1, 0.35, 0.65, 0.9})
            prop(cr, flagBanner, L(f < 0.5 ? p::kGrape : p::kCoral, p::kWood), w * f, 420, 80, 130);
        return;
    }
    skyGradient(cr, w, h, hex(0x8fc8ff), hex(0xe8f4ff), h * 0.5);
    clouds(cr, w, 50, 150, 4, 1303);
    hills(cr, w, h, 420, 20, 0.4, hex(0xa8e69a), hex(0x86d37a));
    Sticker wall(cr, 3);
    wall.shape(rrect(w * 0.2, 230, w * 0.6, 230, 4), hex(0xd0c8dc));
    // The twelve battlements have a pitch of 0.05 w and a width of 0.03 w, leaving gaps of 0.02 w;
    // the last ends at 0.78 w, inside the wall's 0.8 w. They run from y 205 to 235 and so sink 5
    // pixels into the wall top at 230.
    for (int i = 0; i < 12; ++i)
        wall.shape(rrect(w * 0.2 + i * w * 0.05, 205, w * 0.03, 30, 3), hex(0xd0c8dc));
    wall.inner(rrect(w * 0.45, 330, w * 0.1, 130, 60), p::kWood);
    wall.draw();
    // The outer towers are centred near the wall ends at 0.2 w and 0.8 w and come after
    // wall.draw(), so they cover those ends. The ground follows last, in front of wall and towers.
    prop(cr, castleTower, L(hex(0xd0c8dc), p::kGrape, p::kCoral), w * 0.17, 320, 180, 320);
    prop(cr, castleTower, L(hex(0xd0c8dc), p::kGrape, p::kSun), w * 0.83, 320, 180, 320);
    prop(cr, castleTower, L(hex(0xd8d0e4), p::kCoral, p::kSky), w * 0.5, 180, 140, 220);
    ground(cr, w, h, 480, hex(0xe0d8c8), hex(0xc8bca8));
    for (int i = 0; i < 16; ++i) {
        setColor(cr, hex(0xb8ac98));
        roundedRect(cr, i * 90 + (i % 2) * 30, 560 + (i % 3) * 60, 70, 30, 10);
        cairo_fill(cr);
    }
}

TownDef castle() {
    TownDef t;
    t.number = 13;
    t.label = "Royal Castle";
    t.avatarScale = 0.7f;
    t.wallpapers = {
        {"bg_castle_courtyard",
         [](cairo_t* cr, double w, double h) { castleScene(cr, w, h, false); }},
        {"bg_castle_hall", [](cairo_t* cr, double w, double h) { castleScene(cr, w, h, true); }},
        {"bg_castle_stones_tiled",
         [](cairo_t* cr, double s, double) { tileBricks(cr, s, hex(0xc8c0d4), hex(0x9a94b0), 6); },
         256},
    };
    // Painters are reused under other names with new colours: trex draws the dragon, trophy the
    // goblet and fruit the golden apple. A change to one of them therefore shows in other towns or
    // stickers too.
    t.stickers = {
        S("tower", 200, 360, castleTower, L(hex(0xd0c8dc), p::kGrape, p::kCoral)),
        S("crown", 140, 110, crown, L(p::kSun, p::kCoral)),
        S("shield_red", 130, 150, shield, L(p::kCoral, p::kSun)),
        S("shield_blue", 130, 150, shield, L(p::kSkyDeep, p::kWhite)),
        S("royal_flag", 130, 220, flagBanner, L(p::kGrape, p::kWood)),
        S("treasure_chest", 180, 150, treasureChest),
        S("royal_horse", 230, 220, critter, L(p::kWhite, hex(0xe8e0f0), p::kWhite, 6)),
        S("dragon", 240, 220, trex, L(p::kGrass, p::kSun)),
        S("torch_lantern", 80, 140, lantern, L(hex(0x5a5a78), p::kOrange)),
        S("barrel", 110, 130, barrel, L(p::kWood)),
        S("feast_cake", 200, 180, cake, L(p::kWhite, hex(0xe8b46a))),
        S("goblet", 90, 120, trophy, L(p::kSun)),
        S("royal_chair", 130, 190, chair, L(p::kSun, p::kCoral)),
        S("apple_gold", 80, 90, fruit, L(p::kSun)),
        S("owl_guard", 110, 130, bird, L(hex(0x8a7aa0), hex(0xd8d0e8), p::kWhite, 3)),
    };
    t.button = castleTower;
    t.buttonLook = L(hex(0xd0c8dc), p::kGrape, p::kCoral);
    return t;
}

// --- 14: Jungle -------------------------------------------------------------------------------

void jungleScene(cairo_t* cr, double w, double h, bool river) {
    skyGradient(cr, w, h, hex(0x9ee8c8), hex(0xe8fbe0), h * 0.5);
    // Row 0 holds round trees mixed 0.4 towards the colour at the top of the sky, which makes them
    // look further off; row 1 holds palms mixed just 0.1. The palms are shifted by 90, about half
    // the step of 190, and so fill the gaps. Inside the loop the name row hides the row() helper
    // that other towns use for purchases.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 8; ++i) {
            prop(cr, row ? palmTree : treeRound,
                 L(mix(hex(0x2f9a52), hex(0x9ee8c8), 0.4 - row * 0.3), p::kWood),
                 i * 190 + row * 90, 300 + row * 60, 200, 300);
        }
    }
    hills(cr, w, h, 470, 14, 0.8, hex(0x6cc46a), hex(0x3f9a52));
    if (river) {
        Sticker st(cr, 3);
        st.gradient(
            [=](cairo_t* c) {
                // The path follows the upper bank to the right, drops down the right side and
                // returns along the lower bank. The lower bank has the same curve 120 pixels
                // further down, with its points in reverse order: 540, 500, 620, 560 become 680,
                // 740, 620, 660. Shift one bank alone and the river changes width.
                cairo_move_to(c, -20, 540);
                cairo_curve_to(c, w * 0.3, 500, w * 0.6, 620, w + 20, 560);
                cairo_line_to(c, w + 20, 680);
                cairo_curve_to(c, w * 0.6, 740, w * 0.3, 620, -20, 660);
                cairo_close_path(c);
            },
            hex(0x7fd0f5), hex(0x4aa8e0), 500, 700);
        st.draw();
        waveLines(cr, w, 560, 650, 12, 1401, 0.6);
    }
    for (int i = 0; i < 6; ++i)
        prop(cr, bush, L(hex(0x3f9a52), p::kPink, p::kWhite, 1), 60 + i * 250, 720, 200, 120);
    // Vines hanging from the top.
    for (int i = 0; i < 9; ++i) {
        const double x = 40 + i * 160;
        Sticker st(cr, 2.5);
        st.line(
            [=](cairo_t* c) {
                // A vine starts above the canvas, so its cut end is hidden, and hangs down to 150,
                // 190 or 230 in turn. The leaf below repeats the end point formula; both have to
                // stay equal or the leaf comes loose.
                cairo_move_to(c, x, -10);
                cairo_curve_to(c, x + 30, 60, x - 30, 120, x + 10, 150 + (i % 3) * 40);
            },
            8, hex(0x4fb05a));
        st.shape(oval(x + 10, 150 + (i % 3) * 40, 16, 10), hex(0x7fd66b));
        st.draw();
    }
}

TownDef jungle() {
    TownDef t;
    t.number = 14;
    t.label = "Wild Jungle";
    t.avatarScale = 0.65f;
    t.wallpapers = {
        {"bg_jungle_trees", [](cairo_t* cr, double w, double h) { jungleScene(cr, w, h, false); }},
        {"bg_jungle_river", [](cairo_t* cr, double w, double h) { jungleScene(cr, w, h, true); }},
        {"bg_jungle_leaves_tiled",
         [](cairo_t* cr, double s, double) {
             tileLeaves(cr, s, hex(0x3f9a52), hex(0x7fd66b), 1402);
         },
         256},
    };
    t.stickers = {
        S("monkey", 140, 150, monkey, L(hex(0xa0704a))),
        S("parrot", 120, 130, bird, L(p::kCoral, p::kSky, p::kWhite, 4)),
        S("jungle_snake", 220, 120, snake, L(p::kGrass, p::kSun)),
        S("tree_frog", 110, 100, frog, L(hex(0x7fe06b))),
        S("lion", 230, 180, critter, L(p::kSun, p::kCream, p::kWhite, 9)),
        S("elephant", 260, 210, critter, L(hex(0xb0b4cc), hex(0xd8dae6), p::kWhite, 8)),
        S("jungle_palm", 220, 320, palmTree, L(hex(0x3f9a52))),
        S("mango", 90, 100, fruit, L(p::kOrange, p::kSun, p::kWhite, 3)),
        S("morpho", 110, 100, butterfly, L(p::kSkyDeep, p::kSky)),
        S("tortoise", 170, 120, turtle, L(hex(0xa07a4a), hex(0xc8d890))),
        S("mossy_rock", 150, 100, rock, L(hex(0x9ab08a))),
        S("jungle_flower", 110, 170, flowerBig, L(p::kGrape, p::kSun)),
        S("jungle_bush", 180, 120, bush, L(hex(0x3f9a52), p::kCoral, p::kWhite, 1)),
        S("explorer_tent", 220, 170, tent, L(hex(0xc8b078), p::kGrassDeep)),
        S("toucan_egg", 70, 90, eggSpotted, L(p::kCream, p::kSky)),
    };
    t.button = monkey;
    t.buttonLook = L(hex(0xa0704a));
    return t;
}

// --- 15: Fun Fair -----------------------------------------------------------------------------

void fairScene(cairo_t* cr, double w, double h, bool night) {
    skyGradient(cr, w, h, night ? hex(0x2a2060) : hex(0x8fd3ff),
                night ? hex(0x7a4aa0) : hex(0xfff0e0), h * 0.6);
    if (night) {
        twinkles(cr, 0, 0, w, 300, 60, 1501, p::kWhite);
        for (int i = 0; i < 4; ++i) {
            const double cx = 200 + i * 320, cy = 100 + (i % 2) * 60;
            const Rgb colour = i % 2 ? p::kPink : p::kSun;
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int r = 0; r < 12; ++r) {
                // Twelve rays at steps of 30 degrees make one burst, each going from 15 to 50
                // pixels from the centre, which leaves the middle open. For r = 3 the angle is 90
                // degrees and the ray points straight down, as y grows downwards.
                const double a = r * M_PI / 6;
                setColor(cr, colour, 0.9);
                cairo_move_to(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15);
                cairo_line_to(cr, cx + std::cos(a) * 50, cy + std::sin(a) * 50);
                cairo_stroke(cr);
            }
        }
    } else {
        clouds(cr, w, 50, 150, 4, 1502);
    }
    prop(cr, ferrisWheel, L(night ? hex(0xd8c8ff) : p::kWhite, p::kCoral, p::kSky), w * 0.22, 300,
         380, 400);
    prop(cr, tent, L(p::kCoral, p::kWhite), w * 0.6, 360, 260, 220);
    prop(cr, carousel, L(p::kGrape, p::kSun), w * 0.85, 380, 260, 240);
    ground(cr, w, h, 480, night ? hex(0x8a7aa0) : hex(0xf0d8b0),
           night ? hex(0x6a5a80) : hex(0xe0c090));
    // Bunting across the top.
    cairo_set_line_width(cr, 3);
    setColor(cr, p::kOutline);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, w * 0.3, 90, w * 0.7, 90, w, 40);
    cairo_stroke(cr);
    const Rgb flags[] = {p::kCoral, p::kSun, p::kSky, p::kGrass, p::kGrape};
    for (int i = 0; i < 17; ++i) {
        // The height is the exact formula of the Bezier above: control heights 40, 90, 90, 40 give
        // 40 + 150 t (1 - t), written here as 50 * 4 * 0.75, and 2 more pixels put the flag just
        // under the string. For i = 8, t is 0.5 and y is 79.5. Taking x as t * w is merely close,
        // since the curve is at about 0.241 w for t = 0.25. New control points need a new formula.
        const double t = (i + 0.5) / 17, x = t * w, y = 40 + 50 * 4 * t * (1 - t) * 0.75 + 2;
        Sticker st(cr, 2.5);
        // The half step in t keeps a margin of 1/34 of the width at both ends. Flags hang as
        // triangles 44 wide and 40 high, and the five colours start over at i = 5.
        st.shape(poly({{x - 22, y}, {x + 22, y}, {x, y + 40}}, 3), flags[i % 5]);
        st.draw();
    }
}

TownDef funFair() {
    TownDef t;
    t.number = 15;
    t.label = "Fun Fair";
    t.avatarScale = 0.75f;
    t.wallpapers = {
        {"bg_fair_day", [](cairo_t* cr, double w, double h) { fairScene(cr, w, h, false); }},
        {"bg_fair_night", [](cairo_t* cr, double w, double h) { fairScene(cr, w, h, true); }},
        {"bg_fair_stripes_tiled",
         [](cairo_t* cr, double s, double) { tileStripes(cr, s, hex(0xfff0f0), hex(0xff9a9a), 4); },
         256},
    };
    t.stickers = {
        S("ferris_wheel", 360, 380, ferrisWheel, L(p::kWhite, p::kCoral, p::kSky)),
        S("carousel", 300, 280, carousel, L(p::kGrape, p::kSun)),
        S("big_top", 280, 240, tent, L(p::kCoral, p::kWhite)),
        S("balloons", 150, 230, balloonBunch, L(p::kSun, p::kCoral, p::kGrape)),
        S("popcorn", 110, 150, popcorn, L(p::kCoral)),
        S("candy_floss", 120, 200, cottonCandy, L(hex(0xb8e8ff))),
        S("fair_ice_cream", 90, 160, iceCream, L(hex(0xfff0c8), p::kPink)),
        S("fair_hotdog", 140, 80, hotdog),
        S("swirl_lollipop", 100, 200, lollipop, L(p::kGrape, p::kSun)),
        S("fair_flag", 120, 200, flagBanner, L(p::kSun, p::kWood)),
        S("prize_box", 120, 130, giftBox, L(p::kSky, p::kSun)),
        S("prize_teddy", 130, 160, teddy, L(hex(0xf0b8d0), p::kSky)),
        S("hot_air_balloon", 180, 260, hotAirBalloon, L(p::kCoral, p::kSun)),
        S("prize_cup", 110, 140, trophy, L(p::kSun)),
        S("juggling_ball", 80, 80, ball, L(p::kGrass, p::kCoral, p::kSun)),
        S("ticket_stall", 240, 220, shopStall, L(p::kSky, p::kWhite, p::kPink)),
    };
    // The first three keys repeat two sticker names and a wallpaper name from this town, so they
    // must follow any rename; setting is in neither list.
    t.purchase = {{"ferris_wheel", row(2)},
                  {"prize_teddy", row(2)},
                  {"bg_fair_night", row(0)},
                  {"setting", row(1, 10)}};
    // Eight of the stickers above are placed, together with the day wallpaper. Rows that need a
    // mirrored or scaled sticker either pass the values in order or name the key, as candy_floss
    // does with ry.
    t.saveData = townTable(
        {
            placed("ticket_stall", -540, -40),
            placed("balloons", -170, 160),
            placed("prize_teddy", 100, -170),
            placed("popcorn", -120, -230, 0.9),
            placed("juggling_ball", 260, -250),
            {{"spr_name", "hot_air_balloon"}, {"x", 380}, {"y", 170}, {"scale", 0.8}},
            {{"spr_name", "candy_floss"}, {"x", 330}, {"y", -140}, {"ry", 180}},
            {{"spr_name", "fair_flag"}, {"x", 10}, {"y", 10}},
        },
        "bg_fair_day");
    t.button = ferrisWheel;
    t.buttonLook = L(p::kWhite, p::kCoral, p::kSky);
    return t;
}

// These lines refer to the functions by name and so have to come after their definitions and
// inside the same unnamed namespace.
ASSETGEN_TOWN(underSea);
ASSETGEN_TOWN(desert);
ASSETGEN_TOWN(castle);
ASSETGEN_TOWN(jungle);
ASSETGEN_TOWN(funFair);

}  // namespace
}  // namespace assetgen::town
