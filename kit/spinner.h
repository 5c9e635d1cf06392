#pragma once
// Turns its object steadily about the view axis: the waiting indicator's sign of life. It
// counts unscaled time, so it keeps turning while the game is paused.
#include "platform/core/scene_object.h"

namespace Tavokit {

class Spinner : public engine::Component {
public:
    float degreesPerSecond = -270;  // negative: clockwise on screen

protected:
    void Update() override;

private:
    float angle_ = 0;
};

}  // namespace Tavokit
