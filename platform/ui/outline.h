#pragma once
// Draws its object's graphic four more times, offset diagonally in the effect colour, under
// the graphic itself: a soft outline for text and images.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/color.h"

namespace ui {

class Outline : public engine::Component {
public:
    // Configured fields.
    engine::Color effectColor{0, 0, 0, 0.5f};
    engine::Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    // The four offsets the copies are drawn at.
    void GetOffsets(engine::Vec2 out[4]) const;
};

}  // namespace ui
