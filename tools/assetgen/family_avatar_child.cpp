// Avatar type 1, a child: tinted skin, hair, eyes, brows and beard (the dressing-up
// moustaches); ears are part of the head, so there is no Ear menu. Three body types: slim,
// round and pear-shaped; the hands of the round and pear bodies lie over their hips, so an
// attach body draws them again over the clothes.
#include "tools/assetgen/avatar_content.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"

namespace assetgen::avatar {
namespace {

void childHead(cairo_t* cr, const Anatomy& a, int) {
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        const Point e = sided(a.ear, side);
        s.shape([=](cairo_t* k) { ellipse(k, e.x, e.y, 14, 19); }, palette::kWhite);
        s.inner([=](cairo_t* k) { ellipse(k, e.x - side * 2, e.y, 7, 11); }, palette::kTintMid);
    }
    s.gradient([&a](cairo_t* k) { ellipse(k, a.head.x, a.head.y, a.headRx, a.headRy); },
               palette::kWhite, palette::kTintLight, a.head.y - a.headRy, a.head.y + a.headRy);
    for (int side : {-1, 1}) {
        s.inner([=](cairo_t* k) { ellipse(k, kMidX + side * 54, a.mouthY - 8, 13, 8); },
                palette::kPink, 0.45);
    }
    s.draw();
}

AvatarLook childLook() {
    AvatarLook look;
    look.type = 1;
    Anatomy slim;
    slim.hand = {130, 356};
    slim.hipHalf = 34;
    slim.waistHalf = 31;
    slim.wrist = {132, 346};
    Anatomy round = slim;
    round.shoulderHalf = 38;
    round.waistHalf = 48;
    round.hipHalf = 46;
    round.elbow = {132, 310};
    round.handsOverClothes = true;
    Anatomy pear = slim;
    pear.shoulderHalf = 31;
    pear.waistHalf = 30;
    pear.hipHalf = 46;
    pear.shoulder = {152, 268};
    pear.handsOverClothes = true;
    look.bodies = {slim, round, pear};
    look.skins = {Skin{}, Skin{}, Skin{}};
    look.head = childHead;
    look.brows = true;
    look.beardTinted = true;
    look.cloth = {hex(0xff7b7b), hex(0x6cc4ff), hex(0xffd23f), hex(0x7fd66b),
                  hex(0xb18cff), hex(0xff9fcf), hex(0xffa94d), hex(0x4fc3b8),
                  hex(0x4a5aa8), hex(0xfff6df), hex(0xe8505b), hex(0xa8e6cf)};
    look.sampleSkin = hex(0xffd9b8);
    look.sampleHair = hex(0x8a5230);
    look.sampleEye = hex(0x5a3a28);
    look.sampleBrow = hex(0x5a3a28);
    look.sampleBeard = hex(0x8a5230);
    look.sampleWing = palette::kWhite;
    look.wingStyles = {0, 3, 1, 0, 3};
    look.tailStyles = {1, 2, 0, 4, 3};
    look.foreheadStyles = {1, 2, 0, 4, 1};
    look.capStyles = {0, 1, 2, 3, 4};
    look.beardStyles = {0, 3, 2, 1, 0};
    return look;
}

void emitChild(Emitter& out) {
    AvatarSet set(out, 1);
    drawAvatarSet(set, childLook());
    auto& s = set.settings();
    s["m_color_body"] = "#ffd9b8";
    s["m_color_hair"] = "#8a5230";
    s["m_color_eye"] = "#5a3a28";
    s["m_color_eyebrow"] = "#5a3a28";
    s["m_color_beard"] = "#8a5230";
    s["UsingColorMenu_Body"] = true;
    s["UsingColorMenu_Hair"] = true;
    s["UsingColorMenu_Eye"] = true;
    s["UsingColorMenu_EyeBrow"] = true;
    s["UsingColorMenu_Wing"] = false;
    s["UsingColorMenu_Beard"] = true;
    s["UsingColorMenu_BodyPattern"] = false;
    s["UsingColorMenu_HeadPattern"] = false;
    s["UsingMainMenu_Body"] = false;
    s["UsingMainMenu_Head"] = false;
    s["UsingMainMenu_Ear"] = false;
    s["UsingMainMenu_Nose"] = false;
    // The first four hairs are free, the rest ask for a rewarded video; one hair and a few
    // clothes have rows of their own.
    set.purchase("Hair", 2, 4);
    set.purchase("hair_007", 1);
    set.purchase("Shirt", 1, -1);
    set.purchase("pants_002", 2);
    set.purchase("bodyset_003", 2);
    set.purchase("Accessory_Cap", 2, -2);
    set.purchase("Accessory_Wing", 1, 0);
    set.purchase("Shoes", 1, -3);
    set.purchase("eye_009", 1);
    set.finish();
}

}  // namespace

ASSETGEN_FAMILY("avatar_001_child", emitChild);

}  // namespace assetgen::avatar
