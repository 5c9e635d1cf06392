#pragma once
// Clip animation on a scene object: named clips that pose the object over time, played
// forward or backward, one shot or looping.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/busy.h"
#include "platform/core/component.h"

namespace engine {

class SceneObject;

enum class WrapMode { Once = 0, Loop = 1, ClampForever = 2 };

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    // Poses the object at a time in 0..length.
    std::function<void(SceneObject&, float time)> sample;
};

// A clip's playback state.
struct AnimationState {
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    float speed = 1;
    bool enabled = false;  // playing
    const std::string& name() const { return clip->name; }
    float length() const { return clip->length; }
};

class Animation : public Component, public BusyReporter {
public:
    // "playing NAME" while a one-shot clip plays; looping and held clips never settle, so
    // they do not count.
    std::string BusyReason() const override;
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // Null when no clip has that name.
    AnimationState* operator[](const std::string& name);
    const std::vector<AnimationState>& states() const { return states_; }
    std::vector<AnimationState>& states() { return states_; }
    bool GetClip(const std::string& name) const;

    // Plays the named clip alone (others stop); false when there is no such clip.
    bool Play(const std::string& name);
    void Stop();
    // Whether any clip plays.
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Poses the object from every enabled state's current time, now.
    void Sample();

protected:
    void Update() override;

private:
    std::vector<AnimationState> states_;
};

}  // namespace engine
