#pragma once
// Lays the gallery's cards out in a grid that fills the sheet: three columns on a wide
// screen, two on a tall one, cells sized to the space. Rechecked each frame, so a resized
// window re-flows.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace app::gallery {

class SheetLayout : public engine::Component {
public:
    // Configured fields.
    int cardCount = 6;
    float padding = 16;
    float spacing = 16;

protected:
    void Update() override;

private:
    engine::Vec2 laidOutFor_{-1, -1};
};

}  // namespace app::gallery
