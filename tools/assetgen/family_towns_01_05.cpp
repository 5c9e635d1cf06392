// Towns 1 to 5: home street, park, school, beach, forest.
#include "tools/assetgen/town_kit.h"
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_scenery.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {
namespace {

using nlohmann::ordered_json;
namespace p = palette;

// --- 1: Home Street --------------------------------------------------------------------------

void streetScene(cairo_t* cr, double w, double h, bool evening) {
    // The scenes paint from back to front, each call covering what lies below it, so the order of
    // calls is the depth order. The evening flag changes colours and the sun; the street itself is
    // the same in both pictures.
    skyGradient(cr, w, h, evening ? hex(0xff9f7a) : hex(0x7cc8ff),
                evening ? hex(0xffe0a8) : hex(0xd8f1ff), h * 0.6);
    if (evening) {
        // y grows downwards, so 0.3 of the height puts the evening sun lower than the day sun at
        // 0.14. It is also a little larger.
        glowDisc(cr, w * 0.78, h * 0.3, 46, hex(0xffc24a), hex(0xfff0b0));
    } else {
        glowDisc(cr, w * 0.82, h * 0.14, 42, p::kSun, hex(0xfff6c0));
    }
    clouds(cr, w, 60, 170, 4, 101, evening ? hex(0xffe6d6) : p::kWhite);
    hills(cr, w, h, 400, 14, 0.4, hex(0xa8e69a), hex(0x86d37a));
    const Rgb walls[] = {hex(0xfff6df), hex(0xe9f6ff), hex(0xffe3ec), hex(0xfff1c4), hex(0xe6f7e0)};
    const Rgb roofs[] = {p::kCoral, p::kGrape, p::kSkyDeep, p::kOrange, p::kGrassDeep};
    for (int i = 0; i < 7; ++i) {
        const double cx = 90 + i * 195;
        // Shifting the roof index by two pairs wall 0 with roof 2, wall 3 with roof 0, and so on.
        // Both lists have five entries, so houses 5 and 6 repeat the colours of houses 0 and 1.
        prop(cr, house, L(walls[i % 5], roofs[(i + 2) % 5], p::kWood), cx, 372, 150, 150);
        // Trees follow houses 1, 3 and 5. The houses are 195 apart, so an offset of 96 puts a tree
        // about midway to the next one.
        if (i % 2) prop(cr, treeRound, L(p::kGrassDeep, p::kWood), cx + 96, 390, 70, 110);
    }
    ground(cr, w, h, 448, hex(0xe8e2d6), hex(0xd8d0c2));
    // The road starts at 520 and is 130 deep, so it ends at 650, where the near pavement begins.
    // Change one of these numbers and the other call has to follow.
    road(cr, w, 520, 130);
    ground(cr, w, h, 650, hex(0xe8e2d6), hex(0xd8d0c2));
    hills(cr, w, h, 700, 6, 1.3, p::kGrass, p::kGrassDeep);
}

// The names given to pictures here serve as keys too: they form the sprite paths, and the purchase
// and saveData tables refer to them. Rename a picture and its rows must change with it.
TownDef homeStreet() {
    TownDef t;
    t.number = 1;
    t.label = "Home Street";
    t.avatarScale = 0.8f;
    // The first entry becomes the town's back wallpaper, so the order matters. The lambdas bind
    // the day or evening flag to the plain painter signature. An entry with a last value of 256 is
    // painted as one square tile of that size; its width and height are equal, so the painter
    // ignores the second.
    t.wallpapers = {
        {"bg_street_day", [](cairo_t* cr, double w, double h) { streetScene(cr, w, h, false); }},
        {"bg_street_evening", [](cairo_t* cr, double w, double h) { streetScene(cr, w, h, true); }},
        {"bg_street_bricks_tiled",
         [](cairo_t* cr, double s, double) { tileBricks(cr, s, hex(0xe58a6a), hex(0xf6e2cf), 8); },
         256},
    };
    // The order here is the menu order. Wallpapers and stickers share one folder, so a name must
    // be unique across both lists. One painter can serve several stickers: house_red and
    // house_blue differ in size and look only.
    t.stickers = {
        S("house_red", 300, 290, house, L(hex(0xfff6df), p::kCoral, p::kWood)),
        S("house_blue", 260, 250, house, L(hex(0xe3f2ff), p::kSkyDeep, p::kCoral)),
        S("car_red", 240, 130, car, L(p::kCoral)),
        S("car_green", 220, 120, car, L(p::kGrass)),
        S("bicycle", 170, 110, bicycle, L(p::kSkyDeep)),
        S("mailbox", 100, 150, mailbox, L(p::kSkyDeep)),
        S("bench", 200, 110, bench, L(p::kWood)),
        S("lamp_post", 80, 260, lampPost, L(hex(0x5a5a78), p::kSun)),
        S("tree_round", 180, 240, treeRound, L(p::kGrassDeep, p::kWood)),
        S("bush_flowers", 160, 110, bush, L(p::kGrass, p::kPink, p::kWhite, 1)),
        S("fence_white", 300, 100, fence, L(p::kWhite)),
        S("trash_bin", 90, 120, trashBin, L(p::kGrassDeep)),
        S("dog", 170, 140, critter, L(hex(0xe0b080), p::kCream, p::kWhite, 0)),
        S("cat", 140, 120, critter, L(hex(0xa0a0b8), p::kWhite, p::kWhite, 1)),
        S("ball", 80, 80, ball, L(p::kCoral, p::kSun, p::kSky)),
        S("kite", 130, 190, kite, L(p::kGrape, p::kSun)),
        S("sign_post", 130, 170, signPost, L(p::kWood)),
        S("flower_pink", 90, 140, flowerBig, L(p::kPink, p::kSun)),
    };
    // Three keys are names of pictures above; "setting" is an extra row that belongs to no
    // picture.
    t.purchase = {{"bg_street_bricks_tiled", row(2)},
                  {"house_blue", row(1)},
                  {"ball", row(0)},
                  {"setting", row(2, 8)}};
    // Rows come in two forms. placed() covers the usual case, while the written-out objects can
    // leave keys out: bench has neither a scale nor a rotation, and kite has a rotation but no
    // scale. Each spr_name has to match a sticker of this town.
    t.saveData = townTable({
        placed("house_red", -380, 90),
        placed("tree_round", -130, 60, 0.9),
        placed("car_red", 120, -190),
        placed("mailbox", -190, -40),
        placed("dog", 300, -285, 1, 180),
        {{"spr_name", "bench"}, {"x", 400}, {"y", -50}},
        {{"spr_name", "flower_pink"}, {"x", -470}, {"y", -300}, {"scale", 0.8}},
        {{"spr_name", "kite"}, {"x", 170}, {"y", 230}, {"rz", 15}},
    });
    // The same painter and look as house_red, so the button shows something the player finds in
    // the town. Change both if the house is recoloured.
    t.button = house;
    t.buttonLook = L(hex(0xfff6df), p::kCoral, p::kWood);
    return t;
}

// --- 2: Park ----------------------------------------------------------------------------------

void parkScene(cairo_t* cr, double w, double h, bool lake) {
    skyGradient(cr, w, h, hex(0x86d0ff), hex(0xe4f6ff), h * 0.55);
    glowDisc(cr, w * 0.15, h * 0.15, 40, p::kSun, hex(0xfff6c0));
    clouds(cr, w, 50, 180, 5, 202);
    hills(cr, w, h, 380, 26, 0.2, hex(0xb6ec9e), hex(0x94dc84));
    // i % 3 == 1 makes trees 1, 4 and 7 pines and the other six round. Odd trees also sit 14 lower
    // and use the darker green, which breaks up the even spacing of 160.
    for (int i = 0; i < 9; ++i) {
        prop(cr, i % 3 == 1 ? treePine : treeRound,
             L(i % 2 ? p::kGrassDeep : hex(0x5cc06a), p::kWood), 40 + i * 160, 350 + (i % 2) * 14,
             90, 130);
    }
    hills(cr, w, h, 470, 10, 1.1, p::kGrass, p::kGrassDeep);
    // The lake and the footpath fill the same foreground, so a picture gets one or the other.
    // Everything above this branch is shared.
    if (lake) {
        Sticker st(cr, 3);
        // The colour stops match the oval's extent: centre 600 and vertical radius 90 give 510 to
        // 690. Move the lake and both stops must move too.
        st.gradient(oval(w * 0.5, 600, 420, 90), hex(0x7fd0f5), hex(0x4aa8e0), 510, 690);
        st.draw();
        // The ripples come after the lake has been drawn, or it would cover them. They run from
        // 560 to 650, inside the oval's 510 to 690.
        waveLines(cr, w, 560, 650, 10, 7, 0.7);
        prop(cr, bird, L(p::kWhite, hex(0xe0e0ea), p::kWhite, 1), w * 0.42, 590, 80, 70);
    } else {
        Sticker st(cr, 3);
        // A closed path going up the left edge, across the top and down the right edge. It narrows
        // from 0.2 of the width at the bottom to 0.06 at the top, which makes it recede. It starts
        // 10 below the picture so that its bottom outline falls outside. The width and height are
        // captured by value, so the shape doesn't depend on when Sticker runs it.
        st.shape(
            [=](cairo_t* c) {
                cairo_move_to(c, w * 0.42, h + 10);
                cairo_curve_to(c, w * 0.5, 600, w * 0.55, 540, w * 0.5, 470);
                cairo_line_to(c, w * 0.56, 470);
                cairo_curve_to(c, w * 0.64, 540, w * 0.6, 620, w * 0.62, h + 10);
                cairo_close_path(c);
            },
            p::kSand);
        st.draw();
    }
}

TownDef park() {
    TownDef t;
    t.number = 2;
    t.label = "Sunny Park";
    t.avatarScale = 0.75f;
    t.wallpapers = {
        {"bg_park_meadow", [](cairo_t* cr, double w, double h) { parkScene(cr, w, h, false); }},
        {"bg_park_lake", [](cairo_t* cr, double w, double h) { parkScene(cr, w, h, true); }},
        {"bg_park_grass_tiled",
         [](cairo_t* cr, double s, double) { tileGrass(cr, s, hex(0x86d878), hex(0x4fb05a), 31); },
         256},
    };
    // The fourth value of a look separates variants of one painter. critter draws the squirrel
    // here with 5, while the street's dog uses 0 and its cat 1. Entries without a look, such as
    // bee and sunflower, rely on the default one.
    t.stickers = {
        S("tree_apple", 200, 260, treeRound, L(p::kGrassDeep, p::kWood, p::kCoral, 1)),
        S("tree_pine", 150, 250, treePine, L(hex(0x3f9a5a))),
        S("fountain", 240, 220, fountain, L(hex(0xd8d4e0), hex(0x8fd3ff))),
        S("swing_set", 280, 200, swingSet, L(p::kCoral, p::kSun)),
        S("slide", 260, 200, slide, L(p::kSun, p::kSkyDeep)),
        S("bench_green", 200, 110, bench, L(p::kGrassDeep)),
        S("picnic_table", 220, 150, tableCloth, L(p::kCoral, p::kWhite)),
        S("duck", 120, 110, bird, L(p::kSun, hex(0xffc83a), p::kWhite, 1)),
        S("squirrel", 130, 110, critter, L(hex(0xc9763a), p::kCream, p::kWhite, 5)),
        S("butterfly", 100, 90, butterfly, L(p::kGrape, p::kPink)),
        S("bee", 90, 80, bee),
        S("flower_red", 90, 140, flowerBig, L(p::kCoral, p::kSun)),
        S("sunflower", 100, 200, sunflower),
        S("balloons", 150, 220, balloonBunch, L(p::kCoral, p::kSky, p::kSun)),
        S("ice_cream", 90, 150, iceCream, L(p::kPink, hex(0xfff0c8))),
        S("kite_star", 130, 190, kite, L(p::kCoral, p::kSky)),
        S("lamp_green", 80, 240, lampPost, L(p::kGrassDeep, p::kSun)),
    };
    // The rows differ in how much they state: squirrel has just a name, with no position at all.
    // The balloons' rotation of 350 is the same turn as minus 10. Every spr_name here is in the
    // sticker list above.
    t.saveData = townTable({
        placed("tree_apple", -420, 60),
        placed("fountain", 60, -120),
        placed("bench_green", 330, -120),
        placed("duck", -180, -230, 0.9, 180),
        {{"spr_name", "butterfly"}, {"x", 160}, {"y", 200}},
        {{"spr_name", "sunflower"}, {"x", -230}, {"y", -120}},
        {{"spr_name", "balloons"}, {"x", 420}, {"y", 140}, {"rz", 350}},
        {{"spr_name", "squirrel"}},
    });
    // Repeats the look of tree_apple, including the last value of 1, so the button shows the same
    // tree as the sticker.
    t.button = treeRound;
    t.buttonLook = L(p::kGrassDeep, p::kWood, p::kCoral, 1);
    return t;
}

// --- 3: School --------------------------------------------------------------------------------

void schoolYard(cairo_t* cr, double w, double h) {
    skyGradient(cr, w, h, hex(0x8fd3ff), hex(0xe8f7ff), h * 0.5);
    clouds(cr, w, 50, 150, 4, 303);
    // The whole building goes into one Sticker and reaches the canvas at the single draw() below,
    // so anything meant to lie on top has to wait until after that call.
    Sticker st(cr, 3);
    st.shape(rrect(w * 0.2, 170, w * 0.6, 300, 8), hex(0xf6c9a0));
    st.shape(poly({{w * 0.17, 180}, {w * 0.5, 90}, {w * 0.83, 180}}, 8), p::kCoral);
    st.shape(rrect(w * 0.46, 120, w * 0.08, 50, 6), p::kWhite);
    st.inner(disc(w * 0.5, 145, 18), p::kWhite);
    st.inner(rrect(w * 0.45, 370, w * 0.1, 100, 20), p::kWood);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Leaves out the two lower middle windows, so six of the eight remain. Those columns
            // span 0.38 to 0.46 and 0.52 to 0.60 of the width and would run into the door, which
            // takes 0.45 to 0.55.
            if (j == 1 && (i == 1 || i == 2)) continue;
            st.inner(rrect(w * (0.24 + i * 0.14), 210 + j * 110, w * 0.08, 70, 6), hex(0xbfe8ff));
        }
    }
    st.draw();
    // The clock hands are stroked after draw(), or the clock face would hide them. Both start at
    // the face's centre, height 145, so they must move along with the disc.
    cairo_set_line_width(cr, 4);
    setColor(cr, p::kOutline);
    cairo_move_to(cr, w * 0.5, 145);
    cairo_line_to(cr, w * 0.5, 132);
    cairo_move_to(cr, w * 0.5, 145);
    cairo_line_to(cr, w * 0.51, 150);
    cairo_stroke(cr);
    // 470 is where the wall (170 + 300) and the door (370 + 100) end, so the building stands on
    // the ground without a gap.
    ground(cr, w, h, 470, hex(0xf0d8b0), hex(0xe2c290));
    // The trees stand 310 apart, but the last two are pulled 70 to the left: the positions are 60,
    // 370, 680, 920 and 1230. They are painted after the school, so they stand in front of it.
    for (int i = 0; i < 5; ++i)
        prop(cr, treeRound, L(p::kGrassDeep, p::kWood), 60 + i * 310 - (i > 2 ? 70 : 0), 400, 90,
             140);
    // The court's border and centre line form one path with one stroke. The white is translucent,
    // so separate strokes would show brighter spots where the lines meet.
    setColor(cr, p::kWhite, 0.8);
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, w * 0.15, 560, w * 0.7, 160);
    cairo_move_to(cr, w * 0.5, 560);
    cairo_line_to(cr, w * 0.5, 720);
    cairo_stroke(cr);
}

