#pragma once
// Shrinks a panel (never grows it) so it stays inside its parent with a margin. Screens keep
// their own canvas scaling; a popup must still fit a narrow phone held upright.
#include "platform/core/component.h"

class FitInsideParent : public engine::Component {
public:
    float margin = 24;

    // The scale that fits `size` inside `room` less the margin on every side; at most 1.
    static float FitScale(float sizeX, float sizeY, float roomX, float roomY, float margin);

protected:
    void OnEnable() override { Refit(); }
    void LateUpdate() override { Refit(); }

private:
    void Refit();
};
