#include "world/objects/world_object.h"

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"

void WorldObject::InitObject(const std::shared_ptr<engine::Sprite>& spr) {
    if (!spr) return;
    if (m_object_img) {
        m_object_img->sprite = spr;
        m_object_img->SetNativeSize();
        m_rt_img = ui::RectOf(m_object_img.get());
    }
    const engine::Texture* texture = spr->texture();
    width = texture ? static_cast<float>(texture->width()) : 0;
    height = texture ? static_cast<float>(texture->height()) : 0;
    SetCollsionSize(spr->rect().size());
    HideOutline();
}

void WorldObject::ShowOutline() {
    if (m_object_outline) m_object_outline->SetEnabled(true);
}

void WorldObject::HideOutline() {
    if (m_object_outline) m_object_outline->SetEnabled(false);
}
