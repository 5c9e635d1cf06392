// Reading a resource set's file. Members left out keep their defaults; a member of the wrong
// kind refuses the set with a line saying which (a half-read set would show wrong parts).
#include <fmt/format.h>

#include <stdexcept>

#include "avatar/data/avatar_resources.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/resources/resource_catalogue.h"

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void WrongKind(const std::string& member, const char* expected) {
    throw std::invalid_argument(fmt::format("\"{}\" must be {}", member, expected));
}

const Json* Member(const Json& json, const char* name) {
    auto it = json.find(name);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

void ReadBool(const Json& json, const char* name, bool& out) {
    const Json* value = Member(json, name);
    if (!value) return;
    if (!value->is_boolean()) WrongKind(name, "true or false");
    out = value->get<bool>();
}

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
void ReadColor(const Json& json, const char* name, engine::Color& out) {
    const Json* value = Member(json, name);
    if (!value) return;
    constexpr const char* kExpected = "[r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (value->is_string()) {
        if (!engine::ParseHtmlColor(value->get<std::string>().c_str(), out)) {
            WrongKind(name, kExpected);
        }
        return;
    }
    if (!value->is_array() || value->size() < 3 || value->size() > 4) WrongKind(name, kExpected);
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value->size(); ++i) {
        if (!(*value)[i].is_number()) WrongKind(name, kExpected);
        channels[i] = (*value)[i].get<float>();
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

// A list of sprite paths; null and "" are empty entries, a path without a sprite is logged.
std::optional<SpriteParts::Sprites> ReadSprites(const Json& group, const char* name,
                                                const std::string& where,
                                                engine::ResourceCatalogue& catalogue) {
    const Json* value = Member(group, name);
    if (!value) return std::nullopt;
    std::string member = fmt::format("{}.{}", where, name);
    if (!value->is_array()) WrongKind(member, "a list of sprite paths");
    SpriteParts::Sprites sprites;
    sprites.reserve(value->size());
    for (const Json& entry : *value) {
        if (entry.is_null()) {
            sprites.push_back(nullptr);
            continue;
        }
        if (!entry.is_string()) WrongKind(member, "a list of sprite paths");
        const std::string path = entry.get<std::string>();
        std::shared_ptr<engine::Sprite> sprite;
        if (!path.empty()) {
            sprite = catalogue.Load<engine::Sprite>(path);
            if (!sprite) engine::LogError(fmt::format("{}: no sprite '{}'", member, path));
        }
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace

bool AvatarResources::Read(const nlohmann::ordered_json& json,
                           engine::ResourceCatalogue& catalogue) {
    if (const Json* text = Member(json, "m_txt_purchase_items")) {
        if (!text->is_string()) WrongKind("m_txt_purchase_items", "a text asset path");
        const std::string path = text->get<std::string>();
        if (!path.empty()) {
            m_txt_purchase_items = catalogue.Load<engine::TextAsset>(path);
            // Without its table every item is free: worth a line, not worth losing the set.
            if (!m_txt_purchase_items) {
                engine::LogError(fmt::format("m_txt_purchase_items: no text asset '{}'", path));
            }
        }
    }
    ReadColor(json, "m_color_body", m_color_body);
    ReadColor(json, "m_color_hair", m_color_hair);
    ReadColor(json, "m_color_eye", m_color_eye);
    ReadColor(json, "m_color_eyebrow", m_color_eyebrow);
    ReadColor(json, "m_color_wing", m_color_wing);
    ReadColor(json, "m_color_beard", m_color_beard);
    ReadColor(json, "m_color_bodypattern", m_color_bodypattern);
    ReadColor(json, "m_color_headpattern", m_color_headpattern);
    ReadBool(json, "UsingColorMenu_Body", UsingColorMenu_Body);
    ReadBool(json, "UsingColorMenu_Hair", UsingColorMenu_Hair);
    ReadBool(json, "UsingColorMenu_Eye", UsingColorMenu_Eye);
    ReadBool(json, "UsingColorMenu_EyeBrow", UsingColorMenu_EyeBrow);
    ReadBool(json, "UsingColorMenu_Wing", UsingColorMenu_Wing);
    ReadBool(json, "UsingColorMenu_Beard", UsingColorMenu_Beard);
    ReadBool(json, "UsingColorMenu_BodyPattern", UsingColorMenu_BodyPattern);
    ReadBool(json, "UsingColorMenu_HeadPattern", UsingColorMenu_HeadPattern);
    ReadBool(json, "UsingMainMenu_Body", UsingMainMenu_Body);
    ReadBool(json, "UsingMainMenu_Head", UsingMainMenu_Head);
    ReadBool(json, "UsingMainMenu_Ear", UsingMainMenu_Ear);
    ReadBool(json, "UsingMainMenu_Nose", UsingMainMenu_Nose);

    m_spriteParts.clear();
    if (const Json* groups = Member(json, "m_spriteParts")) {
        if (!groups->is_array()) WrongKind("m_spriteParts", "a list of sprite groups");
        for (size_t i = 0; i < groups->size(); ++i) {
            const Json& group = (*groups)[i];
            auto path = static_cast<Defines::eResourcePaths>(static_cast<std::int32_t>(i));
            std::string_view pathName = Defines::ToString(path);
            std::string where = fmt::format(
                "m_spriteParts[{}]", pathName.empty() ? std::to_string(i) : std::string(pathName));
            if (group.is_null()) {
                m_spriteParts.emplace_back();
                continue;
            }
            if (!group.is_object()) WrongKind(where, "a sprite group object");
            SpriteParts parts;
            parts.m_sprits = ReadSprites(group, "m_sprits", where, catalogue);
            parts.m_thumbnails = ReadSprites(group, "m_thumbnails", where, catalogue);
            m_spriteParts.emplace_back(std::move(parts));
        }
    }
    return true;
}
