#pragma once
// A tintable part picture of an avatar: which slot it shows, which avatar it belongs to, and
// the image that carries its colour.
#include "avatar/defines/defines.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color.h"

namespace ui {
class Image;
}

class AvatarObject;

class ColorObject : public engine::Component {
public:
    // Configured fields.
    Defines::eParts parts = Defines::eParts::None;
    // Found among the parents by Init when not set.
    engine::Ref<AvatarObject> m_parentAvatarObject;
    // The picture's own image when not set.
    engine::Ref<ui::Image> m_img_color;

    // Fills in what was not configured. Safe to run again.
    virtual void Init();

    // The tint; white without an image.
    engine::Color GetColor() const;
    ui::Image* GetImage() const { return m_img_color.get(); }
    // Alpha included.
    void SetColor(const engine::Color& color);

protected:
    void Awake() override { Init(); }
};
