// Avatar type 2, an animal friend: fur (the skin colour) tints body, head, ears and tail; a
// muzzle and a belly in lighter fur. The ears are a part of their own (the Ear menu), drawn
// behind the head so hair and hats lie over their roots. Paws for hands and feet.
#include <cmath>

#include "tools/assetgen/avatar_content.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"

namespace assetgen::avatar {
namespace {

// Fur is drawn a shade below white, so the muzzle and belly can stay lighter under any tint.
const Skin kFur{palette::kTintLight, palette::kTintMid, palette::kTintShade};
const Rgb kInnerEar = hex(0xffd6e0);
const Rgb kNose = hex(0x5a4060);

// Draws with two stickers: first fluff, head, muzzle and blush, then the nose on top with a
// thinner outline. The style argument is unnamed because there is a single head. Positions come
// from the anatomy, so the face moves with it; the figures in the comments here use animalLook(),
// with the head centred at (180, 160) and radii 92 and 82.
void animalHead(cairo_t* cr, const Anatomy& a, int) {
    const double hx = a.head.x, hy = a.head.y;
    Sticker s(cr, kLine);
    // `side` mirrors each shape about the head's centre line: the fluff's tip lies at 180 + 104 =
    // 284 on the right and 76 on the left.
    for (int side : {-1, 1}) {
        // Cheek fluff.
        s.shape(
            [=](cairo_t* k) {
                roundedPolygon(k,
                               {{hx + side * (a.headRx - 14), hy + 4},
                                {hx + side * (a.headRx + 12), hy + 26},
                                {hx + side * (a.headRx - 4), hy + 34},
                                {hx + side * (a.headRx + 4), hy + 48},
                                {hx + side * (a.headRx - 20), hy + 50}},
                               5);
            },
            kFur.base);
    }
    // Added after the fluff so that it covers the inner corners, leaving just the points sticking
    // out. The gradient runs over the head's full height, from 78 to 242.
    s.gradient([=](cairo_t* k) { ellipse(k, hx, hy, a.headRx, a.headRy); }, kFur.base, kFur.shade,
               hy - a.headRy, hy + a.headRy);
    // Centred 12 below the nose, at 206, it reaches from 179 to 233 and so lies behind both the
    // nose at 194 and the mouth at 214.
    s.inner([=](cairo_t* k) { ellipse(k, hx, a.noseY + 12, 38, 27); }, palette::kWhite);
    for (int side : {-1, 1}) {
        s.inner([=](cairo_t* k) { ellipse(k, hx + side * 56, a.mouthY - 12, 12, 8); },
                palette::kPink, 0.45);
    }
    s.draw();
    Sticker n(cr, kLine * 0.7);
    n.shape(
        [=](cairo_t* k) {
            roundedPolygon(k, {{hx - 11, a.noseY - 5}, {hx + 11, a.noseY - 5}, {hx, a.noseY + 7}},
                           5);
        },
        kNose);
    n.inner([=](cairo_t* k) { ellipse(k, hx - 3, a.noseY - 2, 3, 1.8); }, palette::kWhite, 0.7);
    // The line starts at 200, one unit inside the nose's tip at 201, so no gap shows between them,
    // and stops 4 above the mouth.
    n.detail(
        [=](cairo_t* k) {
            cairo_move_to(k, hx, a.noseY + 6);
            cairo_line_to(k, hx, a.mouthY - 4);
        },
        2.6);
    n.draw();
}

// Places the ears from the head's centre line and its top edge, at 160 - 82 = 78, so a change of
// head size carries them along. Each style adds its shapes once per side, and a single draw at the
// end paints both ears.
void animalEar(cairo_t* cr, const Anatomy& a, int style) {
    const double hx = a.head.x, top = a.head.y - a.headRy;
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        // The remainder folds larger style numbers back onto the five shapes. Adding a shape means
        // changing this 5 together with look.ears in animalLook().
        switch (style % 5) {
            case 0:  // cat
                // The tip rises 34 above the head's top edge, to 44, while both base corners lie
                // below that edge, at 98 and 118, so that no gap opens between ear and head.
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(k,
                                       {{hx + side * 24, top + 20},
                                        {hx + side * 70, top - 34},
                                        {hx + side * 86, top + 40}},
                                       8);
                    },
                    kFur.base);
                s.inner(
                    [=](cairo_t* k) {
                        roundedPolygon(k,
                                       {{hx + side * 40, top + 18},
                                        {hx + side * 68, top - 16},
                                        {hx + side * 76, top + 30}},
                                       6);
                    },
                    kInnerEar);
                break;
            case 1:  // bear
                s.shape([=](cairo_t* k) { circle(k, hx + side * 64, top + 12, 27); }, kFur.base);
                s.inner([=](cairo_t* k) { circle(k, hx + side * 64, top + 14, 14); }, kInnerEar);
                break;
            case 2:  // bunny
                s.shape(
                    [=](cairo_t* k) {
                        // Cairo has no ellipse call, so a unit circle is stretched to 19 by 54,
                        // tilted and then moved; the calls stand in the reverse of that order.
                        // Restoring before the path is stroked keeps the stretch out of the pen,
                        // which would otherwise give an outline of uneven width.
                        cairo_save(k);
                        cairo_translate(k, hx + side * 38, top - 40);
                        // Multiplying by `side` turns the two ears opposite ways, so both tips
                        // lean outwards by about 10 degrees.
                        cairo_rotate(k, side * 0.18);
                        cairo_scale(k, 19, 54);
                        cairo_new_sub_path(k);
                        cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
                        cairo_restore(k);
                    },
                    kFur.base);
                s.inner(
                    [=](cairo_t* k) {
                        cairo_save(k);
                        cairo_translate(k, hx + side * 39, top - 38);
                        // The tilt has to match the outer ear's, or the pink would drift towards
                        // one edge of the rim.
                        cairo_rotate(k, side * 0.18);
                        cairo_scale(k, 9, 40);
                        cairo_new_sub_path(k);
                        cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
                        cairo_restore(k);
                    },
                    kInnerEar);
                break;
            case 3:  // floppy
                s.shape(
                    [=](cairo_t* k) {
                        cairo_save(k);
                        // Hung from the side of the head instead of its top: the centre is 2
                        // beyond the head's radius, at x = 274 on the right. The opposite sign of
                        // the rotation swings the lower ends outwards.
                        cairo_translate(k, hx + side * (a.headRx + 2), a.head.y - 8);
                        cairo_rotate(k, side * -0.3);
                        cairo_scale(k, 22, 50);
                        cairo_new_sub_path(k);
                        cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
                        cairo_restore(k);
                    },
                    kFur.shade);
                break;
            // Style 4 lands here; its circles are the largest of the round ears, with radius 38
            // against the bear's 27.
            default:  // mouse
                s.shape([=](cairo_t* k) { circle(k, hx + side * 76, top + 18, 38); }, kFur.base);
                s.inner([=](cairo_t* k) { circle(k, hx + side * 78, top + 20, 24); }, kInnerEar);
                break;
        }
    }
    s.draw();
}

