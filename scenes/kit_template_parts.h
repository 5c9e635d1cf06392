#pragma once
// Building blocks the kit's overlay templates share: a root that is its own on-top canvas,
// stretched fills, 9-slice panels, labels and buttons in the game's colours.
#include <string>

#include "platform/core/app.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scenes {

// The soft dark plum of the art's outlines: text that reads on cream and white.
inline constexpr engine::Color kInkColor{0.231f, 0.180f, 0.310f, 1};
// The dim laid over the game behind a modal overlay.
inline constexpr engine::Color kDimColor{0.12f, 0.09f, 0.20f, 0.55f};

// A full-screen overlay canvas (scaled from 1280x720, halfway between width and height so a
// tall phone gets the same layout a little larger) with its own raycaster, drawn at
// `sortingOrder` over the game's canvases.
engine::SceneObject* CreateOverlayRoot(const std::string& name, engine::SceneObject* parent,
                                       int sortingOrder);

// Fills its parent's rect.
void StretchToParent(engine::SceneObject* o);

// An image of `size` at the parent's centre; 9-sliced when the sprite has a border. A sprite
// that is not packaged leaves a plain image.
ui::Image* CreateImage(const std::string& name, engine::SceneObject* parent,
                       const std::string& spritePath, ui::Vec2 size);

// A full-screen dim that also catches every tap meant for what lies under it.
ui::Image* CreateBlocker(engine::SceneObject* parent, engine::Color color = kDimColor);

ui::Text* CreateLabel(const std::string& name, engine::SceneObject* parent, const std::string& text,
                      int fontSize, ui::TextAnchor alignment, ui::Vec2 size,
                      engine::Color color = kInkColor);

// A 9-slice sprite button with a centred white label, `pos` from the parent's centre.
ui::Button* CreateButton(const std::string& name, engine::SceneObject* parent,
                         const std::string& spritePath, const std::string& label, ui::Vec2 pos,
                         ui::Vec2 size);

}  // namespace scenes
