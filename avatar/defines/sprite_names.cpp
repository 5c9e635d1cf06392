// The sprite-name grammar: which slot a name belongs to, and the body-type prefix of clothing.
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "avatar/defines/defines.h"
#include "platform/core/log.h"

namespace {

using P = Defines::eParts;

struct Keyword {
    std::string_view text;
    P parts;
};

// Tested in this order, first match wins: where one keyword contains another the longer one
// comes first, and clothing comes before "body" so body-prefixed clothing keeps its slot.
// "face_noesring" is spelled as the art names it, unlike the slot's name.
constexpr std::array<Keyword, 41> kKeywords{{
    {"face_forehead", P::Face_Forehead},
    {"face_earring", P::Face_Earring},
    {"face_noesring", P::Face_Noesering},
    {"face_beard", P::Face_Beard},
    {"accessory_wing", P::Accessory_Wing},
    {"accessory_backpack", P::Accessory_BackPacks},
    {"accessory_tail", P::Accessory_Tail},
    {"accessory_mask", P::Accessory_Mask},
    {"accessory_cap", P::Accessory_Cap},
    {"accessory_hair", P::Accessory_Hair},
    {"accessory_glass", P::Accessory_Glass},
    {"accessory_necklace", P::Accessory_Necklace},
    {"headpattern", P::HeadPattern},
    {"head", P::Head},
    {"hair_front", P::Hair_Front},
    {"hair_back", P::Hair_Back},
    {"hair", P::Hair},
    {"eyebrow", P::Eyebrow},
    {"eyeback", P::EyeBack},
    {"eye", P::Eye},
    {"ear", P::Ear},
    {"nose", P::Nose},
    {"mouth", P::Mouth},
    {"tights", P::Tights},
    {"pants", P::Pants},
    {"shirt", P::Shirt},
    {"shoes", P::Shoes},
    {"socks", P::Socks},
    {"skirt_back", P::Skirt_Back},
    {"skirt", P::Skirt},
    {"coat_back", P::Coat_Back},
    {"coat", P::Coat},
    {"handbag", P::Handbag},
    {"bag", P::Bag},
    {"bodypattern", P::BodyPattern},
    {"bodyset_back", P::Bodyset_Back},
    {"bodyset", P::BodySet},
    {"attach_body", P::Attach_Body},
    {"body", P::Body},
    {"glove", P::Glove},
    {"top", P::Top},
}};

// Ordinal lower-casing: names are ASCII and must not change with the machine's locale.
std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Every field between underscores, empty ones included ("a__b" has three).
std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

Defines::eParts Defines::SpriteNameToParts(std::string_view _name) {
    if (_name.empty()) return eParts::None;
    std::string lower = AsciiLower(_name);
    for (const auto& keyword : kKeywords) {
        if (lower.find(keyword.text) != std::string::npos) return keyword.parts;
    }
    engine::LogError(fmt::format("Not Support ConvertToParts to {}", lower));
    return eParts::None;
}

std::string Defines::SpriteToBodyName(std::string_view sprite_name) {
    if (SpriteNameToParts(sprite_name) == eParts::None) return {};
    auto fields = SplitAtUnderscores(sprite_name);
    if (fields.size() >= 2 && fields[0] == "body") return fmt::format("body_{}", fields[1]);
    return {};
}

std::string Defines::RemoveToBodyName(std::string_view sprite_name) {
    eParts parts = SpriteNameToParts(sprite_name);
    if (parts == eParts::None || parts == eParts::Body) return std::string(sprite_name);
    auto fields = SplitAtUnderscores(sprite_name);
    if (fields.size() < 2 || fields[0] != "body") return std::string(sprite_name);
    std::string rest;
    for (size_t i = 2; i < fields.size(); ++i) {
        if (i > 2) rest += '_';
        rest += fields[i];
    }
    return rest;
}

std::string Defines::AttachBodyName(std::string_view body_name) {
    std::string name(body_name);
    if (name.find("attach_body") != std::string::npos) return name;
    std::string out;
    size_t start = 0;
    for (size_t at = name.find("body"); at != std::string::npos; at = name.find("body", start)) {
        out.append(name, start, at - start);
        out += "attach_body";
        start = at + 4;
    }
    out.append(name, start, std::string::npos);
    return out;
}
