#include "avatar/assembly/color_object.h"

#include "avatar/assembly/avatar_object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

void ColorObject::Init() {
    if (!m_img_color) m_img_color = GetComponent<ui::Image>();
    if (!m_parentAvatarObject) m_parentAvatarObject = GetComponentInParent<AvatarObject>();
}

engine::Color ColorObject::GetColor() const {
    const ui::Image* img = m_img_color.get();
    return img ? img->color : engine::Color::white;
}

void ColorObject::SetColor(const engine::Color& color) {
    // A picture tinted before its creation step (built under an inactive parent) still finds
    // its image.
    if (!m_img_color) Init();
    if (ui::Image* img = m_img_color.get()) img->color = color;
}
