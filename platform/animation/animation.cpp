/*
 * Moves enabled clip states through time and lets each clip's sample function pose the scene
 * object. Play and Stop only switch states on and off; time advances in Update, while Sample poses
 * from the current times without moving them. States are found by clip name.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& s : states_) {
        if (s.clip->name == clip->name) {
            // The state keeps its time, speed and enabled flag, so a clip replaced while playing
            // goes on from the same time.
            s.clip = std::move(clip);
            return;
        }
    }
    states_.push_back(AnimationState{std::move(clip)});
}

AnimationState* Animation::operator[](const std::string& name) {
    for (auto& s : states_) {
        if (s.clip->name == name) return &s;
    }
    return nullptr;
}

bool Animation::GetClip(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.clip->name == name; });
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = (*this)[name];
    if (!target) return false;
    // Time and speed stay as they were; a caller that wants another starting point sets them on
    // the state.
    for (auto& s : states_) s.enabled = &s == target;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) s.enabled = false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

std::string Animation::BusyReason() const {
    for (const AnimationState& s : states_) {
        if (s.enabled && s.clip && s.clip->wrapMode == WrapMode::Once)
            return "playing " + s.clip->name;
    }
    return {};
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimationState& s) {
        return s.enabled && s.clip->name == name;
    });
}

void Animation::Sample() {
    for (auto& s : states_) {
        if (s.enabled && s.clip->sample) s.clip->sample(*sceneObject(), std::clamp(s.time, 0.0f, s.length()));
    }
}

void Animation::Update() {
    float dt = Time::deltaTime();
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        float len = s.length();
        // Forward play ends at the clip's length, backward play at 0.
        bool past = s.speed >= 0 ? s.time >= len : s.time <= 0;
        if (past) {
            switch (s.clip->wrapMode) {
                case WrapMode::Loop:
                    // Floor wraps in both directions: with a length of 2, 4.5 becomes 0.5 and -0.5
                    // becomes 1.5. A length of 0 must not reach the division.
                    s.time = len > 0 ? s.time - std::floor(s.time / len) * len : 0;
                    break;
                case WrapMode::ClampForever:
                    s.time = std::clamp(s.time, 0.0f, len);
                    break;
                case WrapMode::Once:
                    // Rests on the end pose, then stops.
                    s.time = std::clamp(s.time, 0.0f, len);
                    if (s.clip->sample) s.clip->sample(*sceneObject(), s.time);
                    s.enabled = false;
                    // The end pose is already sampled, so this goes to the next state and skips
                    // the sample below.
                    continue;
            }
        }
        if (s.clip->sample) s.clip->sample(*sceneObject(), s.time);
    }
}

}  // namespace engine
