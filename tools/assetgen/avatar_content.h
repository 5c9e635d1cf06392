#pragma once
// What one avatar type is made of, and the one routine that draws every group of a set from
// it, so the three types share their naming, counts and menu pictures and differ in looks.
#include <functional>
#include <vector>

#include "tools/assetgen/avatar_body.h"
#include "tools/assetgen/avatar_extras.h"
#include "tools/assetgen/avatar_hair.h"
#include "tools/assetgen/avatar_set.h"

namespace assetgen::avatar {

using PartPainter = std::function<void(cairo_t*, const Anatomy&, int style)>;

struct AvatarLook {
    int type = 1;
    std::vector<Anatomy> bodies;
    // Per body: the skin (white to tint, or coloured for types whose skin is not tinted) and
    // anything the body itself shows besides (bellies, scales).
    std::vector<Skin> skins;
    // The body types clothes are drawn for: the first three bodies. Bodies beyond them share
    // a clothed body's figure (sets whose Body menu picks the body).
    static constexpr int kClothedBodies = 3;
    PartPainter bodyExtra;
    // Heads: how many, and the painter (style 0 is head_001).
    int heads = 1;
    PartPainter head;
    // Ears of their own, drawn behind the head (0: the head has them).
    int ears = 0;
    PartPainter ear;
    // The shape all heads and all bodies share, for patterns (empty: no patterns).
    std::vector<PathFn> headClips, bodyClips;
    Point headPatternCentre{180, 150};
    // Colours drawn into parts the game does not tint (one per style, cycled).
    bool eyeTinted = true;
    std::vector<Rgb> eyeColours;
    bool hairTinted = true;
    std::vector<HairTone> hairColours;
    bool brows = false;
    int noses = 0;
    std::vector<Rgb> noseColours;
    bool beardTinted = false;
    bool wingTinted = false;
    bool tailTinted = true;  // tails take the skin colour in the editor
    bool sharpTeeth = false;
    // Clothes and accessories, cycled through.
    std::vector<Rgb> cloth;
    // How the menu pictures tint the tinted parts; white (no tint) for what a type leaves
    // untinted, so a type need not name them.
    Rgb sampleSkin = palette::kWhite, sampleHair = palette::kWhite, sampleEye = palette::kWhite,
        sampleBrow = palette::kWhite, sampleBeard = palette::kWhite, sampleWing = palette::kWhite,
        samplePattern = palette::kWhite;
    // Which looks of the shared painters this type uses, by group (cycled).
    std::vector<int> wingStyles, tailStyles, foreheadStyles, capStyles, beardStyles;
};

void drawAvatarSet(AvatarSet& set, const AvatarLook& look);

}  // namespace assetgen::avatar
