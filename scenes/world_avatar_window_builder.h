#pragma once
// The town's avatar window (the saved avatars, the add button and the two hints) and the
// world-mode guide that asks for a first avatar, built for the world screen to hold; and the
// template of the window's list items.
namespace engine {
class App;
class SceneObject;
}  // namespace engine
class UIWorldAvatarWindow;
class UIWorldSubMenu_AvatarWindow;

namespace scenes {

inline constexpr const char* kAvatarWindowItemTemplatePath = "prefabs/prefab_AvatarWindowItem";

struct WorldAvatarWindowParts {
    engine::SceneObject* root = nullptr;  // the avatar mode's root: shown in that mode only
    UIWorldAvatarWindow* window = nullptr;
    UIWorldSubMenu_AvatarWindow* list = nullptr;
};

// The window fills `parent` (the screen) but for the screen's corner buttons: on a wide screen
// a column at each side and the row along the top stay free, on a tall one the rows along the
// top and the bottom. Its root is named "avatar_window".
WorldAvatarWindowParts BuildWorldAvatarWindow(engine::SceneObject* parent);

// A guide with "btn_avatar_add" under `parent`, centred low on the screen: for the world mode
// while no avatar is saved. Returns its root ("guide_avatar").
engine::SceneObject* BuildAvatarGuide(engine::SceneObject* parent);

// One saved avatar: its card with the snapshot, "btn_edit_avatar" and "btn_remove_avatar".
engine::SceneObject* BuildAvatarWindowItemTemplate(engine::SceneObject* parent);
void RegisterAvatarWindowTemplates(engine::App& app);

}  // namespace scenes
