/*
 * Resolves a wallpaper name to a sprite through the given resource set and puts it on the
 * background image.
 */
#include "world/wallpaper/wall_paper_manager.h"

#include "avatar/defines/defines.h"
#include "platform/ui/image.h"
#include "world/data/world_resources.h"

bool WallPaperManager::LoadWallPaperBack(const WorldResources& res, const std::string& spr_name) {
    std::shared_ptr<engine::Sprite> sprite;
    if (spr_name.empty()) {
        sprite = res.GetWallPaperBackSprite();
    } else if (spr_name.find(kWallpaperMark) != std::string::npos) {
        // The mark may stand anywhere in the name: "sky_bg_1" passes just as "bg_1" does.
        sprite = res.LoadSprite(spr_name);
    }
    // A name without the mark gets here with sprite still null.
    if (!sprite || !m_img_bg_simple) return false;
    Defines::SetWallPapertBack(sprite, m_img_bg_simple.get());
    return true;
}
