// Avatar type 3, a fantasy creature: bodies, heads, manes and gem eyes come in their own
// colours (no skin, hair or eye picker), chosen from the Body, Head and Nose menus; wings and
// the body and head patterns are tinted. The three bodies share one figure, so clothes made
// for any body type fit every body the Body menu offers (in this set clothes never change
// the body). Claws, sharp little teeth.
#include <cmath>

#include "tools/assetgen/avatar_content.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"

namespace assetgen::avatar {
namespace {

// Builds one avatar set from data plus a few drawing callbacks. creatureLook fills an AvatarLook
// with figures, skins, colours and style numbers, and hands over creatureHead, creatureBelly and
// the clip paths as functions for drawAvatarSet to use. emitCreature draws the set first, then
// fills in the settings and purchase rows, and calls finish last. The four skins are kept in the
// same order for bodies, bellies and heads, so a number picks matching colours in all of them.
const Skin kMint{hex(0x9be8c8), hex(0x7fd6b0), hex(0x5fbf98)};
const Skin kLilac{hex(0xcdb4ff), hex(0xb79cf0), hex(0x9a7fe0)};
const Skin kCoral{hex(0xffb4a2), hex(0xff9a88), hex(0xe87a6a)};
const Skin kSky{hex(0xa8dcff), hex(0x86c8f5), hex(0x62aee6)};
const Skin kHeadSkins[] = {kMint, kLilac, kCoral, kSky};

// One number picks both the skin and the kind of ears, so each head has a fixed pairing: style 1
// is lilac with fins. The ears start inside the half-width of the skull, which is added after
// them. The lambdas capture by value, so they keep their own copies of the loop variables.
void creatureHead(cairo_t* cr, const Anatomy& a, int style) {
    const double hx = a.head.x, hy = a.head.y;
    // The remainder keeps the index inside the four-entry table: style 5 takes entry 1. Style must
    // not be negative, as the remainder would be too.
    const Skin skin = kHeadSkins[style % 4];
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        switch (style % 4) {
            case 0:  // pointed ears
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(k,
                                       {{hx + side * (a.headRx - 16), hy - 24},
                                        {hx + side * (a.headRx + 40), hy - 40},
                                        {hx + side * (a.headRx - 8), hy + 18}},
                                       6);
                    },
                    skin.base);
                break;
            case 1:  // fins
                // Each fin sits lower and reaches less far than the one before: the tips stand 30,
                // 24 and 18 beyond headRx, at hy - 22, hy - 2 and hy + 18.
                for (int i = 0; i < 3; ++i) {
                    s.shape(
                        [=](cairo_t* k) {
                            roundedPolygon(k,
                                           {{hx + side * (a.headRx - 12), hy - 10 + i * 16},
                                            {hx + side * (a.headRx + 30 - i * 6), hy - 22 + i * 20},
                                            {hx + side * (a.headRx - 6), hy + 10 + i * 16}},
                                           4);
                        },
                        skin.shade);
                }
                break;
            case 2:  // round bumps
                s.shape([=](cairo_t* k) { circle(k, hx + side * (a.headRx + 2), hy + 8, 20); },
                        skin.shade);
                break;
            default:  // fuzzy cheeks
                s.shape(
                    [=](cairo_t* k) {
                        star(k, hx + side * (a.headRx - 10), hy + 26, 32, 20, 6, side * 0.3, 4);
                    },
                    skin.base);
                break;
        }
    }
    s.gradient([=](cairo_t* k) { ellipse(k, hx, hy, a.headRx, a.headRy); }, skin.base, skin.shade,
               hy - a.headRy, hy + a.headRy);
    for (int side : {-1, 1}) {
        // The cheeks are placed from the mouth, not from the skull, so they follow when mouthY
        // changes.
        s.inner([=](cairo_t* k) { ellipse(k, kMidX + side * 54, a.mouthY - 8, 12, 7); },
                palette::kPink, 0.5);
    }
    s.draw();
}

// Each body shows its own kind of belly.
void creatureBelly(cairo_t* cr, const Anatomy& a, int body) {
    // Has to keep the order of look.skins, or the plate would be tinted from another body's
    // colour.
    const Skin skins[] = {kMint, kLilac, kCoral, kSky};
    const Rgb plate = mix(skins[body % 4].base, palette::kWhite, 0.55);
    Sticker s(cr, 0);
    // The plate's centre lies 8 below the middle of the torso and its half-height is 0.4 of the
    // torso, so it ends above the crotch only while the torso is taller than 80. At a height of
    // 100 it stops 2 short.
    const double cy = (a.shoulderY + a.crotchY) / 2 + 8;
    s.inner(
        [=](cairo_t* k) {
            ellipse(k, kMidX, cy, a.waistHalf * 0.6, (a.crotchY - a.shoulderY) * 0.4);
        },
        plate);
    // Body 0 gets three stripes 14 apart and body 2 a spot near each shoulder; bodies 1 and 3 show
    // the plain plate.
    if (body % 4 == 0) {
        for (int i = -1; i <= 1; ++i) {
            s.innerLine(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX - 12, cy + i * 14);
                    cairo_line_to(k, kMidX + 12, cy + i * 14);
                },
                2.2, skins[0].deep);
        }
    } else if (body % 4 == 2) {
        for (int side : {-1, 1}) {
            s.inner([=](cairo_t* k) { circle(k, kMidX + side * 26, a.shoulderY + 14, 5); },
                    skins[2].deep);
        }
    }
    s.draw();
}

