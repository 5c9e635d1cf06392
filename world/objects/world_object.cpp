/*
 * Fits a placed object to a new sprite: image, stored size and trigger area follow the sprite's
 * rectangle, and the outline starts hidden.
 */
#include "world/objects/world_object.h"

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"

void WorldObject::InitObject(const std::shared_ptr<engine::Sprite>& spr) {
    // A null sprite leaves the previous picture, sizes and outline untouched.
    if (!spr) return;
    if (m_object_img) {
        m_object_img->sprite = spr;
        m_object_img->SetNativeSize();
        m_rt_img = ui::RectOf(m_object_img.get());
    }
    // The sprite's own pixels: its texture may be an atlas page shared with other pictures.
    width = spr->texture() ? spr->rect().width : 0;
    // Without a texture the stored size is 0 by 0.
    height = spr->texture() ? spr->rect().height : 0;
    SetCollsionSize(spr->rect().size());
    HideOutline();
}

void WorldObject::ShowOutline() {
    if (m_object_outline) m_object_outline->SetEnabled(true);
}

void WorldObject::HideOutline() {
    if (m_object_outline) m_object_outline->SetEnabled(false);
}
