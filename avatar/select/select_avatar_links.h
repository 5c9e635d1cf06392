#pragma once
// What the select screen asks of the root above it, registered with the app by the
// composition root; without it the screen offers every type and start goes nowhere.
#include <cstdint>

#include "platform/core/service.h"

class ISelectAvatarRoute : public engine::Service {
public:
    // The entry's configured avatar type: 0 offers every type, another number only that one.
    virtual std::int32_t ConfiguredType() const = 0;
    // Into the editor with a new avatar of `atype`.
    virtual void GotoAvatarScene(std::int32_t atype) = 0;
};
