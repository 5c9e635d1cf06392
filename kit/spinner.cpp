#include "kit/spinner.h"

#include <cmath>

#include "platform/core/time.h"

namespace Tavokit {

void Spinner::Update() {
    // Kept within a turn so the angle never loses precision on a long wait.
    angle_ = std::fmod(angle_ + degreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    transform()->SetLocalEulerAngles({0, 0, angle_});
}

}  // namespace Tavokit
