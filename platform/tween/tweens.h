#pragma once
// The tween service: runs every tween once a frame, after the waiting routines, on game time.
//
//   Tweens::Current()->LocalMove(transform, to, 0.3f).SetDelay(0.1f).SetEase(Ease::OutBounce)
//       .OnComplete(fn);
//
// Tweens hold their target by Ref: a tween whose target is destroyed is dropped silently.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/core/busy.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

namespace engine {

class Tweens : public Service, public BusyReporter {
public:
    static Tweens* Current();

    // "moving NAME, NAME" while tweens run (or wait out their delay), naming the objects.
    std::string BusyReason() const override;

    void OnAfterRoutines() override;
    // Moves every tween on by the given game and unscaled steps (the frame calls it).
    void Advance(float dt, float unscaledDt);

    // Local position.
    TweenHandle<ValueTween<Vec3>> LocalMove(Transform* t, Vec3 to, float duration);
    TweenHandle<ValueTween<float>> LocalMoveX(Transform* t, float to, float duration);

    // Anchored position of a rect transform, through any type with anchoredPosition() and
    // SetAnchoredPosition(Vec2), so this folder needs nothing from the UI toolkit.
    template <class Rect>
    TweenHandle<ValueTween<Vec2>> AnchorPos(Rect* rect, Vec2 to, float duration) {
        return To<Vec2>(
            rect, [r = Ref<Rect>(rect)] { return r ? r->anchoredPosition() : Vec2{}; },
            [r = Ref<Rect>(rect)](Vec2 v) {
                if (r) r->SetAnchoredPosition(v);
            },
            to, duration);
    }

    // Local scale: uniform, or one axis.
    TweenHandle<ValueTween<float>> Scale(Transform* t, float to, float duration);
    TweenHandle<ValueTween<float>> ScaleX(Transform* t, float to, float duration);
    TweenHandle<ValueTween<float>> ScaleY(Transform* t, float to, float duration);

    // A shake of the local scale that ends exactly where it began.
    TweenHandle<PunchTween<Vec3>> PunchScale(Transform* t, Vec3 punch, float duration,
                                             int vibrato = 10, float elasticity = 1);

    // Any value of a target, through a getter and a setter; the target gives the tween its
    // lifetime and its identity for Kill.
    template <class V>
    TweenHandle<ValueTween<V>> To(Object* target, std::function<V()> get,
                                  std::function<void(V)> set, V to, float duration) {
        return Adopt(
            std::make_shared<ValueTween<V>>(target, std::move(get), std::move(set), to, duration));
    }
    template <class V>
    TweenHandle<PunchTween<V>> Punch(Object* target, std::function<V()> get,
                                     std::function<void(V)> set, V punch, float duration,
                                     int vibrato = 10, float elasticity = 1) {
        return Adopt(std::make_shared<PunchTween<V>>(target, std::move(get), std::move(set), punch,
                                                     duration, vibrato, elasticity));
    }

    // Stops every tween of the target; without complete, no callback runs. Returns how many.
    int Kill(const Object* target, bool complete = false);
    bool IsTweening(const Object* target) const;
    size_t activeCount() const;

private:
    template <class T>
    TweenHandle<T> Adopt(std::shared_ptr<T> tween) {
        if (!tween->targetAlive()) return {};  // nothing to move: no tween at all
        TweenHandle<T> handle{tween};
        tweens_.push_back(std::move(tween));
        return handle;
    }
    void Sweep();

    std::vector<std::shared_ptr<Tween>> tweens_;
    int advancing_ = 0;  // > 0 while tweens run; removal then waits for the sweep
};

}  // namespace engine
