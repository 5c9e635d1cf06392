#pragma once
// One part picture of an avatar: shows one sprite at its native size and places it by the
// sprite's own pivot, so parts cut from one shared avatar canvas line up when they stand at
// one point. It can carry a child anchor that follows the sprite's pivot (pictures under it
// move with the part), copy the position of an anchor elsewhere (for pictures drawn at
// another depth than the part they belong to), and shape a soft mask after its sprite.
#include <memory>
#include <string>

#include "avatar/assembly/color_object.h"
#include "platform/core/object.h"

namespace engine {
class Sprite;
}

namespace ui {
class Image;
class RectTransform;
class SoftMask;
}  // namespace ui

class UISpritePivot : public ColorObject {
public:
    // Configured fields.
    engine::Ref<ui::RectTransform> m_child_pivot;
    engine::Ref<ui::RectTransform> m_parent_pivot;
    engine::Ref<ui::SoftMask> m_softMask;

    // Own image, own rect and owner when not configured; the image takes no touches.
    void Init() override;

    // The shown sprite's name; empty when none.
    std::string SpriteName() const;
    // Shows the sprite (none: shows nothing) with its pivot on the picture's position.
    void SetSpritePivot(const std::shared_ptr<engine::Sprite>& spr);
    // Switches the mask off and, with bClearImage, hides the sprite. Pivot and size stay.
    void ClearPivotImage(bool bClearImage);
    // Onto the parent anchor's world position, when there is one.
    void UpdateParentPivot();

    ui::Image* image() const { return m_img.get(); }
    ui::RectTransform* rtPivotMain() const { return m_rtPivotMain.get(); }

private:
    void SetSpriteMask(const std::shared_ptr<engine::Sprite>& spr);

    engine::Ref<ui::Image> m_img;
    engine::Ref<ui::RectTransform> m_rtPivotMain;
};