void belly(cairo_t* cr, const Anatomy& a, int) {
    // The outline width is zero and only an inner fill is added, so the patch has no border of its
    // own.
    Sticker s(cr, 0);
    s.inner(
        [=](cairo_t* k) {
            // Sized from the body, so it follows each build: the waist half-width of 38 gives a
            // patch about 24 wide each way, and 52 gives about 32. Its centre is 8 below the
            // middle of shoulder and crotch, at 314.
            ellipse(k, kMidX, (a.shoulderY + a.crotchY) / 2 + 8, a.waistHalf * 0.62,
                    (a.crotchY - a.shoulderY) * 0.4);
        },
        palette::kWhite);
    s.draw();
}

AvatarLook animalLook() {
    AvatarLook look;
    look.type = 2;
    // The full set of measurements, from which the other two builds are copied. Y grows downwards,
    // so the brow, eye, nose, mouth and neck values must keep rising in that order.
    Anatomy plump;
    plump.head = {180, 160};
    plump.headRx = 92;
    plump.headRy = 82;
    plump.eyeDx = 34;
    plump.eyeY = 166;
    plump.browY = 134;
    plump.noseY = 194;
    plump.mouthY = 214;
    plump.neckY = 234;
    plump.shoulderY = 256;
    plump.shoulderHalf = 36;
    plump.waistY = 304;
    plump.waistHalf = 38;
    plump.hipY = 336;
    plump.hipHalf = 38;
    plump.crotchY = 356;
    plump.shoulder = {148, 264};
    plump.elbow = {136, 300};
    plump.wrist = {130, 332};
    plump.hand = {128, 342};
    plump.handR = 13;
    plump.armW = 21;
    plump.hands = HandStyle::Paw;
    plump.kneeY = 388;
    plump.ankleY = 420;
    plump.kneeHalf = 13;
    plump.ankleHalf = 12;
    plump.foot = {160, 430};
    plump.footRx = 19;
    plump.footRy = 11;
    // Copied once plump is complete, with just widths and the elbow changed; the heights stay
    // equal, so the face and joints keep their levels. The elbow moves out from 136 to 128 to meet
    // the wider waist, whose edge is at 180 - 52 = 128.
    Anatomy round = plump;
    round.shoulderHalf = 40;
    round.waistHalf = 52;
    round.hipHalf = 48;
    round.elbow = {128, 300};
    // The hand is centred at 128 with radius 13, right on this build's waist edge, so it overlaps
    // the body.
    round.handsOverClothes = true;
    // Copied from plump, not from round, so none of the wider values carry over. The shoulder
    // joint moves in from 148 to 152 along with the narrower shoulders.
    Anatomy lean = plump;
    lean.shoulderHalf = 31;
    lean.waistHalf = 29;
    lean.hipHalf = 33;
    lean.shoulder = {152, 264};
    look.bodies = {plump, round, lean};
    // The same fur three times, since its colour comes from the tint and not from separate shades.
    look.skins = {kFur, kFur, kFur};
    look.bodyExtra = belly;
    look.head = animalHead;
    look.ears = 5;
    look.ear = animalEar;
    look.cloth = {hex(0x6cc4ff), hex(0xffd23f), hex(0xff7b7b), hex(0x7fd66b),
                  hex(0xff9fcf), hex(0xb18cff), hex(0x4fc3b8), hex(0xffa94d),
                  hex(0xe8505b), hex(0xfff6df), hex(0x4a5aa8), hex(0xa8e6cf)};
    // These three colours repeat the m_color_ defaults in emitAnimal(), so change both places
    // together.
    look.sampleSkin = hex(0xe8b77a);
    look.sampleHair = hex(0x8a5a3a);
    look.sampleEye = hex(0x2b2233);
    look.wingStyles = {3, 0, 1, 3, 0};
    look.tailStyles = {0, 1, 2, 4, 0};
    look.foreheadStyles = {2, 1, 0, 4, 2};
    look.capStyles = {1, 0, 2, 4, 3};
    look.beardStyles = {4, 0, 3, 4, 2};
    return look;
}