void classroom(cairo_t* cr, double w, double h) {
    // Fills the whole picture first, so the gaps between the stripes show this colour and no part
    // of the wall is left unpainted.
    setColor(cr, hex(0xfff3d6));
    cairo_paint(cr);
    setColor(cr, hex(0xffe8b8));
    // Stripes 40 wide repeat every 80, the last one ending at 17 * 80 + 40 = 1400. They stop at
    // 470, where the floor begins.
    for (int i = 0; i < 18; ++i) {
        cairo_rectangle(cr, i * 80, 0, 40, 470);
    }
    cairo_fill(cr);
    ground(cr, w, h, 470, hex(0xd9a876), hex(0xc98a5a));
    for (int i = 0; i < 12; ++i) {
        setColor(cr, hex(0xb87848), 0.6);
        cairo_rectangle(cr, 0, 500 + i * 24, w, 3);
        cairo_fill(cr);
    }
    prop(cr, blackboard, L(p::kWood), w * 0.5, 250, 520, 300);
    Sticker st(cr, 3);
    // The fractions 0.12 and 0.88 mirror each other about the middle, placing a window on each
    // side of the blackboard. The bars are centred on the 160 by 200 pane: 8 wide from minus 4,
    // and 8 high from 186, which is 90 + 100 - 4.
    for (double f : {0.12, 0.88}) {
        st.shape(rrect(w * f - 80, 90, 160, 200, 10), hex(0xbfe8ff));
        st.inner(rrect(w * f - 4, 90, 8, 200, 0), p::kWhite);
        st.inner(rrect(w * f - 80, 186, 160, 8, 0), p::kWhite);
    }
    st.draw();
    const Rgb flags[] = {p::kCoral, p::kSun, p::kGrass, p::kSky, p::kGrape};
    // Pennants 60 wide every 82 leave gaps of 22; the first starts at 40 and the last ends at 40 +
    // 15 * 82 + 60 = 1330. The five colours repeat, and each pennant has a Sticker of its own,
    // drawn before the next is begun.
    for (int i = 0; i < 16; ++i) {
        Sticker f(cr, 2);
        const double fx = 40 + i * 82;
        f.shape(poly({{fx, 30}, {fx + 60, 30}, {fx + 30, 80}}, 3), flags[i % 5]);
        f.draw();
    }
}

