// Which advert, if any, unlocks an item of a resource set's menus.
#include "avatar/data/avatar_resources.h"

std::int32_t AvatarResources::SpriteNameToVideoType(const std::string& spr_name,
                                                    std::int32_t count) const {
    Defines::eParts parts = Defines::SpriteNameToParts(spr_name);
    if (parts == Defines::eParts::None) return 0;
    if (!m_tbl_purchase_items) return 0;
    const auto* table = m_tbl_purchase_items->Instance();
    if (!table) return 0;
    // Rows are shared by every body type: body_002_pants_001 is governed by pants_001.
    auto own = table->find(Defines::RemoveToBodyName(spr_name));
    if (own != table->end()) return own->second.video_type;
    auto slot = table->find(std::string(Defines::ToString(parts)));
    if (slot == table->end()) return 0;
    return TablePurchaseItems::IsFreePosition(slot->second.count_free, count)
               ? 0
               : slot->second.video_type;
}
