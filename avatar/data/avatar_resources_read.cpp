// Reading a resource set's file. Members left out keep their defaults; a member of the wrong
// kind refuses the set with a line saying which (a half-read set would show wrong parts).
#include <fmt/format.h>

#include "avatar/data/asset_fields.h"
#include "avatar/data/avatar_resources.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/resources/resource_catalogue.h"

namespace {

using assetfields::Json;
using assetfields::Member;
using assetfields::ReadBool;
using assetfields::WrongKind;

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
    // The size limit also guards the loop below, which writes into an array of four.
    if (!value->is_array() || value->size() < 3 || value->size() > 4) WrongKind(name, kExpected);
    // Alpha starts at 1, so [1, 0.5, 0] becomes the opaque (1, 0.5, 0, 1). Collecting the channels
    // here means a bad entry throws before `out` is touched.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value->size(); ++i) {
        if (!(*value)[i].is_number()) WrongKind(name, kExpected);
        channels[i] = (*value)[i].get<float>();
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

// Fills the object member by member, so a throw partway leaves the earlier members already
// overwritten; such an object must not be used as a set. Every refusal leaves through WrongKind,
// and reaching the end returns true.
bool AvatarResources::Read(const nlohmann::ordered_json& json,
                           engine::ResourceCatalogue& catalogue) {
    assetfields::ReadTextAsset(json, "m_txt_purchase_items", catalogue, m_txt_purchase_items);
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

    // Unlike the members above, the groups do not keep earlier content: without "m_spriteParts" in
    // the file the list ends up empty, and every later GroupAt call logs and returns null.
    m_spriteParts.clear();
    if (const Json* groups = Member(json, "m_spriteParts")) {
        if (!groups->is_array()) WrongKind("m_spriteParts", "a list of sprite groups");
        for (size_t i = 0; i < groups->size(); ++i) {
            const Json& group = (*groups)[i];
            // The position in the list is the enum value; the name is looked up only to make
            // messages readable, with the digits as a fallback.
            auto path = static_cast<Defines::eResourcePaths>(static_cast<std::int32_t>(i));
            std::string_view pathName = Defines::ToString(path);
            std::string where = fmt::format(
                "m_spriteParts[{}]", pathName.empty() ? std::to_string(i) : std::string(pathName));
            if (group.is_null()) {
                // An empty entry keeps later groups on their enum values: in [g0, null, g2], g2
                // must stay at index 2.
                m_spriteParts.emplace_back();
                continue;
            }
            if (!group.is_object()) WrongKind(where, "a sprite group object");
            SpriteParts parts;
            // A list left out stays nullopt, while [] becomes a present, empty list. GetSprites
            // returns null for the first and a pointer to an empty vector for the second.
            parts.m_sprits = assetfields::ReadSprites(group, "m_sprits", where, catalogue);
            parts.m_thumbnails = assetfields::ReadSprites(group, "m_thumbnails", where, catalogue);
            m_spriteParts.emplace_back(std::move(parts));
        }
    }
    return true;
}