TownDef school() {
    TownDef t;
    t.number = 3;
    t.label = "Little School";
    t.avatarScale = 0.8f;
    // schoolYard and classroom take no flag, so they fit the painter signature directly and need
    // no lambda.
    t.wallpapers = {
        {"bg_school_yard", schoolYard},
        {"bg_school_classroom", classroom},
        {"bg_school_stripes_tiled",
         [](cairo_t* cr, double s, double) { tileStripes(cr, s, hex(0xfff3d6), hex(0xffe0a0), 4); },
         256},
    };
    // Some painters are reused for a different object by size and colours alone: the globe comes
    // from planet, and the soccer ball from the painter of the street's ball. Check the other
    // towns before changing a shared painter.
    t.stickers = {
        S("blackboard", 300, 220, blackboard, L(p::kWood)),
        S("school_bus", 360, 170, bus, L(p::kSun)),
        S("school_chair", 110, 150, chair, L(p::kSkyDeep, p::kCoral)),
        S("bookshelf", 200, 260, bookshelf, L(p::kWood)),
        S("book_stack", 120, 110, bookStack, L(p::kCoral, p::kSky, p::kGrass)),
        S("backpack_red", 110, 130, backpack, L(p::kCoral, p::kSun)),
        S("backpack_blue", 110, 130, backpack, L(p::kSkyDeep, p::kGrass)),
        S("globe", 130, 130, planet, L(p::kSky, p::kWood)),
        S("trophy", 110, 140, trophy, L(p::kSun)),
        S("apple", 80, 90, fruit, L(p::kCoral)),
        S("soccer_ball", 90, 90, ball, L(p::kOutline, p::kOutline, p::kOutline)),
        S("robot_kit", 130, 170, robot, L(hex(0xc8d0e0), p::kSky)),
        S("teddy", 120, 150, teddy, L(hex(0xd8a070), p::kCoral)),
        S("lunch_mug", 100, 100, mug, L(p::kSky, hex(0xf8f0e0))),
        S("cookie", 80, 80, cookie),
        S("school_flag", 120, 200, flagBanner, L(p::kGrape, p::kWood)),
    };
    // The two picture names have to match stickers above. This town sets a purchase table but no
    // starting objects.
    t.purchase = {{"robot_kit", row(2)}, {"school_bus", row(1)}, {"setting", row(1, -1)}};
    t.button = bookStack;
    t.buttonLook = L(p::kCoral, p::kSky, p::kGrass);
    return t;
}

