#include "platform/tween/tween.h"

#include <cmath>

namespace engine {

Tween::Tween(Object* target, float duration)
    : target_(target), duration_(duration > 0 ? duration : 0) {}

bool Tween::Advance(float dt) {
    if (done_) return false;
    if (!target_) {  // the target went away: drop without a word or a callback
        done_ = true;
        return false;
    }
    if (delayLeft_ < 0) delayLeft_ = delay_;
    if (delayLeft_ > 0) {
        if (dt < delayLeft_) {
            delayLeft_ -= dt;
            return true;
        }
        dt -= delayLeft_;  // what is left of this step moves the tween
        delayLeft_ = 0;
    }
    if (!begun_) {
        Begin();
        begun_ = true;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        Finish();
        return false;
    }
    Apply(Evaluate(ease_, elapsed_ / duration_));
    return true;
}

void Tween::Kill(bool complete) {
    if (done_) return;
    if (complete && target_) {
        if (!begun_) {
            Begin();
            begun_ = true;
        }
        Finish();
        return;
    }
    done_ = true;
}

void Tween::Finish() {
    done_ = true;
    ApplyEnd();
    // Moved out first: the callback may start tweens or kill this one's target.
    auto fn = std::move(onComplete_);
    onComplete_ = nullptr;
    if (fn) fn();
}

float PunchOffset(float t, int vibrato, float elasticity) {
    constexpr float kPi = 3.14159265358979323846f;
    if (t <= 0 || t >= 1) return 0;
    float swing = std::sin(kPi * static_cast<float>(vibrato) * t);
    if (swing < 0) swing *= elasticity;
    return swing * (1 - t);
}

}  // namespace engine
