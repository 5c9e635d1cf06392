#pragma once
// A type button's picture: the type's new-avatar look, built by the avatar assembly from the
// type's resource set, scaled and centred to stand inside this object's rect. It fits again
// whenever the rect changes (a turned or resized screen).
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"

class AvatarObject;
class AvatarResources;

class UISelectAvatarPortrait : public engine::Component {
public:
    // Configured fields: the type, the avatar object (a child of this one) and how much of
    // the rect's height the avatar takes.
    std::int32_t m_aid = 1;
    engine::Ref<AvatarObject> m_avatar;
    float m_height_share = 0.9f;

    // Whether the type's set was found and the avatar built.
    bool IsBuilt() const { return built_; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Fit();

    std::shared_ptr<AvatarResources> res_;
    // The set's lookups were built here and are dropped with the screen; a set someone else
    // initialised is left to them.
    bool initialisedHere_ = false;
    bool built_ = false;
    unsigned long long fittedVersion_ = 0;
};