// --- 4: Beach ---------------------------------------------------------------------------------

void beachScene(cairo_t* cr, double w, double h, bool sunset) {
    // The sunset flag picks the colours of sky, sun, clouds and sea; palms, boat and sand are the
    // same in both pictures.
    skyGradient(cr, w, h, sunset ? hex(0xff8a7a) : hex(0x8fd8ff),
                sunset ? hex(0xffd89a) : hex(0xfff1d6), h * 0.5);
    // At sunset the sun is centred at 330 with radius 60, so it reaches down to 390. The sea
    // starts at 360 and is painted later, which hides the lowest part and makes the sun look half
    // set.
    glowDisc(cr, w * 0.7, sunset ? 330 : 110, sunset ? 60 : 44, sunset ? hex(0xffb03a) : p::kSun,
             hex(0xfff0b0));
    clouds(cr, w, 60, 160, 3, 404, sunset ? hex(0xffd6cc) : p::kWhite);
    Sticker sea(cr, 3);
    // The sea begins 20 left of the picture and ends 20 right of it, so the outlines of its sides
    // fall outside. The colour stops 360 and 560 are its top and bottom edges.
    sea.gradient(rrect(-20, 360, w + 40, 200, 0), sunset ? hex(0x6a9ad8) : hex(0x5ec2f2),
                 sunset ? hex(0x4a6ab8) : hex(0x2f8fd6), 360, 560);
    sea.draw();
    waveLines(cr, w, 390, 520, 16, 41, 0.7);
    prop(cr, sailboat, L(p::kWhite, p::kCoral), w * 0.25, 330, 110, 120);
    // The sand is painted after the sea and covers it from about 520 down, so the shoreline
    // follows the wavy top of this hill rather than the sea's straight bottom edge.
    hills(cr, w, h, 520, 12, 0.7, p::kSand, hex(0xeec27a));
    prop(cr, palmTree, L(p::kGrassDeep), 110, 430, 200, 300);
    // Placed from the right edge, unlike the first palm, so it keeps its distance if the width
    // changes.
    prop(cr, palmTree, L(hex(0x5cc06a)), w - 100, 450, 170, 260);
    twinkles(cr, 0, 560, w, 200, 40, 43, hex(0xd9aa60), 0.8);
}