AvatarLook creatureLook() {
    AvatarLook look;
    look.type = 3;
    Anatomy a;
    a.hands = HandStyle::Claw;
    a.hand = {130, 356};
    a.wrist = {132, 346};
    a.hipHalf = 36;
    a.waistHalf = 34;
    a.shoulderHalf = 37;
    // A fourth body for the Body menu: the same figure, so every body type's clothes fit it.
    look.bodies = {a, a, a, a};
    look.skins = {kMint, kLilac, kCoral, kSky};
    look.bodyExtra = creatureBelly;
    look.heads = 4;
    look.head = creatureHead;
    // The clip callbacks run after this function has returned, so they hold a copy of the figure
    // instead of a reference to the local one.
    const Anatomy h = a;
    // Every head shares the round skull; the pattern keeps off the eyes, nose and mouth.
    look.headClips = {[h](cairo_t* k) {
        // Both ellipses go into one path. The inner one, centred 18 below the eye line, acts as a
        // hole when the path is clipped by the even-odd rule.
        ellipse(k, h.head.x, h.head.y, h.headRx - 5, h.headRy - 5);
        ellipse(k, h.head.x, h.eyeY + 18, 64, 46);
    }};
    look.headPatternCentre = {180, 150};
    // One torso outline is enough because the four bodies have identical measurements.
    look.bodyClips = {[h](cairo_t* k) { torsoPath(k, h, -3, h.neckY, h.crotchY); }};
    // The tint flags here and the UsingColorMenu entries in emitCreature describe the same choice,
    // so change them together.
    look.eyeTinted = false;
    look.eyeColours = {hex(0xffc93c), hex(0xa070ff), hex(0x58d68d), hex(0x4fd1e8), hex(0xff6b6b)};
    look.hairTinted = false;
    look.hairColours = {{hex(0xff8fc8), hex(0xe066a6)}, {hex(0x6fe0d0), hex(0x3fb8a8)},
                        {hex(0xb38cff), hex(0x8a66e0)}, {hex(0xffb050), hex(0xff8a30)},
                        {hex(0xc8f060), hex(0x9ccc40)}, {hex(0x8fd3ff), hex(0x5aaef0)}};
    look.noses = 5;
    look.noseColours = {hex(0xff8fb0), hex(0x8a6ad0), hex(0x5fbf98), hex(0xff9f8f), hex(0x6cc4ff)};
    look.wingTinted = true;
    look.tailTinted = false;
    look.sharpTeeth = true;
    look.cloth = {hex(0xb18cff), hex(0xffd23f), hex(0x4fc3b8), hex(0xff7b7b),
                  hex(0x4a5aa8), hex(0xff9fcf), hex(0x7fd66b), hex(0xffa94d),
                  hex(0x6cc4ff), hex(0xfff6df), hex(0x8a4fc8), hex(0xe8505b)};
    look.sampleSkin = palette::kWhite;
    look.sampleWing = hex(0xc9a8ff);
    look.samplePattern = hex(0x5a3a8a);
    // Each list holds five style numbers from 0 to 4. Repeats are allowed, as with the 3 in
    // foreheadStyles.
    look.wingStyles = {4, 2, 1, 3, 0};
    look.tailStyles = {3, 0, 1, 4, 2};
    look.foreheadStyles = {3, 4, 1, 3, 2};
    look.capStyles = {4, 3, 2, 0, 1};
    look.beardStyles = {4, 1, 2, 0, 3};
    return look;
}

void emitCreature(Emitter& out) {
    // The number agrees with look.type and with the 003 in the family name.
    AvatarSet set(out, 3);
    drawAvatarSet(set, creatureLook());
    // Taken by reference, so the assignments below land in the set itself; a copy would lose them.
    auto& s = set.settings();
    s["m_color_body"] = "#ffffff";
    s["m_color_wing"] = "#c9a8ff";
    s["m_color_bodypattern"] = "#5a3a8a";
    s["m_color_headpattern"] = "#ffd23f";
    s["UsingColorMenu_Body"] = false;
    s["UsingColorMenu_Hair"] = false;
    s["UsingColorMenu_Eye"] = false;
    s["UsingColorMenu_EyeBrow"] = false;
    s["UsingColorMenu_Wing"] = true;
    s["UsingColorMenu_Beard"] = false;
    s["UsingColorMenu_BodyPattern"] = true;
    s["UsingColorMenu_HeadPattern"] = true;
    s["UsingMainMenu_Body"] = true;
    s["UsingMainMenu_Head"] = true;
    // The ears are drawn by creatureHead and change with the head, so they have no menu of their
    // own.
    s["UsingMainMenu_Ear"] = false;
    s["UsingMainMenu_Nose"] = true;
    set.purchase("Body", 1, 1);
    set.purchase("Head", 2, 2);
    set.purchase("Nose", 1, -1);
    set.purchase("BodyPattern", 2, -2);
    set.purchase("HeadPattern", 1, 1);
    set.purchase("Accessory_Wing", 2, 3);
    set.purchase("Mouth", 2, -5);
    // A single item can have its own row beside the one for its whole group, as mouth_001 has next
    // to Mouth.
    set.purchase("mouth_001", 0);
    set.purchase("bodyset_006", 2);
    set.purchase("headpattern_005", 2);
    set.finish();
}

}  // namespace

ASSETGEN_FAMILY("avatar_003_creature", emitCreature);

}  // namespace assetgen::avatar
