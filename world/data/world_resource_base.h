#pragma once
// The authored block of a town's resource set: what the sticker menu offers, the menu's
// pictures, the default wallpaper and the scale avatars enter the town with.
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/sprite.h"

class WorldResourceBase {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // Authoring range 0.1 to 1.
    float m_avatar_scale_factor = 1;
    std::shared_ptr<engine::Sprite> m_wallpaper_back;
    // Menu order; the wallpapers are among them (their names contain "bg_").
    std::optional<Sprites> m_sprits;
    // A thumbnail belongs to the sticker of the same name.
    std::optional<Sprites> m_thumbnails;
};
