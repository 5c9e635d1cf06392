#pragma once
// The fluent handle a tween factory returns. It does not own the tween: once the tween is
// finished or killed, every call is a harmless no-op.
#include <functional>
#include <memory>

#include "platform/tween/tween.h"

namespace engine {

template <class T>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<T> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetDelay(float seconds) {
        if (auto t = tween_.lock()) t->SetDelay(seconds);
        return *this;
    }
    TweenHandle& SetEase(Ease ease) {
        if (auto t = tween_.lock()) t->SetEase(ease);
        return *this;
    }
    TweenHandle& OnComplete(std::function<void()> fn) {
        if (auto t = tween_.lock()) t->SetOnComplete(std::move(fn));
        return *this;
    }
    // Game time (the default) or unscaled time, for tweens that run while the game is paused.
    TweenHandle& SetUpdate(bool ignoreTimeScale) {
        if (auto t = tween_.lock()) t->SetIgnoreTimeScale(ignoreTimeScale);
        return *this;
    }
    // The start value; only for value tweens.
    template <class V>
    TweenHandle& From(V from) {
        if (auto t = tween_.lock()) t->SetFrom(from);
        return *this;
    }

    // Still running (counting its delay included).
    bool IsActive() const {
        auto t = tween_.lock();
        return t && !t->done();
    }
    void Kill(bool complete = false) {
        if (auto t = tween_.lock()) t->Kill(complete);
    }

private:
    std::weak_ptr<T> tween_;
};

}  // namespace engine
