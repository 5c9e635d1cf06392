#pragma once
// Whether a finger pressing on an object's centre would reach it, as a player would see it:
// the object is active, its centre is on screen and not clipped away, and nothing is drawn
// over that point (a screen-wide fade, a UI element in front, another sprite in the world).
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace app {

struct ActionableCheck {
    engine::SceneObject* object = nullptr;  // the first active match, when there is one
    std::optional<engine::Vec2> point;      // its centre in screen pixels, when actionable
    std::string why;                        // why not ("covered by loading_cover")
    bool ok() const { return point.has_value(); }
};

ActionableCheck CheckActionable(const std::string& path);

// Why a press at `point` would not reach `target` or something inside it ("covered by NAME"),
// or "" when it would.
std::string CoverAt(const engine::SceneObject& target, engine::Vec2 point);

}  // namespace app
