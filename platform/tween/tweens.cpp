/*
 * Builds value and punch tweens for transforms, steps them each frame and drops the finished ones.
 * A factory wraps the property in a getter and setter, and the list shares ownership of the new
 * tween while the caller gets a handle. Advance and Kill both raise the advancing_ counter around
 * their loops, since a callback run inside may re-enter this service. Sweep erases only when the
 * counter is back at zero, so indices stay valid in every loop on the stack.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/core/app.h"

namespace engine {

// Null when no app is current, so callers outside a running app have to check the result.
Tweens* Tweens::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Tweens>() : nullptr;
}

void Tweens::OnAfterRoutines() {
    const TimeState& time = App::Current().time();
    Advance(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
}

void Tweens::Advance(float dt, float unscaledDt) {
    ++advancing_;
    // Tweens started by a callback wait for the next frame; index loop as the list may grow.
    const size_t count = tweens_.size();
    // The count is taken before the loop, so with 3 tweens a fourth added by a callback sits at
    // index 3 and is not stepped in this pass.
    for (size_t i = 0; i < count; ++i) {
        auto tween = tweens_[i];  // kept alive through its own callback
        tween->Advance(tween->ignoreTimeScale() ? unscaledDt : dt);
    }
    // Must come before Sweep, which does nothing while the counter is above zero.
    --advancing_;
    Sweep();
}

// In a nested call, such as a Kill from a completion callback, this returns at once and the
// outermost call does the erasing. Until then finished tweens stay in the list, which is why the
// queries below test done() themselves.
void Tweens::Sweep() {
    if (advancing_ > 0) return;
    std::erase_if(tweens_, [](const auto& t) { return t->done() || !t->targetAlive(); });
}

namespace {

// Reads and writes of a transform through a Ref, so a destroyed target is never touched.
template <class V, class Get, class Set>
auto Accessors(Transform* t, Get get, Set set) {
    // Both lambdas copy this Ref. Once the transform is gone the getter yields V{} and the setter
    // does nothing.
    Ref<Transform> ref(t);
    return std::pair{std::function<V()>([ref, get] { return ref ? get(*ref) : V{}; }),
                     std::function<void(V)>([ref, set](V v) {
                         if (ref) set(*ref, v);
                     })};
}

}  // namespace

TweenHandle<ValueTween<Vec3>> Tweens::LocalMove(Transform* t, Vec3 to, float duration) {
    auto [get, set] = Accessors<Vec3>(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
    return To<Vec3>(t, get, set, to, duration);
}

TweenHandle<ValueTween<float>> Tweens::LocalMoveX(Transform* t, float to, float duration) {
    auto [get, set] = Accessors<float>(
        t, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            // Position is read afresh on each write and only x is replaced, so y and z may be
            // changed by other code or tweens meanwhile.
            Vec3 p = x.localPosition();
            x.SetLocalPosition({v, p.y, p.z});
        });
    return To<float>(t, get, set, to, duration);
}

TweenHandle<ValueTween<float>> Tweens::Scale(Transform* t, float to, float duration) {
    // Uniform: the x scale leads, all three axes follow it.
    auto [get, set] = Accessors<float>(
        t, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            x.SetLocalScale({v, v, v});
        });
    return To<float>(t, get, set, to, duration);
}

TweenHandle<ValueTween<float>> Tweens::ScaleX(Transform* t, float to, float duration) {
    auto [get, set] = Accessors<float>(
        t, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            // Keeps the current y and z, so ScaleX and ScaleY can run together on one transform
            // without undoing each other.
            Vec3 s = x.localScale();
            x.SetLocalScale({v, s.y, s.z});
        });
    return To<float>(t, get, set, to, duration);
}

TweenHandle<ValueTween<float>> Tweens::ScaleY(Transform* t, float to, float duration) {
    auto [get, set] = Accessors<float>(
        t, [](Transform& x) { return x.localScale().y; },
        [](Transform& x, float v) {
            Vec3 s = x.localScale();
            x.SetLocalScale({s.x, v, s.z});
        });
    return To<float>(t, get, set, to, duration);
}

TweenHandle<PunchTween<Vec3>> Tweens::PunchScale(Transform* t, Vec3 punch, float duration,
                                                 int vibrato, float elasticity) {
    auto [get, set] = Accessors<Vec3>(
        t, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
    return Punch<Vec3>(t, get, set, punch, duration, vibrato, elasticity);
}

// Matches by the target given at creation: tweens made from a Transform are found by that
// Transform's pointer. The count covers only tweens that were still unfinished.
int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    ++advancing_;  // a completing callback may start or kill tweens
    int killed = 0;
    // The size is read again on each turn, so a tween that a completion callback adds for the same
    // target is stopped too.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->done() || !tween->SameTarget(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    --advancing_;
    Sweep();
    return killed;
}

bool Tweens::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return !t->done() && t->targetAlive() && t->SameTarget(target);
    });
}

// Each distinct name is listed once, in list order: two tweens on Card and one on Deck give
// "moving Card, Deck". A target that is neither a scene object nor a component shows as "?", and
// the result is empty when nothing runs.
std::string Tweens::BusyReason() const {
    std::vector<std::string> names;
    for (const auto& t : tweens_) {
        if (t->done() || !t->targetAlive()) continue;
        const Object* target = t->target();
        std::string name = "?";
        if (auto* o = dynamic_cast<const SceneObject*>(target)) name = o->name();
        if (auto* c = dynamic_cast<const Component*>(target)) name = c->name();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (names.empty()) return {};
    std::string why = "moving";
    for (size_t i = 0; i < names.size(); ++i) why += (i ? ", " : " ") + names[i];
    return why;
}

size_t Tweens::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](const auto& t) { return !t->done() && t->targetAlive(); });
}

}  // namespace engine
