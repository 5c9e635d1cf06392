#pragma once
// The avatar window of the town: the list of saved avatars (ui_world_sub_menu_avatar_window.h)
// and two hints for a new player, one asking to make an avatar while there is none, one asking
// to place the first avatar. The placing hint is offered once per device.
#include <cstdint>

#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class UIWorldAvatarWindow : public Tavokit::Singleton<UIWorldAvatarWindow> {
public:
    static constexpr const char* kUsingGuideSpawnKey = "UsingGuideSpawn";

    // Configured fields.
    engine::Ref<engine::Transform> m_avatar_window_guide_add;
    engine::Ref<engine::Transform> m_avatar_window_guide_spawn;

    // Whether the placing hint may show during this showing of the window.
    bool UsingGuideSpawn = true;
    // Saved avatars when the hints were last set; the hints change only when it changes.
    std::int32_t old_count = -1;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
};
