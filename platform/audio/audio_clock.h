#pragma once
// The clock silent sounds are timed on: the current app's unscaled time, so a sound lasts as
// long as it would on a device (which does not slow down with the time scale), and headless
// runs, on their fixed clock, repeat exactly.
namespace engine {

double AudioClockNow();

}  // namespace engine
