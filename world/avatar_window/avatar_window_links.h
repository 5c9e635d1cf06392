#pragma once
// The ways out of the town that the avatar window offers, into the avatar scenes. The scene
// routing sits above the world, so the composition root registers them with the app; when
// nobody has, the buttons do nothing, as with any absent collaborator.
#include <cstdint>

#include "platform/core/service.h"

class IWorldAvatarScenes : public engine::Service {
public:
    // To the avatar type selection, to make a new avatar.
    virtual void OnButtonToAvatar() = 0;
    // Into the avatar editor with saved avatar `aid`.
    virtual void WorldToAvatarScene(std::int64_t aid) = 0;
};
