// Towns 16 to 20: market, camping, night sky, dinosaurs, harbour.
#include "tools/assetgen/town_kit.h"
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_scenery.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {
namespace {

namespace p = palette;

// --- 16: Market -------------------------------------------------------------------------------

void marketScene(cairo_t* cr, double w, double h, bool street) {
    // Everything is painted back to front, so later calls cover earlier ones: sky, clouds, houses,
    // ground, paving, then stalls. The street flag changes nothing but the number of stalls.
    skyGradient(cr, w, h, hex(0x8fd3ff), hex(0xfff4e0), h * 0.5);
    clouds(cr, w, 40, 140, 4, 1601);
    const Rgb walls[] = {hex(0xfff0d0), hex(0xf8d8c8), hex(0xe0f0d8), hex(0xf0e0f8)};
    // House positions are fixed, from x = 100 to 1300 in steps of 240, and do not scale with w.
    // The four wall colours wrap round, so houses 4 and 5 repeat the walls of 0 and 1, while the
    // second colour simply alternates.
    for (int i = 0; i < 6; ++i) {
        prop(cr, house, L(walls[i % 4], i % 2 ? p::kCoral : hex(0xc98a5a), p::kWood), 100 + i * 240,
             330, 200, 220);
    }
    ground(cr, w, h, 440, hex(0xe8d8c0), hex(0xd8c4a4));
    // Paving is six rows of outlined stones, 90 apart across and 52 down. Odd rows shift by 45,
    // half a stone's pitch, so the joints do not line up. Row 1, for example, starts at x = 45, y
    // = 512. The stones are stroked and not filled, so the ground shows inside them.
    for (int j = 0; j < 6; ++j) {
        for (int i = 0; i < 16; ++i) {
            setColor(cr, hex(0xcbb494), 0.7);
            roundedRect(cr, i * 90 + (j % 2) * 45, 460 + j * 52, 80, 44, 8);
            cairo_stroke(cr);
        }
    }
    // Each pair goes to L as the first two colours of a stall. The index wraps at three, so the
    // fourth stall of the street scene repeats the colours of the first.
    const Rgb awnings[][2] = {
        {p::kCoral, p::kWhite}, {p::kGrassDeep, p::kWhite}, {p::kSkyDeep, p::kSun}};
    const int stalls = street ? 4 : 3;
    // The width is split into equal slots with a stall at the middle of each: three stalls land at
    // w/6, w/2 and 5w/6, four at w/8, 3w/8, 5w/8 and 7w/8. Unlike the houses, they follow w when
    // it changes.
    for (int i = 0; i < stalls; ++i) {
        prop(cr, shopStall, L(awnings[i % 3][0], awnings[i % 3][1], i % 2 ? p::kOrange : p::kCoral),
             w * (i + 0.5) / stalls, 430, 240, 200);
    }
}

TownDef market() {
    TownDef t;
    t.number = 16;
    t.label = "Market Square";
    t.avatarScale = 0.8f;
    // Both scenes share one painter and differ in the flag that the lambda passes. The tiled entry
    // adds a size of 256, and its painter leaves the second dimension unnamed, so the pattern is
    // worked out from a single side length.
    t.wallpapers = {
        {"bg_market_square", [](cairo_t* cr, double w, double h) { marketScene(cr, w, h, false); }},
        {"bg_market_street", [](cairo_t* cr, double w, double h) { marketScene(cr, w, h, true); }},
        {"bg_market_cloth_tiled",
         [](cairo_t* cr, double s, double) { tileChecks(cr, s, p::kWhite, p::kCoral, 4); }, 256},
    };
    // One drawing function serves several entries, told apart by size and Look. The apple, orange,
    // cherries, pear and strawberry all come from fruit, where the number after the third colour
    // differs. L takes its values by position, so all three colours have to be written out before
    // that number can be given.
    t.stickers = {
        S("fruit_stall", 280, 240, shopStall, L(p::kCoral, p::kWhite, p::kOrange)),
        S("veggie_stall", 280, 240, shopStall, L(p::kGrassDeep, p::kWhite, p::kGrass)),
        S("wooden_crate", 120, 110, crate, L(hex(0xd8a86a))),
        S("market_barrel", 110, 130, barrel, L(p::kWood)),
        S("red_apple", 80, 90, fruit, L(p::kCoral)),
        S("orange", 80, 85, fruit, L(p::kOrange, p::kSun, p::kWhite, 1)),
        S("cherries", 90, 100, fruit, L(hex(0xe04050), p::kSun, p::kWhite, 2)),
        S("pear", 80, 110, fruit, L(hex(0xc8e06a), p::kSun, p::kWhite, 3)),
        S("strawberry", 80, 90, fruit, L(p::kCoral, p::kSun, p::kWhite, 4)),
        S("melon_slice", 150, 80, watermelon),
        S("bread_loaf", 140, 90, bread),
        S("cheese", 110, 90, cheese),
        S("carrots", 70, 130, carrot),
        S("corn_cob", 90, 150, corn),
        S("fish_basket", 150, 130, fishBasket, L(hex(0xd8a86a))),
        S("market_pumpkin", 120, 100, pumpkin, L(p::kOrange, p::kSun, p::kWhite, 1)),
        S("market_cat", 140, 120, critter, L(p::kOrange, p::kWhite, p::kWhite, 1)),
        S("van", 260, 150, truck, L(p::kSky, p::kWhite)),
    };
    // The button repeats the drawing function and the Look of the fruit_stall sticker. The two are
    // separate copies, so a recolour has to be made in both places to keep them alike.
    t.button = shopStall;
    t.buttonLook = L(p::kCoral, p::kWhite, p::kOrange);
    return t;
}

// --- 17: Camping ------------------------------------------------------------------------------

void campScene(cairo_t* cr, double w, double h, int mood) {
    // Mood 0 is the lake by day, 1 the lake by night and 2 the woods. Only 1 counts as night, so
    // the woods take the day colours in every choice below.
    const bool night = mood == 1;
    skyGradient(cr, w, h, night ? hex(0x1e2a5a) : hex(0x9ed8ff),
                night ? hex(0x4a5a9a) : hex(0xe8f8f0), h * 0.55);
    if (night) {
        twinkles(cr, 0, 0, w, 320, 90, 1701, p::kWhite);
        glowDisc(cr, w * 0.8, 100, 40, hex(0xfff4c8), hex(0xc8c8ff));
    } else {
        glowDisc(cr, w * 0.8, 100, 40, p::kSun, hex(0xfff6c0));
        clouds(cr, w, 50, 140, 3, 1702);
    }
    hills(cr, w, h, 300, 60, 0.1, night ? hex(0x4a5a8a) : hex(0xb8d8e8),
          night ? hex(0x3a4a7a) : hex(0x98c0d8));
    // Ten pines stand 150 apart, from x = 20 to 1370, with every second one 20 lower so the row
    // looks less regular. All three moods share this row.
    for (int i = 0; i < 10; ++i) {
        prop(cr, treePine, L(night ? hex(0x2a5a5a) : hex(0x3f9a5a)), i * 150 + 20,
             360 + (i % 2) * 20, 100, 170);
    }
    // The woods end here: a nearer hill and a second row of larger pines cover the ground where
    // the other moods have water. Because of the early return, anything added further down appears
    // in the two lake scenes only.
    if (mood == 2) {
        hills(cr, w, h, 460, 10, 1.3, hex(0x6cc46a), hex(0x3f9a52));
        for (int i = 0; i < 10; ++i)
            prop(cr, treePine, L(hex(0x2f8a4a)), i * 160 + 60, 560 + (i % 2) * 50, 130, 220);
        return;
    }
    // The water runs from y = 440 to 560, and the gradient uses the same two limits. Starting at
    // -20 with w + 40 of width pushes both side edges 20 past the canvas, so no border shows at
    // the left or right.
    Sticker lake(cr, 3);
    lake.gradient(rrect(-20, 440, w + 40, 120, 0), night ? hex(0x3a5a9a) : hex(0x7fd0f5),
                  night ? hex(0x2a4a8a) : hex(0x4aa8e0), 440, 560);
    // The lake has to be drawn before waveLines, or the water would cover the waves.
    lake.draw();
    waveLines(cr, w, 460, 540, 10, 1703, night ? 0.3 : 0.6);
    // The near shore starts at 560, where the lake rectangle ends (440 + 120), and is painted
    // after it so that the water's straight lower edge is hidden.
    hills(cr, w, h, 560, 10, 2.3, night ? hex(0x3a7a4a) : hex(0x7fd66b),
          night ? hex(0x2a5a3a) : hex(0x4fb05a));
    if (night) prop(cr, campfire, L(p::kOrange), w * 0.5, 620, 90, 90);
}

TownDef camping() {
    TownDef t;
    t.number = 17;
    t.label = "Lakeside Camp";
    t.avatarScale = 0.7f;
    t.wallpapers = {
        {"bg_camp_lake", [](cairo_t* cr, double w, double h) { campScene(cr, w, h, 0); }},
        {"bg_camp_night", [](cairo_t* cr, double w, double h) { campScene(cr, w, h, 1); }},
        {"bg_camp_woods", [](cairo_t* cr, double w, double h) { campScene(cr, w, h, 2); }},
    };
    t.stickers = {
        S("tent_orange", 240, 190, tent, L(p::kOrange, p::kSun)),
        S("tent_green", 220, 170, tent, L(p::kGrassDeep, p::kGrass)),
        S("campfire", 140, 140, campfire),
        S("camp_lantern", 80, 130, lantern, L(hex(0x3a7a5a), p::kSun)),
        S("hiking_pack", 120, 140, backpack, L(p::kCoral, p::kWood)),
        S("camp_pine", 160, 260, treePine, L(hex(0x3f9a5a))),
        S("trout", 120, 70, fish, L(hex(0x9ac8a0), p::kPink)),
        S("brown_bear", 210, 160, critter, L(hex(0x8a5a3a), hex(0xc8a07a), p::kWhite, 11)),
        S("tin_mug", 90, 90, mug, L(hex(0x5a8ad8), hex(0x8a5a3a))),
        S("hotdog_stick", 140, 80, hotdog),
        S("night_owl", 110, 130, owlNight, L(hex(0x8a7a6a))),
        S("firewood_crate", 120, 100, crate, L(p::kWood)),
        S("mountain_bike", 180, 115, bicycle, L(p::kGrassDeep)),
        S("camp_flag", 120, 200, flagBanner, L(p::kOrange, p::kWood)),
        S("pine_cone_rock", 130, 90, rock, L(hex(0xa8a0b0))),
        S("raccoon", 150, 115, critter, L(hex(0x8a8a9a), hex(0xd8d8e0), p::kWhite, 1)),
    };
    // The first two keys repeat a sticker name and a wallpaper name from the lists above, so
    // renaming either one means changing it here as well. The key "setting" matches neither list.
    t.purchase = {{"brown_bear", row(1)}, {"bg_camp_night", row(2)}, {"setting", row(2, -1)}};
    t.button = tent;
    t.buttonLook = L(p::kOrange, p::kSun);
    return t;
}

// --- 18: Night Sky ----------------------------------------------------------------------------

void nightScene(cairo_t* cr, double w, double h, bool city) {
    // Sky, stars and moon are common to both versions; only the land below depends on city. The
    // gradient reaches down to 0.8 of the height, further than in the other scenes here.
    skyGradient(cr, w, h, hex(0x141a4a), hex(0x5a3a8a), h * 0.8);
    twinkles(cr, 0, 0, w, 420, 120, 1801, p::kWhite);
    twinkles(cr, 0, 0, w, 420, 20, 1802, p::kSun, 1.4);
    glowDisc(cr, w * 0.2, 130, 50, hex(0xfff4c8), hex(0xb8b8ff));
    if (city) {
        // One generator, started from a constant, supplies both the building sizes and the lit
        // windows. Each window tested uses up a draw, so changing the window spacing or the size
        // ranges also changes every later building.
        Rng rng(1803);
        // Buildings start every 100 px but are 80 to 130 wide. A narrow one leaves a gap of up to
        // 20, and a wide one is partly covered by its right-hand neighbour, which is drawn after
        // it.
        for (int i = 0; i < 14; ++i) {
            const double bw = rng.range(80, 130), bh = rng.range(120, 280), bx = i * 100 - 20;
            Sticker st(cr, 3);
            // The top sits at 560 - bh and the extra 20 of height carries the wall down to 580.
            // With bh = 200 it spans 360 to 580. The ground painted later at 570 hides the rounded
            // lower corners.
            st.shape(rrect(bx, 560 - bh, bw, bh + 20, 6), hex(0x3a3a6a));
            // The limits keep a 12 by 18 window inside the wall: the lowest ends above 558 and the
            // rightmost at least 8 px from the edge. A building 80 wide and 120 high has columns
            // at offsets 12 and 38 and rows at 456, 490 and 524, so six places. About one place in
            // three is lit; the rest stay plain wall.
            for (double wy = 560 - bh + 16; wy < 540; wy += 34) {
                for (double wx = bx + 12; wx < bx + bw - 20; wx += 26) {
                    if (rng.below(3) == 0) st.inner(rrect(wx, wy, 12, 18, 2), hex(0xffe08a));
                }
            }
            st.draw();
        }
        ground(cr, w, h, 570, hex(0x4a4a7a), hex(0x3a3a6a));
    } else {
        // The house is painted between two hills, so it stands on the far one and the near one can
        // cover its foot. Its third colour is the same yellow as the lit windows of the city.
        hills(cr, w, h, 520, 40, 0.5, hex(0x3a5a7a), hex(0x2a4a6a));
        prop(cr, house, L(hex(0x6a6a9a), hex(0x4a3a7a), hex(0xffe08a)), w * 0.7, 470, 150, 140);
        hills(cr, w, h, 640, 16, 1.9, hex(0x2a4a5a), hex(0x1a3a4a));
    }
}

TownDef nightSky() {
    TownDef t;
    t.number = 18;
    t.label = "Starry Night";
    t.avatarScale = 0.75f;
    t.wallpapers = {
        {"bg_night_hill", [](cairo_t* cr, double w, double h) { nightScene(cr, w, h, false); }},
        {"bg_night_city", [](cairo_t* cr, double w, double h) { nightScene(cr, w, h, true); }},
        {"bg_night_stars_tiled",
         [](cairo_t* cr, double s, double) { tileStars(cr, s, hex(0x241c5a), p::kSun, 1804); },
         256},
    };
    // The yellow 0xffe08a of night_lamp is also the window colour in nightScene. These are
    // separate literals, so they have to be changed together if they are to match.
    t.stickers = {
        S("sleepy_moon", 180, 180, moonFace, L(hex(0xfff4c8))),
        S("wish_star", 130, 130, starFace, L(p::kSun)),
        S("pink_star", 100, 100, starFace, L(p::kPink)),
        S("night_cloud", 200, 120, cloudPuff, L(hex(0xd8d8f8))),
        S("rain_cloud", 180, 160, cloudPuff, L(hex(0xc8d0e8), p::kSky, p::kWhite, 1)),
        S("owl", 120, 140, owlNight, L(hex(0x6a5a8a))),
        S("paper_lantern", 90, 140, lantern, L(p::kCoral, p::kSun)),
        S("dream_balloon", 180, 260, hotAirBalloon, L(p::kGrape, p::kSky)),
        S("stargazer_scope", 170, 180, telescope, L(p::kGrape)),
        S("black_cat", 140, 120, critter, L(hex(0x3a3a4a), hex(0x5a5a6a), p::kWhite, 1)),
        S("cosy_bed", 240, 150, bed, L(p::kSkyDeep, p::kWhite)),
        S("sleepy_teddy", 120, 150, teddy, L(hex(0xc8a0e0), p::kSun)),
        S("night_lamp", 80, 240, lampPost, L(hex(0x5a5a78), hex(0xffe08a))),
        S("milk_mug", 90, 90, mug, L(p::kWhite, hex(0xfffaf0))),
        S("bedtime_books", 120, 110, bookStack, L(p::kGrape, p::kSky, p::kPink)),
        S("firefly", 80, 70, bee),
        S("ringed_moon", 220, 140, planet, L(hex(0xd8d0ff), p::kPink)),
    };
    t.button = moonFace;
    t.buttonLook = L(hex(0xfff4c8));
    return t;
}

// --- 19: Dinosaurs ----------------------------------------------------------------------------

void dinoScene(cairo_t* cr, double w, double h, bool volcanoes) {
    // The volcanoes flag swaps the sky colours and the whole distance: two volcanoes in place of
    // sun, clouds and far hills. The meadow, the palms and the front slope are the same in both.
    skyGradient(cr, w, h, volcanoes ? hex(0xf0a080) : hex(0xa8e0f0),
                volcanoes ? hex(0xffe0a0) : hex(0xf0f8d8), h * 0.55);
    if (volcanoes) {
        // prop expects a Look ahead of the position, so a default one is passed where no colours
        // are chosen. The second volcano is smaller, which makes it seem further away.
        prop(cr, volcano, Look{}, w * 0.3, 300, 420, 320);
        prop(cr, volcano, Look{}, w * 0.75, 330, 300, 240);
    } else {
        glowDisc(cr, w * 0.85, 100, 44, p::kSun, hex(0xfff6c0));
        clouds(cr, w, 50, 150, 3, 1901);
        hills(cr, w, h, 330, 70, 0.9, hex(0xa8c8a0), hex(0x88b088));
    }
    hills(cr, w, h, 450, 16, 0.5, hex(0x9ad872), hex(0x6ab85a));
    // Seven palms stand 210 apart, from x = 60 to 1320. They come after the meadow and before the
    // front slope, which therefore overlaps whatever reaches below its edge.
    for (int i = 0; i < 7; ++i) prop(cr, palmTree, L(hex(0x4fa85a)), 60 + i * 210, 420, 150, 220);
    hills(cr, w, h, 580, 12, 2.4, hex(0xb8d078), hex(0x98b060));
}

TownDef dinosaurs() {
    TownDef t;
    t.number = 19;
    t.label = "Dino Valley";
    // This is the smallest avatar scale of the five towns here, which range from 0.6 to 0.8.
    t.avatarScale = 0.6f;
    t.wallpapers = {
        {"bg_dino_valley", [](cairo_t* cr, double w, double h) { dinoScene(cr, w, h, false); }},
        {"bg_dino_volcanoes", [](cairo_t* cr, double w, double h) { dinoScene(cr, w, h, true); }},
        {"bg_dino_ferns_tiled",
         [](cairo_t* cr, double s, double) {
             tileLeaves(cr, s, hex(0x98c070), hex(0x4fa85a), 1902);
         },
         256},
    };
    t.stickers = {
        S("trex_green", 240, 230, trex, L(p::kGrass, p::kSun)),
        S("trex_orange", 200, 190, trex, L(p::kOrange, p::kCream)),
        S("long_neck", 340, 280, critter, L(hex(0x7ab0e0), hex(0x5a8ac0), p::kWhite, 7)),
        S("little_long_neck", 200, 170, critter, L(hex(0xb8a0e0), hex(0x9a80c8), p::kWhite, 7)),
        S("volcano", 260, 200, volcano),
        S("dino_egg", 90, 110, eggSpotted, L(p::kCream, p::kGrass)),
        S("dino_egg_blue", 80, 100, eggSpotted, L(hex(0xd8f0ff), p::kSkyDeep)),
        S("big_bone", 160, 70, bone),
        S("fern_palm", 200, 280, palmTree, L(hex(0x4fa85a))),
        S("dino_bush", 170, 110, bush, L(hex(0x5aa85a))),
        S("boulder", 170, 110, rock, L(hex(0xb0a898))),
        S("old_turtle", 170, 120, turtle, L(hex(0x8a9a5a), hex(0xc8d890))),
        S("dragonfly", 110, 100, butterfly, L(hex(0x8fe8d0), p::kSky)),
        S("giant_mushroom", 130, 130, mushroom, L(p::kGrape)),
        S("swamp_frog", 110, 100, frog, L(hex(0x8ac860))),
    };
    // As in camping, the first two keys must match the names of a sticker and a wallpaper defined
    // above.
    t.purchase = {{"long_neck", row(1)}, {"bg_dino_volcanoes", row(2)}, {"setting", row(2, 5)}};
    t.button = trex;
    t.buttonLook = L(p::kGrass, p::kSun);
    return t;
}

// --- 20: Harbour ------------------------------------------------------------------------------

void harbourScene(cairo_t* cr, double w, double h, bool dusk) {
    skyGradient(cr, w, h, dusk ? hex(0xf08a8a) : hex(0x8fd3ff),
                dusk ? hex(0xffd8a0) : hex(0xeaf8ff), h * 0.5);
    // At dusk the sun is lower and larger. Its disc ends at 300 + 56 = 356, just above the sea,
    // which begins at 380.
    glowDisc(cr, w * 0.3, dusk ? 300 : 100, dusk ? 56 : 40, dusk ? hex(0xffa040) : p::kSun,
             hex(0xfff0b0));
    clouds(cr, w, 60, 160, 3, 2001, dusk ? hex(0xffe0d8) : p::kWhite);
    // The lighthouse is painted before the sea, so the water hides any part of it that reaches
    // below 380. The sailboats come after the sea and float in front.
    prop(cr, lighthouse, L(p::kCoral), w * 0.88, 260, 120, 300);
    Sticker sea(cr, 3);
    // The sea goes down to 580 although the quay begins at 560. The overlap of 20 leaves no strip
    // of sky between them, and the waves stop at 540, clear of the quay.
    sea.gradient(rrect(-20, 380, w + 40, 200, 0), dusk ? hex(0x6a8ad0) : hex(0x5ec2f2),
                 dusk ? hex(0x4a5ab0) : hex(0x2f8fd6), 380, 580);
    sea.draw();
    waveLines(cr, w, 400, 540, 14, 2002, 0.6);
    prop(cr, sailboat, L(p::kWhite, p::kSky), w * 0.2, 380, 140, 150);
    prop(cr, sailboat, L(p::kCoral, p::kWhite), w * 0.55, 400, 110, 120);
    // The quay: planks on posts.
    Sticker quay(cr, 3);
    quay.shape(rrect(-20, 560, w + 40, 230, 0), hex(0xc98a5a));
    quay.draw();
    // Each thin filled bar is a gap between planks, 3 high and repeated every 24, at 580, 604, 628
    // and so on.
    for (int i = 0; i < 30; ++i) {
        setColor(cr, hex(0xa86a3a), 0.7);
        cairo_rectangle(cr, 0, 580 + i * 24, w, 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; ++i) {
        Sticker post(cr, 3);
        // Posts span 540 to 590, so each rises 20 above the quay's edge at 560 and overlaps the
        // planks by 30. They are drawn last to stay in front of both.
        post.shape(rrect(60 + i * 180, 540, 30, 50, 8), hex(0x8a5a3a));
        post.draw();
    }
}

TownDef harbour() {
    TownDef t;
    t.number = 20;
    t.label = "Old Harbour";
    t.avatarScale = 0.75f;
    t.wallpapers = {
        {"bg_harbour_day", [](cairo_t* cr, double w, double h) { harbourScene(cr, w, h, false); }},
        {"bg_harbour_dusk", [](cairo_t* cr, double w, double h) { harbourScene(cr, w, h, true); }},
        {"bg_harbour_waves_tiled",
         [](cairo_t* cr, double s, double) { tileWaves(cr, s, hex(0x3a9ad8), hex(0x8fd3ff), 4); },
         256},
    };
    t.stickers = {
        S("fishing_boat", 260, 240, sailboat, L(p::kCoral, p::kWhite)),
        S("lighthouse", 160, 360, lighthouse, L(p::kCoral)),
        S("ship_anchor", 120, 150, anchor, L(hex(0x5a6a8a))),
        S("life_ring", 120, 120, lifebuoy, L(p::kCoral)),
        S("cargo_crate", 130, 120, crate, L(hex(0xc8a070))),
        S("oil_barrel", 110, 130, barrel, L(p::kSkyDeep)),
        S("catch_basket", 150, 130, fishBasket, L(hex(0xd8a86a))),
        S("mackerel", 120, 70, fish, L(hex(0x7ab0d0), p::kWhite)),
        S("harbour_crab", 130, 100, crab, L(p::kOrange)),
        S("gull", 120, 110, bird, L(p::kWhite, hex(0xc8ccda), p::kWhite, 1)),
        S("blue_whale", 340, 190, whale, L(hex(0x4a7ac8))),
        S("dock_truck", 270, 160, truck, L(p::kSun, hex(0xc8a070))),
        S("yellow_sub", 260, 150, submarine, L(p::kSun)),
        S("harbour_flag", 120, 200, flagBanner, L(p::kSkyDeep, p::kWood)),
        S("quay_lamp", 80, 250, lampPost, L(hex(0x3a4a6a), p::kSun)),
        S("quay_bench", 200, 110, bench, L(p::kSkyDeep)),
        S("harbour_cat", 140, 120, critter, L(p::kWhite, hex(0xe8e0d8), p::kWhite, 1)),
    };
    t.button = lighthouse;
    t.buttonLook = L(p::kCoral);
    return t;
}

// The builders live in an unnamed namespace, so other source files cannot refer to them by name.
// These lines are where they are handed over, and a new town needs its own line as well as its
// function.
ASSETGEN_TOWN(market);
ASSETGEN_TOWN(camping);
ASSETGEN_TOWN(nightSky);
ASSETGEN_TOWN(dinosaurs);
ASSETGEN_TOWN(harbour);

}  // namespace
}  // namespace assetgen::town
