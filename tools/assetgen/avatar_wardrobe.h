#pragma once
// Clothes, cut to one body type's figure: each garment traces the body's own paths grown a
// little, so it covers what it dresses, and its sleeves run down the same arm lines. Clothes
// are drawn in full colour: the game tints only skin, hair, eyes and a few face parts.
#include <cairo.h>

#include <vector>

#include "tools/assetgen/avatar_body.h"

namespace assetgen::avatar {

enum class Print { None, Stripes, Dots, Star, Heart, Number, Pocket, Check };

struct Cloth {
    Rgb main;
    Rgb trim;
    Print print = Print::None;
    Rgb ink = palette::kWhite;  // colour of the print
};

// Shirts: sleeve 0 sleeveless, about 0.45 short, 1 long; collar adds a collar.
void paintShirt(cairo_t* cr, const Anatomy& a, const Cloth& c, double sleeve, bool collar);
// Vests and bibs worn over the shirt. A top's name carries no body type (a "body" in it would
// make it a body), so one top dresses every body type of a set: it keeps inside the narrowest.
enum class TopKind { Vest, Puffer, Bib, Jersey };
void paintTop(cairo_t* cr, const std::vector<Anatomy>& bodies, const Cloth& c, TopKind kind);
// Trousers: length 0..1 of the leg below the hips (shorts about 0.3).
void paintPants(cairo_t* cr, const Anatomy& a, const Cloth& c, double length);
// Skirts: front, and the back layer that shows as lining below the hem.
enum class SkirtKind { ALine, Tutu, Pleated };
void paintSkirt(cairo_t* cr, const Anatomy& a, const Cloth& c, SkirtKind kind);
void paintSkirtBack(cairo_t* cr, const Anatomy& a, const Cloth& c, SkirtKind kind);
// Coats: open at the front; their back layer is the tail (and hood) behind the body.
enum class CoatKind { Long, Raincoat, Cardigan };
void paintCoat(cairo_t* cr, const Anatomy& a, const Cloth& c, CoatKind kind);
void paintCoatBack(cairo_t* cr, const Anatomy& a, const Cloth& c, CoatKind kind);
void paintTights(cairo_t* cr, const Anatomy& a, const Cloth& c);
// Costumes over the whole body, feet included; the back layer carries tails, hoods, capes.
enum class CostumeKind { Dino, Bear, Astronaut, Knight, Bee, Star };
void paintBodySet(cairo_t* cr, const Anatomy& a, const Cloth& c, CostumeKind kind);
void paintBodySetBack(cairo_t* cr, const Anatomy& a, const Cloth& c, CostumeKind kind);

// Worn by every body type of a set, so they keep to the parts all its bodies share.
enum class SockKind { Ankle, Knee, Striped, Frilly };
void paintSocks(cairo_t* cr, const Anatomy& a, const Cloth& c, SockKind kind);
enum class ShoeKind { Sneaker, Boot, Sandal, Flat, Rain };
void paintShoes(cairo_t* cr, const Anatomy& a, const Cloth& c, ShoeKind kind);
enum class GloveKind { Mitten, Glove, Boxing, Fancy };
void paintGloves(cairo_t* cr, const Anatomy& a, const Cloth& c, GloveKind kind);

}  // namespace assetgen::avatar