void emitAnimal(Emitter& out) {
    AvatarSet set(out, 2);
    drawAvatarSet(set, animalLook());
    // Taken by reference: a plain copy would leave the set's own settings untouched.
    auto& s = set.settings();
    s["m_color_body"] = "#e8b77a";
    s["m_color_hair"] = "#8a5a3a";
    s["m_color_eye"] = "#2b2233";
    // Colour menus are switched on for just the three parts given a default colour above.
    s["UsingColorMenu_Body"] = true;
    s["UsingColorMenu_Hair"] = true;
    s["UsingColorMenu_Eye"] = true;
    s["UsingColorMenu_EyeBrow"] = false;
    s["UsingColorMenu_Wing"] = false;
    s["UsingColorMenu_Beard"] = false;
    s["UsingColorMenu_BodyPattern"] = false;
    s["UsingColorMenu_HeadPattern"] = false;
    // Of these four menus only Ear is on: it has five styles to offer, while the head has one and
    // the nose is drawn as part of it.
    s["UsingMainMenu_Body"] = false;
    s["UsingMainMenu_Head"] = false;
    s["UsingMainMenu_Ear"] = true;
    s["UsingMainMenu_Nose"] = false;
    set.purchase("Ear", 2, 2);
    set.purchase("Accessory_Tail", 1, -1);
    // Odd hair positions are free; the basic hair at position 0 keeps a free row of its own.
    set.purchase("Hair", 2, -2);
    set.purchase("hair_001", 0);
    set.purchase("Mouth", 1, 3);
    set.purchase("Coat", 2, 0);
    set.purchase("Glove", 2, -4);
    set.purchase("shirt_004", 1);
    set.purchase("eye_005", 2);
    set.finish();
}

}  // namespace

ASSETGEN_FAMILY("avatar_002_animal", emitAnimal);

}  // namespace assetgen::avatar
