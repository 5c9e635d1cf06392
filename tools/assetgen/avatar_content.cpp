/*
 * Builds one avatar type's parts by pairing the shared painters with the colours and style lists
 * of an AvatarLook. Each group function loops over its styles, picks colours by index, and wraps a
 * painter in a closure that goes to the AvatarSet through item() or layer(). Closures capture
 * copies, so they do not lean on loop variables or on the look. Single-figure parts use the first
 * body's anatomy, while clothes are drawn again for each of the clothed bodies with numbers that
 * run on from one body to the next.
 */
#include "tools/assetgen/avatar_content.h"

#include <string>

#include "tools/assetgen/avatar_face.h"
#include "tools/assetgen/avatar_wardrobe.h"

namespace assetgen::avatar {
namespace {

// Numbers are one-based while styles count from zero, so callers pass the index plus one: style 0
// of "head" becomes head_001.
std::string named(const char* key, int n) {
    return std::string(key) + "_" + number3(n);
}

// Puts the body in front of the part's own name, as in body_002_shirt_004 for body 2 and shirt 4.
std::string bodyNamed(int body, const char* key, int n) {
    return "body_" + number3(body) + "_" + named(key, n);
}

// Wraps an index round a list, so five entries and i = 7 give entry 2. The list must not be empty,
// as the remainder would divide by zero, and i must not be negative, as the cast would turn it
// into a huge number. The result refers into the list.
template <class T>
const T& cycle(const std::vector<T>& v, int i) {
    return v[static_cast<size_t>(i) % v.size()];
}

// An empty list means the painter's styles in their own order. Otherwise the list chooses: {2, 4}
// gives styles 2, 4, 2, 4 and so on for i = 0, 1, 2, 3.
int styleAt(const std::vector<int>& styles, int i) {
    return styles.empty() ? i : cycle(styles, i);
}

// White as the main colour leaves the hue to the tint, since multiplying white by a tint gives the
// tint itself. Parts painted with this pair need a sample tint in their menu picture to show any
// colour.
const Duo kTintDuo{palette::kWhite, palette::kTintMid};

// Steps through the palette by five and takes the second colour half a palette further on. With 12
// colours and i = 2 these are entries 11 and 17 % 12 = 5. A step of five reaches all 12 colours,
// but a palette whose length is a multiple of five would give only a fifth of its entries as main
// colour.
Cloth clothAt(const AvatarLook& look, int i, Print print = Print::None) {
    const int n = static_cast<int>(look.cloth.size());
    Cloth c{cycle(look.cloth, i * 5 + 1), cycle(look.cloth, i * 5 + 1 + n / 2), print,
            palette::kWhite};
    // Stripes and checks take their ink from the palette too, two entries after the main colour:
    // entry 13 % 12 = 1 in the example above.
    if (print == Print::Stripes || print == Print::Check) c.ink = cycle(look.cloth, i * 5 + 3);
    return c;
}

// Uses a step of three and a second colour a third of the palette further on. With 12 colours the
// main colour goes 2, 5, 8, 11 and then repeats, and i = 1 pairs entries 5 and 9. Below three
// colours n / 3 is zero, so both colours are the same.
Duo duoAt(const AvatarLook& look, int i) {
    const int n = static_cast<int>(look.cloth.size());
    return {cycle(look.cloth, i * 3 + 2), cycle(look.cloth, i * 3 + 2 + n / 3)};
}

struct ShirtCut {
    double sleeve;
    bool collar;
    Print print;
};
// Nine rows serve three shirts for each of three bodies, so each row is used once. The row sets
// the cut and print, while the colours come from clothAt with the same running index.
const ShirtCut kShirts[] = {
    {0.45, false, Print::Star}, {1.0, false, Print::Stripes}, {0.45, true, Print::Pocket},
    {1.0, false, Print::Heart}, {0.0, false, Print::Number},  {0.45, false, Print::Dots},
    {1.0, true, Print::Check},  {0.45, false, Print::None},   {1.0, false, Print::Star},
};
// Read with the same index as kPantsPrint, so the two tables must keep the same length and order.
// Six entries cover two pairs for each of three bodies, as in the tables below.
const double kPants[] = {1.0, 0.32, 0.75, 1.0, 0.32, 1.0};
const Print kPantsPrint[] = {Print::None,  Print::None,    Print::Dots,
                             Print::Check, Print::Stripes, Print::None};
const SkirtKind kSkirts[] = {SkirtKind::ALine, SkirtKind::Tutu, SkirtKind::Pleated,
                             SkirtKind::ALine, SkirtKind::Tutu, SkirtKind::Pleated};
const CoatKind kCoats[] = {CoatKind::Long,     CoatKind::Raincoat, CoatKind::Cardigan,
                           CoatKind::Raincoat, CoatKind::Long,     CoatKind::Cardigan};
const CostumeKind kCostumes[] = {CostumeKind::Dino,   CostumeKind::Bear, CostumeKind::Astronaut,
                                 CostumeKind::Knight, CostumeKind::Bee,  CostumeKind::Star};
const Print kTights[] = {Print::Stripes, Print::Dots,    Print::None,
                         Print::Check,   Print::Stripes, Print::Dots};

// Costume colours: each kind has its own, so a dino stays green in every set.
Cloth costumeCloth(CostumeKind kind) {
    switch (kind) {
        case CostumeKind::Dino:
            return {hex(0x7fd66b), hex(0xfff1a8)};
        case CostumeKind::Bear:
            return {hex(0xc98a5a), hex(0xf7dc9c)};
        case CostumeKind::Astronaut:
            return {hex(0xf4f6fb), hex(0x9aa6c0)};
        case CostumeKind::Knight:
            return {hex(0xc4ccd8), hex(0xff7b7b)};
        case CostumeKind::Bee:
            return {hex(0xffd23f), hex(0x3b2e4f)};
        case CostumeKind::Star:
            return {hex(0x4a5aa8), hex(0x8fd3ff), Print::Star, hex(0xffd84a)};
    }
    // Reached only for a value that is none of the six kinds above.
    return {palette::kWhite, palette::kWhite};
}

void drawBodies(AvatarSet& set, const AvatarLook& look) {
    // Covers every body, also those beyond the clothed ones. skins is read with the same index and
    // without a check, so it needs at least as many entries as bodies.
    for (int b = 0; b < static_cast<int>(look.bodies.size()); ++b) {
        const Anatomy a = look.bodies[b];
        const Skin skin = look.skins[b];
        const PartPainter extra = look.bodyExtra;
        const Paint body = [a, skin, extra, b](cairo_t* cr) {
            paintBareBody(cr, a, skin);
            // bodyExtra is optional; calling an empty std::function would throw.
            if (extra) extra(cr, a, b);
        };
        set.item(Group::Body, named("body", b + 1), body, look.sampleSkin, {}, Cut::Centred);
        // Hands that lie over clothes become a sprite of their own with the body's number, painted
        // with the same anatomy and skin so that they cover the hands of the bare body exactly.
        if (a.handsOverClothes) {
            set.layer(Group::Attach_Body, named("attach_body", b + 1),
                      [a, skin](cairo_t* cr) { paintHands(cr, a, skin); });
        }
    }
}

void drawHeads(AvatarSet& set, const AvatarLook& look) {
    // All heads, ears and patterns are fitted to the first body, so bodies must not be empty.
    const Anatomy a = look.bodies[0];
    for (int h = 0; h < look.heads; ++h) {
        const PartPainter head = look.head;
        set.item(
            Group::Head, named("head", h + 1), [a, head, h](cairo_t* cr) { head(cr, a, h); },
            look.sampleSkin, {}, Cut::Centred);
    }
    // Runs zero times when ears is 0, so such a type may leave the ear painter empty.
    for (int e = 0; e < look.ears; ++e) {
        const PartPainter ear = look.ear;
        set.item(
            Group::Ear, named("ear", e + 1), [a, ear, e](cairo_t* cr) { ear(cr, a, e); },
            look.sampleSkin);
    }
    // Without head clips the function ends here, so body patterns are left out as well, whatever
    // bodyClips holds.
    if (look.headClips.empty()) return;
    const PartPainter head = look.head;
    for (int p = 0; p < kExtraStyles; ++p) {
        const std::vector<PathFn> clips = look.headClips;
        const Point centre = look.headPatternCentre;
        const Paint pattern = [clips, centre, p](cairo_t* cr) {
            paintPattern(cr, p, kTintDuo, clips, centre);
        };
        // The sprite holds the pattern alone. The picture puts it on the first head, and each
        // layer has its own tint, so skin and pattern stay apart.
        set.item(Group::HeadPattern, named("headpattern", p + 1), pattern, look.samplePattern,
                 {{[a, head](cairo_t* cr) { head(cr, a, 0); }, look.sampleSkin},
                  {pattern, look.samplePattern}});
    }
    for (int p = 0; p < kExtraStyles; ++p) {
        const std::vector<PathFn> clips = look.bodyClips;
        const Paint pattern = [clips, a, p](cairo_t* cr) {
            // Shifts the styles by two, so body pattern 1 shows stars where head pattern 1 shows
            // spots. The motifs are laid out around the waist instead of the head.
            paintPattern(cr, (p + 2) % kExtraStyles, kTintDuo, clips, {kMidX, a.waistY});
        };
        const Skin skin = look.skins[0];
        set.item(Group::BodyPattern, named("bodypattern", p + 1), pattern, look.samplePattern,
                 {{[a, skin](cairo_t* cr) { paintBareBody(cr, a, skin); }, look.sampleSkin},
                  {pattern, look.samplePattern}});
    }
}

void drawFace(AvatarSet& set, const AvatarLook& look) {
    const Anatomy a = look.bodies[0];
    for (int e = 0; e < kEyeStyles; ++e) {
        // A tinted eye gets a white iris that takes up the tint. Only an untinted type reads
        // eyeColours, which must then have at least one entry.
        const Rgb iris = look.eyeTinted ? palette::kWhite : cycle(look.eyeColours, e);
        const Paint back = [a, e](cairo_t* cr) { paintEyeBack(cr, a, e); };
        const Paint eye = [a, e, iris](cairo_t* cr) { paintEye(cr, a, e, iris); };
        // The back of the eye is a separate, untinted sprite with the same number. The picture
        // stacks it under the eye, so the sample colour reaches the eye layer alone.
        set.layer(Group::Eyeback, named("eyeback", e + 1), back);
        set.item(Group::Eye, named("eye", e + 1), eye, look.sampleEye,
                 {{back, palette::kWhite}, {eye, look.sampleEye}});
    }
    if (look.brows) {
        for (int b = 0; b < kBrowStyles; ++b) {
            set.item(
                Group::Eyebrow, named("eyebrow", b + 1),
                [a, b](cairo_t* cr) { paintBrow(cr, a, b); }, look.sampleBrow);
        }
    }
    for (int n = 0; n < look.noses; ++n) {
        const Rgb colour = cycle(look.noseColours, n);
        set.item(
            Group::Nose, named("nose", n + 1),
            [a, n, colour](cairo_t* cr) { paintNose(cr, a, n, colour); }, palette::kWhite);
    }
    const bool sharp = look.sharpTeeth;
    for (int m = 0; m < kMouthStyles; ++m) {
        set.item(
            Group::Mouth, named("mouth", m + 1),
            [a, m, sharp](cairo_t* cr) { paintMouth(cr, a, m, sharp); }, palette::kWhite);
    }
    for (int i = 0; i < kExtraStyles; ++i) {
        // Adding a fixed offset to the colour index, a different one in most groups, keeps items
        // of the same number from all wearing the same pair of colours.
        const Duo c = duoAt(look, i + 7);
        const int forehead = styleAt(look.foreheadStyles, i);
        set.item(
            Group::Face_Forehead, named("face_forehead", i + 1),
            [a, forehead, c](cairo_t* cr) { paintForehead(cr, a, forehead, c); }, palette::kWhite);
        // The first item is the clown nose, which is coral whatever the palette holds.
        const Duo nose{i == 0 ? palette::kCoral : c.main, c.accent};
        set.item(
            Group::Face_Noesering, named("face_noesring", i + 1),
            [a, i, nose](cairo_t* cr) { paintNoseThing(cr, a, i, nose); }, palette::kWhite);
        // Odd indices, that is items 2 and 4, are always sun-coloured; the others follow the
        // palette.
        const Duo ring{i % 2 ? palette::kSun : c.main, hex(0xe6a21f)};
        const Paint earrings = [a, i, ring](cairo_t* cr) { paintEarring(cr, a, i, ring); };
        // The menu shows one earring of the pair, big enough to tell them apart.
        const Paint one = [earrings](cairo_t* cr) {
            cairo_save(cr);
            // Spans from -kMidX to kMidX, so whatever lies right of the midline is cut away. The
            // thumbnail frames what is left, and a single earring is enlarged much more than a
            // pair spread over the whole head.
            cairo_rectangle(cr, -kMidX, -kMidX, 2 * kMidX, 4 * kMidX);
            cairo_clip(cr);
            earrings(cr);
            cairo_restore(cr);
        };
        set.item(Group::Face_Earring, named("face_earring", i + 1), earrings, palette::kWhite,
                 {{one, palette::kWhite}});
        const int beard = styleAt(look.beardStyles, i);
        // An untinted beard is a fixed brown. The sample tint passed below follows the same flag,
        // so colour is never applied twice.
        const Duo beardTone = look.beardTinted ? kTintDuo : Duo{hex(0x8a5a3a), hex(0x5a3a2a)};
        set.item(
            Group::Face_Beard, named("face_beard", i + 1),
            [a, beard, beardTone](cairo_t* cr) { paintBeard(cr, a, beard, beardTone); },
            look.beardTinted ? look.sampleBeard : palette::kWhite);
    }
}

void drawHair(AvatarSet& set, const AvatarLook& look) {
    const Anatomy a = look.bodies[0];
    const Rgb tint = look.hairTinted ? look.sampleHair : palette::kWhite;
    // Holds the look by reference, which is fine as it is called only within this function; the
    // painters capture the returned tone by value. hairColours needs an entry only when the hair
    // is not tinted.
    auto tone = [&look](int i) {
        return look.hairTinted ? HairTone{} : cycle(look.hairColours, i);
    };
    for (int h = 0; h < kHairStyles; ++h) {
        const HairTone t = tone(h);
        set.item(
            Group::Hair, named("hair", h + 1), [a, h, t](cairo_t* cr) { paintHair(cr, a, h, t); },
            tint);
    }
    for (int h = 0; h < kHairBackStyles; ++h) {
        // Back and front hair start three and five colours later than the main hair. With four
        // colours, hair 1, hair_back 1 and hair_front 1 use entries 0, 3 and 1.
        const HairTone t = tone(h + 3);
        set.item(
            Group::Hair_Back, named("hair_back", h + 1),
            [a, h, t](cairo_t* cr) { paintHairBack(cr, a, h, t); }, tint);
    }
    for (int h = 0; h < kHairFrontStyles; ++h) {
        const HairTone t = tone(h + 5);
        set.item(
            Group::Hair_Front, named("hair_front", h + 1),
            [a, h, t](cairo_t* cr) { paintHairFront(cr, a, h, t); }, tint);
    }
}

void drawAccessories(AvatarSet& set, const AvatarLook& look) {
    const Anatomy a = look.bodies[0];
    using Painter = void (*)(cairo_t*, const Anatomy&, int, const Duo&);
    // A row per group whose painters share one signature, so that a single loop can serve them.
    // Groups with style lists or tints are handled in the loops below.
    struct Kind {
        Group group;
        const char* key;
        Painter paint;
        int offset;
    };
    const Kind kinds[] = {
        {Group::Accessory_Hair, "accessory_hair", paintHairAccessory, 1},
        {Group::Accessory_Glass, "accessory_glass", paintGlasses, 2},
        {Group::Accessory_Mask, "accessory_mask", paintMask, 3},
        {Group::Accessory_Necklace, "accessory_necklace", paintNecklace, 4},
        {Group::Accessory_BackPacks, "accessory_backpack", paintBackpack, 5},
        {Group::Bag, "bag", paintBag, 6},
        {Group::HandBag, "handbag", paintHandbag, 8},
    };
    for (const Kind& k : kinds) {
        for (int i = 0; i < kExtraStyles; ++i) {
            // The offset is doubled here, so hair accessories start at colour index 2, glasses at
            // 4 and handbags at 16.
            const Duo c = duoAt(look, i + k.offset * 2);
            const Painter paint = k.paint;
            set.item(
                k.group, named(k.key, i + 1), [a, i, c, paint](cairo_t* cr) { paint(cr, a, i, c); },
                palette::kWhite);
        }
    }
    for (int i = 0; i < kExtraStyles; ++i) {
        // The list picks the shape while the colours follow i, so a type that repeats a cap style
        // still gets it in other colours.
        const int style = styleAt(look.capStyles, i);
        const Duo c = duoAt(look, i + 20);
        set.item(
            Group::Accessory_Cap, named("accessory_cap", i + 1),
            [a, style, c](cairo_t* cr) { paintCap(cr, a, style, c); }, palette::kWhite);
    }
    for (int i = 0; i < kExtraStyles; ++i) {
        const int style = styleAt(look.wingStyles, i);
        // Tinted wings use the white pair and the sample tint; untinted ones use palette colours
        // and a white sample. Both choices hang on the same flag and must change together.
        const Duo c = look.wingTinted ? kTintDuo : duoAt(look, i + 11);
        set.item(
            Group::Accessory_Wing, named("accessory_wing", i + 1),
            [a, style, c](cairo_t* cr) { paintWing(cr, a, style, c); },
            look.wingTinted ? look.sampleWing : palette::kWhite);
    }
    for (int i = 0; i < kExtraStyles; ++i) {
        const int style = styleAt(look.tailStyles, i);
        // A tinted tail is white with a nearly white accent, so both tones follow the skin colour
        // and the accent stays only just visible.
        const Duo c = look.tailTinted ? Duo{palette::kWhite, hex(0xfff8f0)} : duoAt(look, i + 13);
        set.item(
            Group::Accessory_Tail, named("accessory_tail", i + 1),
            [a, style, c](cairo_t* cr) { paintTail(cr, a, style, c); },
            look.tailTinted ? look.sampleSkin : palette::kWhite);
    }
}

void drawFeetAndHands(AvatarSet& set, const AvatarLook& look) {
    const Anatomy a = look.bodies[0];
    const SockKind socks[] = {SockKind::Ankle, SockKind::Striped, SockKind::Knee, SockKind::Frilly,
                              SockKind::Striped};
    const ShoeKind shoes[] = {ShoeKind::Sneaker, ShoeKind::Boot, ShoeKind::Sandal, ShoeKind::Flat,
                              ShoeKind::Rain};
    const GloveKind gloves[] = {GloveKind::Mitten, GloveKind::Glove, GloveKind::Boxing,
                                GloveKind::Fancy};
    // The count matches the socks and shoes arrays above, which share this index; a new kind needs
    // an entry in both and a new count. The glove loop below has its own count of four.
    for (int i = 0; i < 5; ++i) {
        const Cloth sc =
            clothAt(look, i + 4, socks[i] == SockKind::Striped ? Print::Stripes : Print::None);
        const SockKind sk = socks[i];
        set.item(
            Group::Socks, named("socks", i + 1),
            [a, sc, sk](cairo_t* cr) { paintSocks(cr, a, sc, sk); }, palette::kWhite);
        Cloth shoe = clothAt(look, i + 9);
        if (shoes[i] == ShoeKind::Sneaker) shoe.trim = palette::kWhite;
        const ShoeKind kind = shoes[i];
        set.item(
            Group::Shoes, named("shoes", i + 1),
            [a, shoe, kind](cairo_t* cr) { paintShoes(cr, a, shoe, kind); }, palette::kWhite);
    }
    for (int i = 0; i < 4; ++i) {
        Cloth g = clothAt(look, i + 12);
        if (gloves[i] == GloveKind::Boxing) g.main = hex(0xff5a5a);
        // Replaces the whole Cloth, so no palette colour is left, whereas boxing gloves change
        // just the main colour and keep the rest.
        if (gloves[i] == GloveKind::Fancy) g = {palette::kWhite, hex(0xffd0e8)};
        const GloveKind kind = gloves[i];
        set.item(
            Group::Glove, named("glove", i + 1),
            [a, g, kind](cairo_t* cr) { paintGloves(cr, a, g, kind); }, palette::kWhite);
    }
}

void drawClothes(AvatarSet& set, const AvatarLook& look) {
    // The counters live outside the body loop, so numbers, table rows and colours run on: body 1
    // has shirts 1 to 3, body 2 has 4 to 6 and body 3 has 7 to 9.
    int shirt = 0, pants = 0, skirt = 0, coat = 0, costume = 0, tights = 0;
    // Reads the first three bodies without a check, so every look must have at least three.
    for (int b = 0; b < AvatarLook::kClothedBodies; ++b) {
        const Anatomy a = look.bodies[b];
        const int body = b + 1;
        for (int i = 0; i < 3; ++i, ++shirt) {
            const ShirtCut cut = kShirts[shirt % 9];
            const Cloth c = clothAt(look, shirt, cut.print);
            set.item(
                Group::Shirt, bodyNamed(body, "shirt", shirt + 1),
                [a, c, cut](cairo_t* cr) { paintShirt(cr, a, c, cut.sleeve, cut.collar); },
                palette::kWhite);
        }
        for (int i = 0; i < 2; ++i, ++pants) {
            Cloth c = clothAt(look, pants + 3, kPantsPrint[pants % 6]);
            // The first and fourth pairs are denim. This replaces the whole Cloth, print included,
            // not just its colours.
            if (pants % 3 == 0) c = {hex(0x5a8fd6), hex(0x3d6fb8)};  // denim
            const double length = kPants[pants % 6];
            set.item(
                Group::Pants, bodyNamed(body, "pants", pants + 1),
                [a, c, length](cairo_t* cr) { paintPants(cr, a, c, length); }, palette::kWhite);
        }
        for (int i = 0; i < 2; ++i, ++skirt) {
            const SkirtKind kind = kSkirts[skirt % 6];
            // Only the fourth skirt, an A-line on body 2, is dotted.
            const Cloth c = clothAt(look, skirt + 6, skirt == 3 ? Print::Dots : Print::None);
            const Paint back = [a, c, kind](cairo_t* cr) { paintSkirtBack(cr, a, c, kind); };
            const Paint front = [a, c, kind](cairo_t* cr) { paintSkirt(cr, a, c, kind); };
            // The back goes out under the same number as the front, and both are painted from the
            // same colours and kind. In the picture the back comes first, so the front covers it.
            // Coats and costumes follow the same scheme.
            set.layer(Group::Skirt_Back, bodyNamed(body, "skirt_back", skirt + 1), back);
            set.item(Group::Skirt, bodyNamed(body, "skirt", skirt + 1), front, palette::kWhite,
                     {{back, palette::kWhite}, {front, palette::kWhite}});
        }
        for (int i = 0; i < 2; ++i, ++coat) {
            const CoatKind kind = kCoats[coat % 6];
            Cloth c = clothAt(look, coat + 8);
            if (kind == CoatKind::Raincoat)
                c = {coat % 2 ? hex(0xffd23f) : hex(0xff9fcf), hex(0xfff6df)};
            const Paint back = [a, c, kind](cairo_t* cr) { paintCoatBack(cr, a, c, kind); };
            const Paint front = [a, c, kind](cairo_t* cr) { paintCoat(cr, a, c, kind); };
            set.layer(Group::Coat_Back, bodyNamed(body, "coat_back", coat + 1), back);
            set.item(Group::Coat, bodyNamed(body, "coat", coat + 1), front, palette::kWhite,
                     {{back, palette::kWhite}, {front, palette::kWhite}});
        }
        for (int i = 0; i < 2; ++i, ++costume) {
            const CostumeKind kind = kCostumes[costume % 6];
            const Cloth c = costumeCloth(kind);
            const Paint back = [a, c, kind](cairo_t* cr) { paintBodySetBack(cr, a, c, kind); };
            const Paint front = [a, c, kind](cairo_t* cr) { paintBodySet(cr, a, c, kind); };
            set.layer(Group::Bodyset_Back, bodyNamed(body, "bodyset_back", costume + 1), back);
            set.item(Group::BodySet, bodyNamed(body, "bodyset", costume + 1), front,
                     palette::kWhite, {{back, palette::kWhite}, {front, palette::kWhite}});
        }
        for (int i = 0; i < 2; ++i, ++tights) {
            const Cloth c = clothAt(look, tights + 10, kTights[tights % 6]);
            set.item(
                Group::Tights, bodyNamed(body, "tights", tights + 1),
                [a, c](cairo_t* cr) { paintTights(cr, a, c); }, palette::kWhite);
        }
    }
    // Tops carry no body number: one sprite serves all figures, so the painter gets every anatomy
    // at once, those of unclothed bodies included.
    const std::vector<Anatomy> all = look.bodies;
    const TopKind tops[] = {TopKind::Vest, TopKind::Puffer, TopKind::Bib, TopKind::Jersey,
                            TopKind::Vest};
    const Print topPrints[] = {Print::Check, Print::None, Print::Heart, Print::Number, Print::Dots};
    for (int i = 0; i < 5; ++i) {
        const Cloth c = clothAt(look, i + 14, topPrints[i]);
        const TopKind kind = tops[i];
        set.item(
            Group::Top, named("top", i + 1),
            [all, c, kind](cairo_t* cr) { paintTop(cr, all, c, kind); }, palette::kWhite);
    }
}

}  // namespace

// The look must hold at least three bodies, a skin for each, a non-empty cloth palette, and a head
// painter if it has any heads. Its other lists may be empty where the matching count or tint flag
// means they are not read.
void drawAvatarSet(AvatarSet& set, const AvatarLook& look) {
    drawBodies(set, look);
    drawHeads(set, look);
    drawFace(set, look);
    drawHair(set, look);
    drawAccessories(set, look);
    drawFeetAndHands(set, look);
    drawClothes(set, look);
}

}  // namespace assetgen::avatar
