#pragma once
// The share button's side: capture and share in one step, or share a preview window's picture.
// The picture goes to "shared img.png" in the cache folder, overwritten by every share.
#include <functional>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/texture2d.h"

class ShareManager : public engine::Component {
public:
    static constexpr const char* kShareFileName = "shared img.png";

    engine::RoutineHandle coTakeSSAndShare;

    // The share button. Every press counts, even one that finds a share already under way.
    void OnScreenShare();
    // Writes the picture and shares it once it is in its file; `shared` (optional) hears
    // whether the share went out.
    void OnShareTexture(std::shared_ptr<engine::Texture2D> texture,
                        std::function<void(bool shared)> shared = {});
    engine::Routine TakeSSAndShare();
};
