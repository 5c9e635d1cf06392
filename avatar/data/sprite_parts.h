#pragma once
// One sprite group of an avatar resource set: the wearable sprites in menu order and their
// menu pictures. Either array may be missing, and entries may be empty.
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/sprite.h"

class SpriteParts {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    std::optional<Sprites> m_sprits;
    // A thumbnail belongs to the sprite whose name its own name contains.
    std::optional<Sprites> m_thumbnails;
};
