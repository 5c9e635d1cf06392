#pragma once
// Reading the members of a resource set's file, shared by the avatar and town sets. Members
// left out (or null) keep their defaults; a member of the wrong kind throws
// std::invalid_argument naming it, which the catalogue logs and turns into a refused load.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/resources/text_asset.h"

namespace engine {
class ResourceCatalogue;
}

namespace assetfields {

using Json = nlohmann::ordered_json;
using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// Letters, digits and '_' only: set names come from stored records, so a name that could
// reach into another folder is never looked up.
bool IsPlainName(const std::string& name);

[[noreturn]] void WrongKind(const std::string& member, const char* expected);
// The member, or null when it is left out or null.
const Json* Member(const Json& json, const char* name);

void ReadBool(const Json& json, const char* name, bool& out);
void ReadFloat(const Json& json, const char* name, float& out);
// A text asset path; "" leaves it empty, a path with no text behind it is logged and left
// empty (a missing table is worth a line, not worth losing the set).
void ReadTextAsset(const Json& json, const char* name, engine::ResourceCatalogue& catalogue,
                   std::shared_ptr<engine::TextAsset>& out);
// One sprite path; "" leaves it empty, a path with no sprite is logged and left empty.
void ReadSprite(const Json& json, const char* name, const std::string& where,
                engine::ResourceCatalogue& catalogue, std::shared_ptr<engine::Sprite>& out);
// A list of sprite paths; null and "" are empty entries, a path without a sprite is logged
// and kept as an empty entry, so one missing picture does not take the whole set away.
// `where` prefixes the member's name in messages ("m_res" gives "m_res.m_sprits").
std::optional<Sprites> ReadSprites(const Json& json, const char* name, const std::string& where,
                                   engine::ResourceCatalogue& catalogue);

}  // namespace assetfields
