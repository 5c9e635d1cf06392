#pragma once
// A 2D trigger area: a box in its transform's local space (centred on `offset`, `size` wide
// and high), compared in world space with every other trigger once a frame. The box follows
// the transform's position, rotation and scale; a rotated box counts by its bounding box,
// which is all the loose "is it over there" tests of the game need.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics2d/bounds_2d.h"

namespace engine {

class TriggerCollider2D : public Component {
public:
    // Configured fields, in local units.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    Bounds2D worldBounds() const;
    // Unique for the App's lifetime, so a pair is never mistaken for one of a freed collider.
    std::uint64_t contactId() const { return contactId_; }

protected:
    void OnEnable() override;

private:
    std::uint64_t contactId_ = 0;
};

}  // namespace engine