TownDef beach() {
    TownDef t;
    t.number = 4;
    t.label = "Sandy Beach";
    t.avatarScale = 0.7f;
    // The sunny picture comes first and so becomes the back wallpaper. The sunset one is named in
    // the purchase table below, so the order also keeps a listed item from being the default
    // backdrop.
    t.wallpapers = {
        {"bg_beach_sunny", [](cairo_t* cr, double w, double h) { beachScene(cr, w, h, false); }},
        {"bg_beach_sunset", [](cairo_t* cr, double w, double h) { beachScene(cr, w, h, true); }},
        {"bg_beach_waves_tiled",
         [](cairo_t* cr, double s, double) { tileWaves(cr, s, hex(0x5ec2f2), hex(0xbfe8ff), 4); },
         256},
    };
    t.stickers = {
        S("beach_umbrella", 240, 250, beachUmbrella, L(p::kCoral, p::kWhite)),
        S("sandcastle", 220, 200, sandcastle, L(p::kCoral)),
        S("bucket", 110, 120, bucket, L(p::kSky, p::kCoral)),
        S("lifebuoy", 120, 120, lifebuoy, L(p::kCoral)),
        S("seashell", 90, 80, seashell, L(p::kPink)),
        S("starfish", 100, 100, starfish, L(p::kOrange)),
        S("crab", 140, 110, crab, L(p::kCoral)),
        S("palm_tree", 220, 320, palmTree, L(p::kGrassDeep)),
        S("sailboat", 230, 240, sailboat, L(p::kSkyDeep, p::kWhite)),
        S("beach_ball", 110, 110, ball, L(p::kCoral, p::kSun, p::kSkyDeep)),
        S("ice_lolly", 80, 150, iceCream, L(p::kCoral, p::kSun)),
        S("watermelon", 150, 80, watermelon),
        S("turtle", 160, 110, turtle, L(p::kGrassDeep, hex(0xb8e08a))),
        S("seagull", 120, 110, bird, L(p::kWhite, hex(0xc8ccda), p::kWhite, 1)),
        S("fish_orange", 120, 80, fish, L(p::kOrange, p::kWhite)),
    };
    t.purchase = {{"sailboat", row(1)}, {"bg_beach_sunset", row(2)}, {"setting", row(2, -2)}};
    // beach_ball gives an x but no y, and seagull combines a scale with a turn of 180 in ry. Code
    // that reads these rows has to cope with any of these keys being absent.
    t.saveData = townTable({
        placed("beach_umbrella", -300, -70),
        placed("sandcastle", 140, -170),
        placed("bucket", 280, -230, 0.9),
        placed("crab", -80, -250, 1, 180),
        {{"spr_name", "starfish"}, {"x", 420}, {"y", -120}, {"rz", 20}},
        {{"spr_name", "beach_ball"}, {"x", -120}},
        {{"spr_name", "seagull"}, {"x", 360}, {"y", 220}, {"scale", 0.8}, {"ry", 180}},
    });
    t.button = beachUmbrella;
    t.buttonLook = L(p::kCoral, p::kWhite);
    return t;
}

