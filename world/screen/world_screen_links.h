#pragma once
// What the town screen asks of its neighbours without naming them. The root component and the
// screenshot window sit above the world, so they answer through interfaces registered with
// the app; the sticker panel and the object controls are the world's own panels, handed to
// the screen by the scene builder behind the small faces the screen needs. Any of them that
// is missing is skipped, as every absent collaborator is.
#include <memory>
#include <optional>
#include <vector>

#include "avatar/defines/defines.h"
#include "platform/core/service.h"

class WorldObject;

// The towns the game's root is configured with.
struct WorldTownSettings {
    Defines::eWorldMenuType m_start_menu_type = Defines::eWorldMenuType::world_001;
    std::vector<Defines::eWorldMenuType> m_active_menus;
};

// The game's root, as the town screen sees it.
class IWorldRoot : public engine::Service {
public:
    // The root's town settings; nothing when no root component exists.
    virtual std::optional<WorldTownSettings> TownSettings() const = 0;
    // To the avatar type selection; false (nothing done) when no root component exists.
    virtual bool GotoSelectAvatarScene() = 0;
};

// The screenshot window's button in the town (the screenshot manager lives above the world).
class IWorldScreenShotButton : public engine::Service {
public:
    // False when no screenshot manager exists.
    virtual bool HasScreenShotManager() const = 0;
    virtual void SetScreenShotButton(bool active) = 0;
};

// The sticker panel, as the screen and the town menu drive it.
class IWorldStickerPanel {
public:
    virtual ~IWorldStickerPanel() = default;
    // Rebuilds the list of `type` from the loaded town's set, then shows that list.
    virtual void BuildMenus(Defines::eWorldMenuType type) = 0;
    virtual void SetSubMenu(Defines::eWorldMenuType type) = 0;
    virtual void SetEnableSubMenus(bool enable) = 0;
    // Both answer whether the loaded town's list has items; Show opens only when allowed.
    virtual bool ShowSubMenus() = 0;
    virtual bool HideSubMenus() = 0;
};

// The object control panel shown in the select mode.
class IWorldControlPanel {
public:
    virtual ~IWorldControlPanel() = default;
    // Points the controls at `target` (the selected object).
    virtual void SetControls(WorldObject* target) = 0;
};
