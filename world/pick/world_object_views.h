#pragma once
// What the town's pixel-exact pick needs of a placed object. The town's object components
// are built on top of the pick, so they present themselves through these two views: the placed
// object shows its picture, and the invisible hit-test image names the object it stands for.
#include "platform/core/math.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

class IWorldObjectPicture {
public:
    virtual ~IWorldObjectPicture() = default;
    // The picture (sticker sprite or avatar snapshot); null when none is set.
    virtual ui::Image* objectImage() const = 0;
    // The picture's rectangle, whose local space the touch is read in.
    virtual ui::RectTransform* pictureRect() const = 0;
    // Pixel width and height of the picture's texture, as stored with the picture.
    virtual engine::Vec2 pictureSize() const = 0;
};

// A component on the hit-test image implements this; the raycast finds it on the hit object.
class IPickingWorldObject {
public:
    virtual ~IPickingWorldObject() = default;
    // The placed object this hit-test image belongs to; null when it has none.
    virtual const IWorldObjectPicture* pickedWorldObject() const = 0;
};