// --- 5: Forest --------------------------------------------------------------------------------

void forestScene(cairo_t* cr, double w, double h, bool misty) {
    skyGradient(cr, w, h, misty ? hex(0xc8dcd8) : hex(0x9ed8f0),
                misty ? hex(0xeef4ea) : hex(0xe6f6e8), h * 0.5);
    if (!misty) glowDisc(cr, w * 0.2, 100, 38, p::kSun, hex(0xfff6c0));
    // Rows run from far to near. Each is 70 lower, its trees are 50 taller (110, 160, 210), and it
    // is shifted 50 sideways so that the trunks don't line up with the row behind.
    for (int row = 0; row < 3; ++row) {
        const Rgb leaf =
            mix(hex(0x2f8a52), misty ? hex(0xd8e8e0) : hex(0x9ed8b0), 0.55 - row * 0.25);
        for (int i = 0; i < 11; ++i) {
            const double s = 110 + row * 50;
            prop(cr, treePine, L(leaf), i * 140 + row * 50 - 30, 300 + row * 70, s * 0.6, s);
        }
        // The mist is laid after each row rather than once at the end, so it veils the rows
        // already painted and leaves nearer trees clear. The bands are 120 high and 70 apart, so
        // neighbours overlap by 50 and the haze thickens there.
        if (misty) {
            setColor(cr, p::kWhite, 0.35);
            cairo_rectangle(cr, 0, 260 + row * 70, w, 120);
            cairo_fill(cr);
        }
    }
    hills(cr, w, h, 470, 12, 2.0, hex(0x6cc46a), hex(0x3f9a52));
    // Heights cycle through 560, 610 and 660 while the colour alternates, so the same pairing of
    // height and colour returns after six mushrooms, which is all there are.
    for (int i = 0; i < 6; ++i) {
        prop(cr, mushroom, L(i % 2 ? p::kCoral : p::kOrange), 80 + i * 240, 560 + (i % 3) * 50, 60,
             60);
    }
    // Painted last, so a bush covers a mushroom wherever the two overlap.
    for (int i = 0; i < 5; ++i) prop(cr, bush, L(hex(0x4fb05a)), 160 + i * 260, 520, 140, 90);
}

