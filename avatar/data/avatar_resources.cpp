// The run-time side of a resource set: its lookups, groups, thumbnails and default colours.
#include "avatar/data/avatar_resources.h"

#include <fmt/format.h>

#include "avatar/data/asset_fields.h"
#include "platform/core/log.h"
#include "platform/resources/resource_catalogue.h"

namespace {

// The path's enumerator name, or its number when it has none.
std::string PathName(Defines::eResourcePaths path) {
    std::string_view name = Defines::ToString(path);
    // A value without an enumerator name still has to be readable in the log, so it is printed as
    // digits.
    return name.empty() ? std::to_string(static_cast<std::int32_t>(path)) : std::string(name);
}

}  // namespace

std::string AvatarResources::ResourceName(int type) {
    // Three digits is a minimum width: 7 gives "res_avatar_007", 1234 gives "res_avatar_1234".
    return fmt::format("res_avatar_{:03}", type);
}

std::shared_ptr<AvatarResources> AvatarResources::Load(const std::string& name) {
    // Checked before the catalogue is fetched, so a refused name never takes part in a lookup.
    if (!assetfields::IsPlainName(name)) {
        engine::LogError(fmt::format("Not an avatar resource set name: '{}'", name));
        return nullptr;
    }
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    return catalogue ? catalogue->Load<AvatarResources>(name) : nullptr;
}

void AvatarResources::Register(engine::ResourceCatalogue& catalogue) {
    catalogue.RegisterDataAsset<AvatarResources>(kTypeName);
}

// The table and the map are guarded separately: a table that is still null is tried again on each
// call, while the map is built once. After Clear, both are rebuilt from the authored fields.
void AvatarResources::Init() {
    if (!m_tbl_purchase_items) LoadTablePurchaseItems();
    if (m_dic_sprites) return;
    BuildSpriteMap();
}

void AvatarResources::Clear() {
    // Resetting the optional, rather than emptying the map, is what makes IsInitialised false
    // again and lets Init rebuild. The sprites themselves stay referenced by m_spriteParts.
    m_dic_sprites.reset();
    m_tbl_purchase_items.reset();
}

void AvatarResources::LoadTablePurchaseItems() {
    m_tbl_purchase_items = TablePurchaseItems::LoadFromText(m_txt_purchase_items.get());
}

void AvatarResources::BuildSpriteMap() {
    // Engaged before the loop, so a set without sprites still counts as initialised and LoadSprite
    // searches an empty map.
    m_dic_sprites.emplace();
    for (const auto& group : m_spriteParts) {
        if (!group || !group->m_sprits) continue;
        for (const auto& sprite : *group->m_sprits) {
            if (!sprite) continue;
            // Names are the lookup key; with a repeated name the first one (in group order)
            // stays, so what a record names does not change with later additions.
            auto [it, added] = m_dic_sprites->emplace(sprite->name(), sprite);
            // The same sprite object listed in two groups passes quietly; only a different sprite
            // under a taken name is reported.
            if (!added && it->second != sprite) {
                engine::LogWarning(fmt::format("AvatarResources {}: sprite name {} is used twice",
                                               name(), sprite->name()));
            }
        }
    }
}

std::shared_ptr<engine::Sprite> AvatarResources::LoadSprite(const std::string& id) const {
    if (!m_dic_sprites) return nullptr;
    auto it = m_dic_sprites->find(id);
    return it == m_dic_sprites->end() ? nullptr : it->second;
}

const SpriteParts* AvatarResources::GroupAt(Defines::eResourcePaths path, const char* what) const {
    auto index = static_cast<std::int32_t>(path);
    auto count = static_cast<std::int32_t>(m_spriteParts.size());
    // An enum can carry a value outside its enumerators, so both ends are checked: with 5 groups,
    // -1 and 5 are logged and refused. An empty group inside the range returns null below without
    // a log line.
    if (index < 0 || index >= count) {
        engine::LogError(fmt::format("{} {} - {}/{}", what, PathName(path), index, count));
        return nullptr;
    }
    const auto& group = m_spriteParts[static_cast<size_t>(index)];
    return group ? &*group : nullptr;
}

const SpriteParts::Sprites* AvatarResources::GetSprites(Defines::eResourcePaths path) const {
    const SpriteParts* group = GroupAt(path, "Failed GetSprites");
    // The pointer leads into m_spriteParts, so it holds only while the set lives and its groups
    // are not read again.
    return group && group->m_sprits ? &*group->m_sprits : nullptr;
}

std::optional<SpriteParts::Sprites> AvatarResources::GetThumbNails(
    Defines::eResourcePaths path) const {
    const SpriteParts* group = GroupAt(path, "Failed GetSpritePart");
    if (!group || !group->m_sprits) return std::nullopt;
    SpriteParts::Sprites pictures;
    for (const auto& sprite : *group->m_sprits) {
        // Empty entries are dropped, not kept as blanks: sprites [a, null, b] give two pictures,
        // with b at position 1. Indexes into the result are therefore menu positions, not indexes
        // into GetSprites.
        if (!sprite) continue;
        // The sprite is its own picture unless a thumbnail is found for it.
        std::shared_ptr<engine::Sprite> picture = sprite;
        if (group->m_thumbnails) {
            for (const auto& thumb : *group->m_thumbnails) {
                // A thumbnail belongs to a sprite when its name contains the sprite's name, as
                // "thumb_hair_001" contains "hair_001". The first match wins, so the order of
                // m_thumbnails matters.
                if (thumb && !thumb->name().empty() &&
                    thumb->name().find(sprite->name()) != std::string::npos) {
                    picture = thumb;
                    break;
                }
            }
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

engine::Color AvatarResources::GetColorBody() const {
    return UsingColorMenu_Body ? m_color_body : engine::Color::white;
}
engine::Color AvatarResources::GetColorHair() const {
    return UsingColorMenu_Hair ? m_color_hair : engine::Color::white;
}
engine::Color AvatarResources::GetColorEye() const {
    return UsingColorMenu_Eye ? m_color_eye : engine::Color::white;
}
engine::Color AvatarResources::GetColorEyeBrow() const {
    // The switch outranks the stored colour: with the defaults, m_color_eyebrow is black but its
    // switch is off, so the result is white.
    return UsingColorMenu_EyeBrow ? m_color_eyebrow : engine::Color::white;
}
engine::Color AvatarResources::GetColorWing() const {
    return UsingColorMenu_Wing ? m_color_wing : engine::Color::white;
}
engine::Color AvatarResources::GetColorBeard() const {
    return UsingColorMenu_Beard ? m_color_beard : engine::Color::white;
}
engine::Color AvatarResources::GetColorBodyPattern() const {
    return UsingColorMenu_BodyPattern ? m_color_bodypattern : engine::Color::white;
}
engine::Color AvatarResources::GetColorHeadPattern() const {
    return UsingColorMenu_HeadPattern ? m_color_headpattern : engine::Color::white;
}
