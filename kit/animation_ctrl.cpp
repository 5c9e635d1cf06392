/*
 * Plays clips by name on the animation component of the same object, which is looked up on first
 * use and then kept. Playing goes through a reset that stops everything and sets the clip's start
 * time and direction; a name the component does not know is logged and not played.
 */
#include "kit/animation_ctrl.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace Tavokit {

engine::Animation* AnimationCtrl::animation() {
    if (!m_animation) m_animation = GetComponent<engine::Animation>();
    return m_animation.get();
}

void AnimationCtrl::ResetAnimationAll() {
    engine::Animation* anim = animation();
    if (!anim) return;
    for (auto& state : anim->states()) {
        state.time = 0;
        state.enabled = false;
    }
    anim->Sample();
    anim->Stop();
}

bool AnimationCtrl::ResetAnimation(const std::string& clipName, bool rewind) {
    engine::Animation* anim = animation();
    if (!anim) return false;
    anim->Sample();
    anim->Stop();
    engine::AnimationState* state = (*anim)[clipName];
    if (!state) {
        engine::LogWarning(fmt::format("Not Define Animation Clip - {}", clipName));
        return false;
    }
    // A rewound clip starts at its end and runs at speed -1: a 2-second clip goes from time 2 down
    // to 0.
    state->time = rewind ? state->length() : 0;
    state->speed = rewind ? -1 : 1;
    state->enabled = false;
    return true;
}

void AnimationCtrl::PlayAnimation(const std::string& clipName, bool rewind) {
    if (ResetAnimation(clipName, rewind)) animation()->Play(clipName);
}

engine::Routine AnimationCtrl::PlayAnimation(std::string from, std::string to) {
    // An unknown `to` leaves everything stopped, so the wait ends at once and `from` starts.
    PlayAnimation(to, false);
    while (animation() && animation()->IsPlaying(to)) co_await engine::NextFrame{};
    PlayAnimation(from, false);
}

bool AnimationCtrl::IsPlaying(const std::string&) {
    engine::Animation* anim = animation();
    return anim && anim->isPlaying();
}

bool AnimationCtrl::IsContains(const std::string& clipName) {
    engine::Animation* anim = animation();
    return anim && anim->GetClip(clipName);
}

}  // namespace Tavokit
