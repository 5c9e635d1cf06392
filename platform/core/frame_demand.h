#pragma once
// When an engine part next needs the frame loop to run. A window whose picture holds still
// need not step sixty times a second: the loop asks every part that implements this, and the
// waiting routines, how long it may sleep, and wakes early for any input.
#include <optional>

namespace engine {

class FrameDemand {
public:
    virtual ~FrameDemand() = default;
    // Seconds of wall time until this part needs a frame: 0 for the very next one, none when
    // nothing of it waits on time.
    virtual std::optional<double> SecondsUntilNeeded() const = 0;
};

}  // namespace engine
