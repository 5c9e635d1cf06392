/*
 * Works out a trigger box's world-space bounds and enrols the collider with the contact pass,
 * which asks for those bounds again on each step while the collider is active.
 */
#include "platform/physics2d/trigger_collider_2d.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/physics2d/trigger_contacts_2d.h"

namespace engine {

Bounds2D TriggerCollider2D::worldBounds() const {
    const Mat4& m = transform()->localToWorldMatrix();
    const Vec2 half = size * 0.5f;
    const Vec3 corners[4] = {{offset.x - half.x, offset.y - half.y},
                             {offset.x + half.x, offset.y - half.y},
                             {offset.x + half.x, offset.y + half.y},
                             {offset.x - half.x, offset.y + half.y}};
    Bounds2D b;
    for (int i = 0; i < 4; ++i) {
        Vec3 p = m.MultiplyPoint(corners[i]);
        // The first corner seeds both ends, so the box covers the corners alone and not the origin
        // too. A 2 by 2 box turned 45 degrees comes out about 2.83 wide.
        if (i == 0) {
            b.min = b.max = p.xy();
            continue;
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void TriggerCollider2D::OnEnable() {
    // Once per collider: the pass keeps it until it is destroyed and skips it while inactive.
    if (contactId_ != 0) return;
    // Without a current pass the id stays 0, and the next enable tries again.
    if (TriggerContacts2D* contacts = TriggerContacts2D::Current()) {
        contactId_ = contacts->Register(this);
    }
}

}  // namespace engine
