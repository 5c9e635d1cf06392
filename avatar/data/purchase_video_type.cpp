// Which advert, if any, unlocks an item of a resource set's menus.
#include "avatar/data/avatar_resources.h"

namespace {

// A slot row's free positions: -2 the odd ones, -1 the even ones, n > 0 the first n.
bool IsFreePosition(std::int32_t count_free, std::int32_t count) {
    switch (count_free) {
        case -2:
            return count % 2 == 1;  // the remainder keeps count's sign: -1 is not odd here
        case -1:
            return (count & 1) == 0;
        default:
            return count_free > 0 && count < count_free;
    }
}

}  // namespace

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
    return IsFreePosition(slot->second.count_free, count) ? 0 : slot->second.video_type;
}
