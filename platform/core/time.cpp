/*
 * Reads the current App's TimeState for game code, narrowing its doubles to float only on the way
 * out, so the running totals keep double precision.
 */
#include "platform/core/time.h"

#include "platform/core/app.h"

namespace engine {

static TimeState& Now() { return App::Current().time(); }

float Time::time() { return static_cast<float>(Now().time); }
float Time::deltaTime() { return static_cast<float>(Now().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Now().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Now().fixedDeltaTime); }
float Time::timeScale() { return Now().timeScale; }
// Negative scales are stored as 0: SetTimeScale(-0.5f) gives 0.
void Time::SetTimeScale(float scale) { Now().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return static_cast<int>(Now().frameCount); }

}  // namespace engine
