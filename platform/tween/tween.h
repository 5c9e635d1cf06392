#pragma once
// One running tween. The Tweens service owns it; a TweenHandle configures it.
//
// The start value is read when the delay ends (so tweens queued one after another start where
// the previous one left), unless From gave one: then the target jumps there at once and holds
// it through the delay.
#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace engine {

class Tween {
public:
    Tween(Object* target, float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Object* target() const { return target_.get(); }
    bool SameTarget(const Object* o) const { return target_.raw() == o; }
    bool targetAlive() const { return static_cast<bool>(target_); }

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    bool done() const { return done_; }

    void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // Moves the tween on by dt seconds. Returns false once it is finished, killed or dropped.
    bool Advance(float dt);
    // Stops it; with complete, it first jumps to its end value and runs its callback.
    void Kill(bool complete);

protected:
    // Reads the start value where none was given.
    virtual void Begin() = 0;
    // Sets the target for eased progress e (back curves go a little past 0 and 1).
    virtual void Apply(float e) = 0;
    // Sets the exact end value.
    virtual void ApplyEnd() = 0;

private:
    void Finish();

    Ref<Object> target_;
    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool ignoreTimeScale_ = false;
    std::function<void()> onComplete_;
    float delayLeft_ = -1;  // -1: not yet counted
    float elapsed_ = 0;
    bool begun_ = false;
    bool done_ = false;
};

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// A tween of one value read and written through a getter and a setter.
template <class V>
class ValueTween : public Tween {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    ValueTween(Object* target, Getter get, Setter set, V to, float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // A given start value, applied at once so it holds through the delay.
    void SetFrom(V from) {
        from_ = from;
        if (targetAlive()) set_(from);
    }
    V to() const { return to_; }

protected:
    void Begin() override {
        if (!from_) from_ = get_();
    }
    void Apply(float e) override { set_(Lerp(*from_, to_, e)); }
    void ApplyEnd() override { set_(to_); }

private:
    Getter get_;
    Setter set_;
    V to_;
    std::optional<V> from_;
};

// A shake that swings around the start value and comes back to it exactly: offset
// `punch` scaled by a decaying sine with `vibrato` half swings; swings to the far side are
// scaled by `elasticity` (0: only towards punch, 1: as far either way).
float PunchOffset(float t, int vibrato, float elasticity);

template <class V>
class PunchTween : public Tween {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    PunchTween(Object* target, Getter get, Setter set, V punch, float duration, int vibrato,
               float elasticity)
        : Tween(target, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          punch_(punch),
          vibrato_(vibrato < 1 ? 1 : vibrato),
          elasticity_(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {
        SetEase(Ease::Linear);
    }

protected:
    void Begin() override { start_ = get_(); }
    void Apply(float e) override { set_(start_ + punch_ * PunchOffset(e, vibrato_, elasticity_)); }
    void ApplyEnd() override { set_(start_); }

private:
    Getter get_;
    Setter set_;
    V punch_;
    int vibrato_;
    float elasticity_;
    V start_{};
};

}  // namespace engine