TownDef forest() {
    TownDef t;
    t.number = 5;
    t.label = "Whisper Forest";
    t.avatarScale = 0.65f;
    t.wallpapers = {
        {"bg_forest_day", [](cairo_t* cr, double w, double h) { forestScene(cr, w, h, false); }},
        {"bg_forest_mist", [](cairo_t* cr, double w, double h) { forestScene(cr, w, h, true); }},
        {"bg_forest_leaves_tiled",
         [](cairo_t* cr, double s, double) { tileLeaves(cr, s, hex(0x6cb86a), hex(0x3f9a52), 51); },
         256},
    };
    // Three critter variants appear here: 5 for the fox and the red squirrel, 10 for the deer and
    // 11 for the bear. The two with 5 are told apart by colour and size.
    t.stickers = {
        S("pine_big", 180, 300, treePine, L(hex(0x3f9a5a))),
        S("oak", 200, 250, treeRound, L(hex(0x4fb05a), p::kWood)),
        S("mushroom_red", 110, 110, mushroom, L(p::kCoral)),
        S("mushroom_orange", 80, 80, mushroom, L(p::kOrange)),
        S("fox", 170, 130, critter, L(hex(0xf08a3a), p::kWhite, p::kWhite, 5)),
        S("deer", 180, 200, critter, L(hex(0xc98a5a), p::kCream, p::kWhite, 10)),
        S("bear", 200, 150, critter, L(hex(0x9a6a4a), hex(0xd8b08a), p::kWhite, 11)),
        S("owl", 110, 130, bird, L(hex(0xa07a5a), hex(0xe8d0b0), p::kWhite, 3)),
        S("bunny", 110, 140, bunny, L(p::kWhite)),
        S("snail", 120, 90, snail, L(p::kPink)),
        S("frog", 110, 100, frog, L(p::kGrass)),
        S("rock", 140, 90, rock, L(hex(0xb0b0c0))),
        S("campfire", 130, 130, campfire),
        S("bush", 160, 110, bush, L(p::kGrassDeep)),
        S("butterfly_blue", 100, 90, butterfly, L(p::kSky, p::kGrape)),
        S("red_squirrel", 130, 110, critter, L(hex(0xb8583a), p::kCream, p::kWhite, 5)),
    };
    // The same painter and look as pine_big. With neither purchase nor saveData set in this
    // function, the town supplies just its pictures and this button.
    t.button = treePine;
    t.buttonLook = L(hex(0x3f9a5a));
    return t;
}

// The town functions have internal linkage, so a new one also needs a line here to be found.
// Folders and resource sets are named from t.number, not from the order of these lines, so two
// towns with the same number would write to the same paths.
ASSETGEN_TOWN(homeStreet);
ASSETGEN_TOWN(park);
ASSETGEN_TOWN(school);
ASSETGEN_TOWN(beach);
ASSETGEN_TOWN(forest);

}  // namespace
}  // namespace assetgen::town
