#pragma once
// Shows the town's wallpaper on the full-screen background image: the town's own one, or a
// wallpaper sticker the player picked (a sticker is a wallpaper when its name has "bg_").
#include <string>

#include "kit/singleton.h"
#include "platform/core/object.h"

namespace ui {
class Image;
}
class WorldResources;

class WallPaperManager : public Tavokit::Singleton<WallPaperManager> {
public:
    static constexpr const char* kWallpaperMark = "bg_";

    // Configured fields.
    engine::Ref<ui::Image> m_img_bg_simple;

    // An empty name shows the set's own wallpaper. False, with the background left as it was,
    // when there is nothing to show: no such wallpaper, or a name that is not a wallpaper's.
    bool LoadWallPaperBack(const WorldResources& res, const std::string& spr_name);
};
