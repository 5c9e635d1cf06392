#pragma once
// How many avatars are saved, for the visit summary. The root asks the app for it; the
// composition root registers the avatar store's count.
#include "platform/core/service.h"

class IAvatarCount : public engine::Service {
public:
    virtual int CountAvatar() const = 0;
};
