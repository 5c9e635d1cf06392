#pragma once
// The town screen's sticker panel: a strip along the bottom with one list per town (the
// loaded town's shown), and its two buttons at the strip's right end, where the open button
// sits while the panel is closed and the close button while it is open.
//
// The screen holds what this answers: `subMenus` is the panel it rebuilds and shows for each
// loaded town; it binds `open` (btn_stickers_open, shown while the panel is closed and the
// town has stickers) to opening the panel and `close` (btn_stickers_close, shown while it is
// open) to closing it, and shows and hides the two. Both are built hidden.
namespace engine {
class App;
class SceneObject;
}  // namespace engine
namespace ui {
class Button;
}
class UIWorldSubMenus;

namespace scenes {

inline constexpr const char* kWorldSubItemTemplate = "prefabs/prefab_WorldSubItem";

struct WorldStickerPanel {
    UIWorldSubMenus* subMenus = nullptr;
    ui::Button* open = nullptr;
    ui::Button* close = nullptr;
};

// Builds the panel under `parent` (a rect that spans the screen), hidden. The strip takes the
// whole bottom edge: whatever else the screen shows there (the banner and the object controls
// of the select mode, the recycle area of the move mode) belongs under another mode's root or
// is drawn after the strip.
WorldStickerPanel BuildWorldStickerPanel(engine::SceneObject* parent);

// One item of the panel: its card, picture and the two lock markers.
engine::SceneObject* BuildWorldSubItemTemplate(engine::SceneObject* parent);
void RegisterWorldStickerTemplates(engine::App& app);

}  // namespace scenes
