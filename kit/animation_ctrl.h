#pragma once
// Drives the clip animation on its own object: resets clips forward or rewound, plays them,
// and plays a one-shot clip followed by a return to the resting clip.
#include <string>

#include "platform/animation/animation.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

namespace Tavokit {

class AnimationCtrl : public engine::Component {
public:
    void ResetAnimationAll();
    bool ResetAnimation(const std::string& clipName, bool rewind);
    void PlayAnimation(const std::string& clipName, bool rewind);
    // A one-shot `to`, then back to `from`.
    engine::Routine PlayAnimation(std::string from, std::string to);
    // Literals would otherwise pick (name, rewind): a pointer converts to bool first.
    engine::Routine PlayAnimation(const char* from, const char* to) {
        return PlayAnimation(std::string(from), std::string(to));
    }
    // Whether anything plays (the name is not looked at).
    bool IsPlaying(const std::string& clipName);
    bool IsContains(const std::string& clipName);

private:
    engine::Animation* animation();
    engine::Ref<engine::Animation> m_animation;
};

}  // namespace Tavokit
