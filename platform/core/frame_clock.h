#pragma once
// Where a frame's time step comes from.
#include <chrono>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call answers the first frame's step).
    virtual double NextDelta() = 0;
    // Seconds since the clock started, in the clock's own terms.
    virtual double Now() const = 0;
};

// A fixed step per frame: reproducible runs for tests and headless play.
class FixedClock : public FrameClock {
public:
    explicit FixedClock(double step) : step_(step) {}
    double NextDelta() override {
        now_ += step_;
        return step_;
    }
    double Now() const override { return now_; }

private:
    double step_;
    double now_ = 0;
};

// The wall clock.
class RealClock : public FrameClock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}
    double NextDelta() override {
        auto now = std::chrono::steady_clock::now();
        double d = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return d;
    }
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace engine
