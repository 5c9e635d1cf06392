// The run-time side of a town's resource set: its lookups and the reward-lock rule.
#include "world/data/world_resources.h"

#include <fmt/format.h>

#include "avatar/data/asset_fields.h"
#include "platform/core/log.h"
#include "platform/resources/resource_catalogue.h"

// The none value is tested apart from the empty text, so it gives no name whatever text ToString
// has for it.
std::string WorldResources::ResourceName(Defines::eWorldMenuType type) {
    std::string_view town = Defines::ToString(type);
    if (town.empty() || type == Defines::eWorldMenuType::none) return {};
    return fmt::format("res_{}", town);
}

std::shared_ptr<WorldResources> WorldResources::Load(const std::string& name) {
    if (!assetfields::IsPlainName(name)) {
        engine::LogError(fmt::format("Not a town resource set name: '{}'", name));
        return nullptr;
    }
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    return catalogue ? catalogue->Load<WorldResources>(name) : nullptr;
}

void WorldResources::Register(engine::ResourceCatalogue& catalogue) {
    catalogue.RegisterDataAsset<WorldResources>(kTypeName);
}

void WorldResources::Init() {
    // Tested apart from the sprite map, so a table that came back null is tried again on the next
    // Init.
    if (!m_tbl_purchase_items) m_tbl_purchase_items = LoadTable_PurchaseItems();
    if (m_dic_sprites) return;
    m_dic_sprites.emplace();
    // The map already exists here, so a set without a sticker list still counts as initialised and
    // its lookups simply find nothing.
    if (!m_res.m_sprits) return;
    for (const auto& sprite : *m_res.m_sprits) {
        if (!sprite) continue;
        // The name is the sticker's identity in records and unlocks; with a repeated name the
        // first one stays, so what a record names does not change with later additions.
        auto [it, added] = m_dic_sprites->emplace(sprite->name(), sprite);
        // The same sprite object listed twice passes silently; the warning is for two different
        // sprites that share a name.
        if (!added && it->second != sprite) {
            engine::LogWarning(fmt::format("WorldResources {}: sprite name {} is used twice",
                                           name(), sprite->name()));
        }
    }
}

// Drops just what Init built. The authored fields stay, so a later Init can rebuild both lookups
// from them.
void WorldResources::Clear() {
    m_dic_sprites.reset();
    m_tbl_purchase_items.reset();
}

std::shared_ptr<engine::Sprite> WorldResources::LoadSprite(const std::string& id) const {
    if (!m_dic_sprites) return nullptr;
    auto it = m_dic_sprites->find(id);
    return it == m_dic_sprites->end() ? nullptr : it->second;
}

const WorldResourceBase::Sprites* WorldResources::GetSprites() const {
    return m_res.m_sprits ? &*m_res.m_sprits : nullptr;
}

std::shared_ptr<engine::Sprite> WorldResources::GetThumbnails(const std::string& spr_name) const {
    if (!m_res.m_thumbnails) return nullptr;
    for (const auto& thumb : *m_res.m_thumbnails) {
        if (thumb && thumb->name() == spr_name) return thumb;
    }
    return nullptr;
}

std::unique_ptr<TablePurchaseItems> WorldResources::LoadTable_PurchaseItems() const {
    return TablePurchaseItems::LoadFromText(m_txt_purchase_items.get());
}

const std::map<std::string, TablePurchaseItems>* WorldResources::PurchaseRows() const {
    return m_tbl_purchase_items ? m_tbl_purchase_items->Instance() : nullptr;
}

std::int32_t WorldResources::SpriteNameToVideoType(const std::string& spr_name,
                                                   std::int32_t count) const {
    if (spr_name.empty()) return 0;
    const auto* table = PurchaseRows();
    if (!table || table->empty()) return 0;
    // A sticker's own row decides alone: with video_type 2 there the answer is 2 at any menu
    // position, and that row's count_free is not consulted.
    if (auto own = table->find(spr_name); own != table->end()) return own->second.video_type;
    auto setting = table->find(kSettingRow);
    if (setting == table->end()) return 0;
    const TablePurchaseItems& row = setting->second;
    // Without a row of its own, a sticker follows the "setting" row: free at the positions its
    // count_free covers, otherwise locked with that row's video_type. If that row is missing too,
    // the sticker is free.
    return TablePurchaseItems::IsFreePosition(row.count_free, count) ? 0 : row.video_type;
}
