// Reading a town's resource set file. Members left out keep their defaults; a member of the
// wrong kind refuses the set with a line saying which (a half-read town would offer the wrong
// stickers).
#include <fmt/format.h>

#include <algorithm>

#include "avatar/data/asset_fields.h"
#include "platform/core/log.h"
#include "world/data/world_resources.h"

namespace {

constexpr float kMinAvatarScale = 0.1f;
constexpr float kMaxAvatarScale = 1.0f;

}  // namespace

bool WorldResources::Read(const nlohmann::ordered_json& json,
                          engine::ResourceCatalogue& catalogue) {
    using assetfields::Json;
    assetfields::ReadTextAsset(json, "m_txt_purchase_items", catalogue, m_txt_purchase_items);
    assetfields::ReadTextAsset(json, "m_txt_saveData", catalogue, m_txt_saveData);

    m_res = WorldResourceBase();
    const Json* res = assetfields::Member(json, "m_res");
    if (!res) return true;
    if (!res->is_object()) assetfields::WrongKind("m_res", "an object");
    float scale = m_res.m_avatar_scale_factor;
    if (const Json* value = assetfields::Member(*res, "m_avatar_scale_factor")) {
        if (!value->is_number()) assetfields::WrongKind("m_res.m_avatar_scale_factor", "a number");
        scale = value->get<float>();
    }
    // An avatar scaled to nothing (or mirrored by a negative scale) could never be seen or
    // picked again: keep the authoring range.
    const float clamped = std::clamp(scale, kMinAvatarScale, kMaxAvatarScale);
    if (clamped != scale) {
        engine::LogWarning(fmt::format("m_res.m_avatar_scale_factor {} is outside {}..{}, using {}",
                                       scale, kMinAvatarScale, kMaxAvatarScale, clamped));
    }
    m_res.m_avatar_scale_factor = clamped;
    assetfields::ReadSprite(*res, "m_wallpaper_back", "m_res", catalogue, m_res.m_wallpaper_back);
    m_res.m_sprits = assetfields::ReadSprites(*res, "m_sprits", "m_res", catalogue);
    m_res.m_thumbnails = assetfields::ReadSprites(*res, "m_thumbnails", "m_res", catalogue);
    return true;
}
