// Towns 6 to 10: farm, downtown, snow, candy land, space.
#include "tools/assetgen/town_kit.h"
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_scenery.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {
namespace {

namespace p = palette;

// --- 6: Farm ----------------------------------------------------------------------------------

void barn(cairo_t* cr, double cx, double base, double s) {
    // The barn is built from three numbers: cx is its middle, base the y of the ground line and s
    // the wall width. With base 470 and s 300 the walls run from y 290 to 470 and the roof tip
    // sits at 170, so the whole barn is exactly s tall.
    Sticker st(cr, 3);
    st.shape(rrect(cx - s * 0.5, base - s * 0.6, s, s * 0.6, 4), hex(0xd9505e));
    st.shape(poly({{cx - s * 0.6, base - s * 0.55},
                   {cx, base - s * 1.0},
                   {cx + s * 0.6, base - s * 0.55}},
                  6),
             hex(0x8a3a4a));
    st.inner(rrect(cx - s * 0.17, base - s * 0.38, s * 0.34, s * 0.38, 3), p::kWhite);
    // The two diagonals join opposite corners of the door and repeat its 0.17 and 0.38 factors by
    // hand, so a door of another size needs the same change in both lines.
    st.innerLine(seg(cx - s * 0.17, base - s * 0.38, cx + s * 0.17, base), 4, hex(0xd9505e));
    st.innerLine(seg(cx + s * 0.17, base - s * 0.38, cx - s * 0.17, base), 4, hex(0xd9505e));
    st.inner(disc(cx, base - s * 0.7, s * 0.08), p::kWhite);
    st.draw();
}

// Sky, sun, clouds and far hills are shared; barnyard then picks one of two foregrounds. Painting
// runs from back to front, since later calls cover earlier ones.
void farmScene(cairo_t* cr, double w, double h, bool barnyard) {
    skyGradient(cr, w, h, hex(0x8fd3ff), hex(0xfff4d6), h * 0.55);
    glowDisc(cr, w * 0.85, 110, 44, p::kSun, hex(0xfff6c0));
    clouds(cr, w, 50, 160, 4, 606);
    hills(cr, w, h, 370, 30, 0.9, hex(0xc8ec9a), hex(0xa8dc84));
    if (barnyard) {
        barn(cr, w * 0.3, 470, 300);
        prop(cr, windmill, L(p::kWhite, p::kWood), w * 0.75, 360, 160, 240);
        ground(cr, w, h, 470, hex(0xe0c08a), hex(0xc9a06a));
        // The step of 160 is shorter than the panel width of 170, so neighbours overlap by 10 and
        // the nine panels read as one run.
        for (int i = 0; i < 9; ++i) prop(cr, fence, L(p::kWhite), 80 + i * 160, 480, 170, 60);
    } else {
        // Striped fields down to the bottom.
        const Rgb rows[] = {hex(0xf2d36b), hex(0x9ed872), hex(0xe8b46a), hex(0x7fc85a)};
        // Four bands go from back to front at y 430, 510, 590 and 670. The order matters because a
        // nearer band is painted over the lower part of the one before it.
        for (int i = 0; i < 4; ++i) {
            hills(cr, w, h, 430 + i * 80, 8 + i * 3, 0.4 + i, rows[i],
                  mix(rows[i], hex(0x000000), 0.08));
        }
        barn(cr, w * 0.18, 420, 160);
        prop(cr, treeRound, L(p::kGrassDeep, p::kWood, p::kCoral, 1), w * 0.85, 380, 110, 150);
    }
}

TownDef farm() {
    TownDef t;
    t.number = 6;
    t.label = "Happy Farm";
    t.avatarScale = 0.7f;
    // Scene lambdas fix the flag that picks the variant, so one painter serves two names. The
    // tiled entry uses a single side s, ignores the second size and carries an extra 256, because
    // its tile is square; the scene entries leave that number out.
    t.wallpapers = {
        {"bg_farm_fields", [](cairo_t* cr, double w, double h) { farmScene(cr, w, h, false); }},
        {"bg_farm_barnyard", [](cairo_t* cr, double w, double h) { farmScene(cr, w, h, true); }},
        {"bg_farm_hay_tiled",
         [](cairo_t* cr, double s, double) { tileStripes(cr, s, hex(0xf2d36b), hex(0xe8c050), 4); },
         256},
    };
    // Several animals share the critter or bird painter, and what tells them apart in this table
    // is the colours and the trailing number: cow has 3, pig 2, sheep 4, horse 6. The names are
    // keys as well. The purchase list below repeats some of them letter for letter, so a rename
    // has to be made in both places.
    t.stickers = {
        S("cow", 220, 170, critter, L(p::kWhite, p::kOutline, p::kWhite, 3)),
        S("pig", 160, 120, critter, L(hex(0xffb8c8), hex(0xffd0dc), p::kWhite, 2)),
        S("sheep", 170, 130, critter, L(hex(0x5a5068), p::kWhite, p::kWhite, 4)),
        S("horse", 220, 210, critter, L(hex(0xc98a5a), p::kCream, p::kWhite, 6)),
        S("hen", 110, 110, bird, L(p::kWhite, hex(0xe8e0d8), p::kWhite, 5)),
        S("chick", 80, 80, bird, L(p::kSun, hex(0xffc83a), p::kWhite, 0)),
        S("farm_duck", 110, 100, bird, L(p::kWhite, hex(0xe0e0ea), p::kWhite, 1)),
        S("tractor", 300, 200, tractor, L(p::kGrassDeep)),
        S("windmill", 200, 300, windmill, L(p::kWhite, p::kWood)),
        S("hay_bale", 150, 110, hayBale),
        S("farm_fence", 320, 100, fence, L(p::kWood)),
        S("pumpkin", 120, 100, pumpkin, L(p::kOrange)),
        S("carrot", 70, 130, carrot),
        S("corn", 90, 150, corn),
        S("apple_tree", 200, 250, treeRound, L(p::kGrassDeep, p::kWood, p::kCoral, 1)),
        S("farm_truck", 260, 150, truck, L(p::kCoral, hex(0xf2d36b))),
        S("farm_dog", 160, 130, critter, L(hex(0x4a4458), p::kWhite, p::kWhite, 0)),
    };
    // Every position is locked behind a video, but the animals have rows of their own: free.
    t.purchase = {{"cow", row(0)},
                  {"pig", row(0)},
                  {"sheep", row(0)},
                  {"hen", row(0)},
                  {"bg_farm_fields", row(0)},
                  {"tractor", row(2)},
                  {"setting", row(1, 0)}};
    // The button repeats the painter and colours of the cow sticker. The values are written out
    // twice, so recolouring the cow leaves the button as it was.
    t.button = critter;
    t.buttonLook = L(p::kWhite, p::kOutline, p::kWhite, 3);
    return t;
}

// --- 7: Downtown ------------------------------------------------------------------------------

void skyline(cairo_t* cr, bool night) {
    // The seed is fixed so that the skyline can be repeated. Numbers are used up in order: width
    // and height of a building, then, at night, one draw per window. Daylight skips the window
    // draws, so from the second building on the two versions get different sizes.
    Rng rng(707);
    const Rgb walls[] = {hex(0xb8c8e8), hex(0xe8c8b8), hex(0xc8e0d0), hex(0xd8d0f0), hex(0xf0e0b0)};
    for (int i = 0; i < 12; ++i) {
        const double bw = rng.range(90, 140), bh = rng.range(180, 360), bx = i * 118 - 20;
        Sticker st(cr, 3);
        const Rgb wall = night ? mix(walls[i % 5], hex(0x2a2850), 0.6) : walls[i % 5];
        // The wall ends at y 480, ten pixels below the 470 where downtownScene() starts the
        // ground. That ground is painted afterwards and covers the rounded lower corners.
        st.shape(rrect(bx, 470 - bh, bw, bh + 10, 6), wall);
        // Rows begin 20 below the roof and stop before y 440, so a 22 pixel window ends above 462
        // and clear of the ground. A building 180 high has its top at 290 and gets rows at 310,
        // 350, 390 and 430.
        for (double wy = 470 - bh + 20; wy < 440; wy += 40) {
            // The 24 is the window width of 16 plus a margin of 8 on the right. A building 100
            // wide gets windows at offsets 14, 44 and 74, the last one ending at 90.
            for (double wx = bx + 14; wx < bx + bw - 24; wx += 30) {
                const bool lit = night ? rng.below(3) != 0 : false;
                st.inner(rrect(wx, wy, 16, 22, 3),
                         lit ? hex(0xffe08a) : (night ? hex(0x4a4a7a) : hex(0xbfe8ff)));
            }
        }
        st.draw();
    }
}

void downtownScene(cairo_t* cr, double w, double h, bool night) {
    skyGradient(cr, w, h, night ? hex(0x2a2a5a) : hex(0x7cc8ff),
                night ? hex(0x5a4a8a) : hex(0xd8f1ff), h * 0.6);
    if (night) {
        twinkles(cr, 0, 0, w, 250, 60, 71, p::kWhite);
        glowDisc(cr, w * 0.15, 100, 36, hex(0xfff4c8), hex(0xc8c8ff));
    } else {
        clouds(cr, w, 40, 140, 4, 707);
    }
    skyline(cr, night);
    ground(cr, w, h, 470, hex(0xd8d4de), hex(0xc8c4d0));
    // The road starts at 540 and is 140 deep, so it ends at 680, just where the second ground
    // begins. These three numbers have to change together.
    road(cr, w, 540, 140, night ? hex(0x5a5868) : hex(0x8a8796));
    ground(cr, w, h, 680, hex(0xd8d4de), hex(0xc8c4d0));
    for (int i = 0; i < 5; ++i)
        prop(cr, lampPost, L(hex(0x5a5a78), night ? hex(0xffe08a) : p::kSun), 120 + i * 280, 400,
             50, 170);
}

TownDef downtown() {
    TownDef t;
    t.number = 7;
    t.label = "Downtown";
    t.avatarScale = 0.75f;
    t.wallpapers = {
        {"bg_downtown_day",
         [](cairo_t* cr, double w, double h) { downtownScene(cr, w, h, false); }},
        {"bg_downtown_night",
         [](cairo_t* cr, double w, double h) { downtownScene(cr, w, h, true); }},
        {"bg_downtown_tiles_tiled",
         [](cairo_t* cr, double s, double) { tileChecks(cr, s, hex(0xe8e4ee), hex(0xd0cadc), 4); },
         256},
    };
    t.stickers = {
        S("city_bus", 380, 180, bus, L(p::kCoral)),
        S("taxi", 230, 125, car, L(p::kSun)),
        S("car_blue", 230, 125, car, L(p::kSkyDeep)),
        S("delivery_truck", 270, 160, truck, L(p::kGrape, p::kWhite)),
        S("street_lamp", 80, 260, lampPost, L(hex(0x5a5a78), p::kSun)),
        S("food_stall", 260, 230, shopStall, L(p::kCoral, p::kWhite, p::kSun)),
        S("city_bench", 200, 110, bench, L(hex(0x6a6a88))),
        S("bin", 90, 120, trashBin, L(p::kSkyDeep)),
        S("signpost", 130, 170, signPost, L(p::kGrass)),
        S("burger", 120, 100, burger),
        S("hotdog", 140, 80, hotdog),
        S("pizza", 110, 110, pizzaSlice),
        S("coffee", 100, 100, mug, L(p::kWhite, hex(0xa06a4a))),
        S("city_fountain", 240, 220, fountain, L(hex(0xd8d4e0), hex(0x8fd3ff))),
        S("city_flag", 120, 200, flagBanner, L(p::kSkyDeep, hex(0x5a5a78))),
        S("pigeon", 100, 90, bird, L(hex(0xb8b8cc), hex(0x9898b0), p::kWhite, 5)),
    };
    t.button = bus;
    t.buttonLook = L(p::kCoral);
    return t;
}

// --- 8: Snow ----------------------------------------------------------------------------------

void snowScene(cairo_t* cr, double w, double h, bool night) {
    skyGradient(cr, w, h, night ? hex(0x2a3a7a) : hex(0xa8dcff),
                night ? hex(0x6a7ac0) : hex(0xeef8ff), h * 0.6);
    if (night) {
        twinkles(cr, 0, 0, w, 300, 70, 81, p::kWhite);
        // Northern lights.
        for (int i = 0; i < 3; ++i) {
            // Both x values are 0, so the colour changes with y alone. The band is clear at 60 +
            // 40 i, strongest halfway down and clear again at 200 + 40 i. Cairo extends the end
            // colour beyond a linear gradient, so the part of the shape below that stays
            // invisible.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 60 + i * 40, 0, 200 + i * 40);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 1, 0.8, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 0.5, 1, 0.8, 0.35);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 1, 0.8, 0);
            cairo_set_source(cr, g);
            cairo_move_to(cr, 0, 120 + i * 40);
            // The upper edge is a sine wave reaching 40 pixels either side of 100 + 40 i, with one
            // full wave in about 1257 pixels (200 times 2 pi). Adding i shifts the phase, so the
            // three bands do not run parallel.
            for (double x = 0; x <= w; x += 20)
                cairo_line_to(cr, x, 100 + i * 40 + 40 * std::sin(x / 200 + i));
            // The lower corners lie 60 pixels past the end of the gradient, so the straight bottom
            // edge cannot be seen. The fill closes the shape by itself and clears the path for the
            // next band.
            cairo_line_to(cr, w, 260 + i * 40);
            cairo_line_to(cr, 0, 260 + i * 40);
            cairo_fill(cr);
            // Cairo holds its own reference once the pattern is set as source, so ours can go
            // here; without this call one pattern would leak per band.
            cairo_pattern_destroy(g);
        }
    } else {
        glowDisc(cr, w * 0.2, 110, 40, hex(0xfff0a0), hex(0xffffff));
        clouds(cr, w, 50, 150, 3, 808);
    }
    hills(cr, w, h, 330, 60, 0.3, night ? hex(0xc8d4f0) : hex(0xf4faff),
          night ? hex(0xa8b4e0) : hex(0xdceaf8));
    // The pines come between the two snow ranges in paint order, so the nearer range can hide
    // their feet. Odd trees move 30 to the right and heights cycle through three values, so the
    // layout repeats after six trees.
    for (int i = 0; i < 8; ++i) {
        prop(cr, treePine, L(hex(0x3f8a6a), p::kSun, p::kWhite, 1), 60 + i * 180 + (i % 2) * 30,
             400 + (i % 3) * 20, 90, 150);
    }
    hills(cr, w, h, 500, 20, 1.7, night ? hex(0xdce4f8) : p::kWhite,
          night ? hex(0xb8c4e8) : hex(0xe4eefa));
    prop(cr, igloo, L(p::kWhite), w * 0.78, 520, 200, 130);
    if (night) twinkles(cr, 0, 0, w, h, 40, 83, p::kWhite, 0.7);
}

TownDef snowTown() {
    TownDef t;
    t.number = 8;
    t.label = "Snowy Peaks";
    t.avatarScale = 0.7f;
    t.wallpapers = {
        {"bg_snow_hills", [](cairo_t* cr, double w, double h) { snowScene(cr, w, h, false); }},
        {"bg_snow_aurora", [](cairo_t* cr, double w, double h) { snowScene(cr, w, h, true); }},
        {"bg_snow_flakes_tiled",
         [](cairo_t* cr, double s, double) { tileSnow(cr, s, hex(0x9ec8f0), 88); }, 256},
    };
    t.stickers = {
        S("snowman", 150, 220, snowman, L(p::kCoral)),
        S("igloo", 280, 180, igloo),
        S("snowy_pine", 160, 260, treePine, L(hex(0x3f8a6a), p::kSun, p::kWhite, 1)),
        S("sled", 200, 110, sled, L(p::kCoral)),
        S("penguin", 110, 140, bird, L(hex(0x3a3a5a), p::kWhite, p::kWhite, 2)),
        S("snowflake", 100, 100, snowflake, L(hex(0xbfe8ff))),
        S("cocoa", 100, 100, mug, L(p::kCoral, hex(0x8a5a3a))),
        S("present", 120, 130, giftBox, L(p::kGrass, p::kCoral)),
        S("lantern", 80, 130, lantern, L(hex(0x5a5a78), p::kSun)),
        S("polar_bear", 220, 160, critter, L(p::kWhite, hex(0xe8eef8), p::kWhite, 11)),
        S("arctic_fox", 160, 120, critter, L(hex(0xf0f4fa), p::kWhite, p::kWhite, 5)),
        S("gingerbread", 110, 140, gingerbread),
        S("candy_cane", 80, 140, candyCane, L(p::kCoral)),
        S("star_gold", 110, 110, starFace, L(p::kSun)),
        S("snow_rock", 140, 90, rock, L(hex(0xc8d4e8))),
    };
    t.button = snowman;
    t.buttonLook = L(p::kCoral);
    return t;
}

// --- 9: Candy Land ----------------------------------------------------------------------------

void candyScene(cairo_t* cr, double w, double h, bool sky) {
    skyGradient(cr, w, h, hex(0xffc8e8), hex(0xfff0f8), h * 0.6);
    clouds(cr, w, 40, 200, 5, 909, hex(0xfff8ff));
    if (sky) {
        for (int i = 0; i < 6; ++i) {
            prop(cr, cloudPuff, L(i % 2 ? hex(0xffe0f0) : hex(0xe8e0ff)), 120 + i * 230,
                 300 + (i % 2) * 120, 180, 110);
        }
        twinkles(cr, 0, 0, w, h, 50, 91, p::kWhite);
        prop(cr, starFace, L(p::kSun), w * 0.5, 140, 120, 120);
        // The cloud version ends here, without hills, lollipops or sweets. Whatever both versions
        // share has to stay above the if.
        return;
    }
    hills(cr, w, h, 380, 40, 0.5, hex(0xffb0d0), hex(0xff90c0));
    for (int i = 0; i < 7; ++i) {
        prop(cr, lollipop, L(i % 2 ? p::kCoral : p::kGrape, p::kWhite), 80 + i * 200, 350, 70, 160);
    }
    hills(cr, w, h, 500, 18, 2.2, hex(0xc8f0ff), hex(0xa0dcf8));
    for (int i = 0; i < 10; ++i) {
        Sticker st(cr, 3);
        const double cx = 60 + i * 140, cy = 600 + (i % 2) * 60;
        // A corner radius of 14 is half the height of 28, which makes the ends full half circles.
        // Sweets 0, 3, 6 and 9 take kSun, since i % 3 is zero there.
        st.shape(rrect(cx - 40, cy - 14, 80, 28, 14), i % 3 ? p::kPink : p::kSun);
        st.draw();
    }
}

TownDef candyLand() {
    TownDef t;
    t.number = 9;
    t.label = "Candy Land";
    t.avatarScale = 0.7f;
    t.wallpapers = {
        {"bg_candy_hills", [](cairo_t* cr, double w, double h) { candyScene(cr, w, h, false); }},
        {"bg_candy_clouds", [](cairo_t* cr, double w, double h) { candyScene(cr, w, h, true); }},
        {"bg_candy_hearts_tiled",
         [](cairo_t* cr, double s, double) { tileHearts(cr, s, hex(0xffe0f0), p::kPink); }, 256},
    };
    t.stickers = {
        S("lollipop", 110, 220, lollipop, L(p::kCoral, p::kWhite)),
        S("lollipop_blue", 90, 180, lollipop, L(p::kSky, p::kWhite)),
        S("cupcake", 120, 140, cupcake, L(p::kPink, p::kSky)),
        S("donut", 120, 120, donut, L(p::kPink)),
        S("donut_choc", 110, 110, donut, L(hex(0x8a5a3a))),
        S("birthday_cake", 260, 240, cake, L(p::kPink, hex(0xfff0d8))),
        S("candy", 130, 70, candyWrapped, L(p::kGrape)),
        S("candy_cane_red", 80, 150, candyCane, L(p::kCoral)),
        S("ice_cream_double", 100, 170, iceCream, L(hex(0xb8f0d0), p::kPink)),
        S("cotton_candy", 120, 200, cottonCandy, L(p::kPink)),
        S("gingerbread_man", 120, 150, gingerbread),
        S("cookie", 90, 90, cookie),
        S("candy_house", 260, 250, house, L(hex(0xffe0ec), hex(0xb8f0ff), p::kPink)),
        S("gummy_bear", 120, 150, teddy, L(hex(0xff9a9a), p::kSun)),
        S("pink_cloud", 200, 120, cloudPuff, L(hex(0xffe0f0), p::kSky, p::kWhite, 1)),
        S("candy_mushroom", 110, 110, mushroom, L(p::kGrape)),
        S("sugar_star", 110, 110, starFace, L(p::kSun)),
        S("balloon_bunch", 150, 220, balloonBunch, L(p::kPink, p::kGrape, p::kSky)),
    };
    t.purchase = {{"birthday_cake", row(2)}, {"candy_house", row(1)}, {"setting", row(2, 8)}};
    // The rows refer to stickers above and the last argument to a wallpaper above, so a rename
    // must reach this table too. Positions are signed, unlike the canvas pixels of the painters.
    // placed() takes its extra values in order, which is why gummy_bear passes a 1 just to reach
    // the 180; the brace rows name their keys and leave out those they do not set.
    t.saveData = townTable(
        {
            placed("candy_house", -340, 40),
            placed("lollipop", -120, -40),
            placed("birthday_cake", 200, -120, 0.9),
            placed("cupcake", 430, -210),
            placed("gummy_bear", -20, -230, 1, 180),
            {{"spr_name", "pink_cloud"}, {"x", 120}, {"y", 240}},
            {{"spr_name", "candy"}, {"x", -460}, {"y", -250}, {"rz", 30}},
            {{"spr_name", "donut"}, {"x", 420}, {"y", 60}, {"scale", 0.8}},
        },
        "bg_candy_hills");
    t.button = cupcake;
    t.buttonLook = L(p::kPink, p::kSky);
    return t;
}

// --- 10: Space --------------------------------------------------------------------------------

void spaceScene(cairo_t* cr, double w, double h, bool moon) {
    skyGradient(cr, w, h, hex(0x141a3a), hex(0x3a2a6a), h);
    twinkles(cr, 0, 0, w, h, 140, 1001, p::kWhite);
    twinkles(cr, 0, 0, w, h, 30, 1002, p::kSun);
    if (moon) {
        prop(cr, planet, L(hex(0x8fd3ff), hex(0xffd84a)), w * 0.8, 150, 220, 140);
        Sticker st(cr, 3);
        // The moon surface is the top of a huge ellipse. Its centre lies 300 below the canvas and
        // its vertical radius is 560, so it rises 260 pixels above the bottom edge.
        st.shape(oval(w / 2, h + 300, w * 0.8, 560), hex(0xd8d4e8));
        for (int i = 0; i < 9; ++i) {
            st.inner(oval(80 + i * 150, 600 + (i % 3) * 40, 50 - (i % 2) * 15, 16), hex(0xb8b4cc));
        }
        st.draw();
        prop(cr, sunFace, L(p::kSun), w * 0.12, 110, 140, 140);
    } else {
        prop(cr, planet, L(p::kCoral, p::kSun), w * 0.2, 200, 260, 170);
        prop(cr, planet, L(hex(0x7fd66b), p::kSky), w * 0.86, 520, 170, 110);
        Sticker st(cr, 3);
        st.shape(disc(w * 0.62, 140, 40), hex(0xb18cff));
        st.draw();
    }
}

TownDef space() {
    TownDef t;
    t.number = 10;
    t.label = "Star Station";
    t.avatarScale = 0.6f;
    t.wallpapers = {
        {"bg_space_planets", [](cairo_t* cr, double w, double h) { spaceScene(cr, w, h, false); }},
        {"bg_space_moon", [](cairo_t* cr, double w, double h) { spaceScene(cr, w, h, true); }},
        {"bg_space_stars_tiled",
         [](cairo_t* cr, double s, double) { tileStars(cr, s, hex(0x1e2450), p::kWhite, 1003); },
         256},
    };
    t.stickers = {
        S("rocket", 170, 300, rocket, L(p::kWhite, p::kCoral)),
        S("rocket_small", 110, 190, rocket, L(p::kSky, p::kSun)),
        S("ufo", 260, 160, ufo, L(hex(0xb8c0d0), hex(0x8fffd0))),
        S("ringed_planet", 300, 190, planet, L(p::kOrange, p::kSun)),
        S("blue_planet", 200, 130, planet, L(p::kSky, p::kWhite)),
        S("moon", 150, 150, moonFace, L(hex(0xfff4c8))),
        S("star_yellow", 110, 110, starFace, L(p::kSun)),
        S("star_pink", 90, 90, starFace, L(p::kPink)),
        S("alien_green", 130, 170, alien, L(p::kGrass)),
        S("alien_purple", 120, 160, alien, L(p::kGrape)),
        S("space_robot", 140, 180, robot, L(hex(0xc8d0e0), p::kCoral)),
        S("telescope", 160, 170, telescope, L(p::kSkyDeep)),
        S("space_flag", 120, 200, flagBanner, L(p::kCoral, hex(0xb8c0d0))),
        S("moon_rock", 130, 90, rock, L(hex(0xc8c4d8))),
        S("star_ice", 120, 120, starFace, L(hex(0xbfe8ff))),
    };
    t.purchase = {{"ufo", row(2)}, {"bg_space_moon", row(1)}, {"setting", row(1, -2)}};
    t.button = rocket;
    t.buttonLook = L(p::kWhite, p::kCoral);
    return t;
}

// The town functions live in an unnamed namespace, so other source files cannot name them, and
// these lines are where they are handed over. A new town needs its own line here.
ASSETGEN_TOWN(farm);
ASSETGEN_TOWN(downtown);
ASSETGEN_TOWN(snowTown);
ASSETGEN_TOWN(candyLand);
ASSETGEN_TOWN(space);

}  // namespace
}  // namespace assetgen::town
