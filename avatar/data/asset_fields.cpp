/*
 * Turns single JSON members into C++ values and loaded assets. The readers all start at Member, so
 * an absent member and a null one take the same early return and the caller's default survives. A
 * value of the wrong kind ends in WrongKind, which throws, while a path that loads nothing costs
 * only a log line.
 */
#include "avatar/data/asset_fields.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/resources/resource_catalogue.h"

namespace assetfields {

namespace {

std::string Qualified(const std::string& where, const char* name) {
    // An empty `where` means a top-level member, so the name stands alone without a leading dot.
    return where.empty() ? std::string(name) : fmt::format("{}.{}", where, name);
}

std::shared_ptr<engine::Sprite> LoadLogged(const std::string& path, const std::string& member,
                                           engine::ResourceCatalogue& catalogue) {
    // An empty path is a deliberate blank: it returns before the catalogue is asked, and nothing
    // is logged.
    if (path.empty()) return nullptr;
    auto sprite = catalogue.Load<engine::Sprite>(path);
    if (!sprite) engine::LogError(fmt::format("{}: no sprite '{}'", member, path));
    return sprite;
}

}  // namespace

bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Explicit ranges keep the locale out of the decision; '/', '.' and the bytes of non-ASCII
        // characters all fail.
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

void WrongKind(const std::string& member, const char* expected) {
    throw std::invalid_argument(fmt::format("\"{}\" must be {}", member, expected));
}

const Json* Member(const Json& json, const char* name) {
    auto it = json.find(name);
    // find() also gives end() when `json` is not an object. The result points into `json` and must
    // not outlive it.
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

void ReadBool(const Json& json, const char* name, bool& out) {
    const Json* value = Member(json, name);
    if (!value) return;
    if (!value->is_boolean()) WrongKind(name, "true or false");
    out = value->get<bool>();
}

void ReadFloat(const Json& json, const char* name, float& out) {
    const Json* value = Member(json, name);
    if (!value) return;
    if (!value->is_number()) WrongKind(name, "a number");
    out = value->get<float>();
}

void ReadTextAsset(const Json& json, const char* name, engine::ResourceCatalogue& catalogue,
                   std::shared_ptr<engine::TextAsset>& out) {
    const Json* value = Member(json, name);
    if (!value) return;
    if (!value->is_string()) WrongKind(name, "a text asset path");
    const std::string path = value->get<std::string>();
    if (path.empty()) return;
    out = catalogue.Load<engine::TextAsset>(path);
    if (!out) engine::LogError(fmt::format("{}: no text asset '{}'", name, path));
}

void ReadSprite(const Json& json, const char* name, const std::string& where,
                engine::ResourceCatalogue& catalogue, std::shared_ptr<engine::Sprite>& out) {
    const Json* value = Member(json, name);
    if (!value) return;
    const std::string member = Qualified(where, name);
    if (!value->is_string()) WrongKind(member, "a sprite path");
    // Assigned whatever the outcome, so "" or a failed load replaces an earlier sprite with null.
    out = LoadLogged(value->get<std::string>(), member, catalogue);
}

std::optional<Sprites> ReadSprites(const Json& json, const char* name, const std::string& where,
                                   engine::ResourceCatalogue& catalogue) {
    const Json* value = Member(json, name);
    if (!value) return std::nullopt;
    const std::string member = Qualified(where, name);
    if (!value->is_array()) WrongKind(member, "a list of sprite paths");
    Sprites sprites;
    sprites.reserve(value->size());
    for (const Json& entry : *value) {
        if (entry.is_null()) {
            // The null holds its place: ["a", null, "b"] gives three entries, and "b" stays at
            // index 2.
            sprites.push_back(nullptr);
            continue;
        }
        if (!entry.is_string()) WrongKind(member, "a list of sprite paths");
        sprites.push_back(LoadLogged(entry.get<std::string>(), member, catalogue));
    }
    return sprites;
}

}  // namespace assetfields
