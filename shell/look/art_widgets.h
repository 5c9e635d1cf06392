#pragma once
// The game's widgets as its art draws them, built from packaged sprites by path. Positions are
// from the parent's centre. A sprite that is not packaged leaves a plain image of the tint, so
// a missing picture never stops a screen from being built.
#include <string>

#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {
class SceneObject;
}

namespace look {

// The soft dark plum of the art's outlines: text that reads on cream and white.
inline constexpr engine::Color kInk{0.231f, 0.180f, 0.310f, 1};
inline constexpr engine::Color kCoral{1.0f, 0.482f, 0.482f, 1};
inline constexpr engine::Color kSun{1.0f, 0.824f, 0.247f, 1};
inline constexpr engine::Color kSky{0.424f, 0.769f, 1.0f, 1};
inline constexpr engine::Color kCream{1.0f, 0.965f, 0.878f, 1};
// The one dim laid over the game behind a modal overlay (popups and the message box alike):
// black at 60%, so the game shows through darker with its own colours.
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};

// A full-screen overlay canvas (scaled from 1280x720, halfway between width and height so a
// tall phone gets the same layout a little larger) with its own raycaster, drawn at
// `sortingOrder` over the game's canvases.
engine::SceneObject* OverlayRoot(const std::string& name, engine::SceneObject* parent,
                                 int sortingOrder);

// Fills its parent's rect.
void StretchToParent(engine::SceneObject* o);

// An image of `size`; sliced when the sprite has a border.
ui::Image* Picture(const std::string& name, engine::SceneObject* parent,
                   const std::string& spritePath, engine::Vec2 pos, engine::Vec2 size);

// A full-screen dim that also catches every tap meant for what lies under it.
ui::Image* Blocker(engine::SceneObject* parent, engine::Color color = kDim);

// A label that never takes a tap from what lies under it.
ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                int fontSize, engine::Vec2 pos, engine::Vec2 size,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter, engine::Color color = kInk,
                ui::FontStyle style = ui::FontStyle::Bold);

// Gives `text` the art's outline: `color`, offset `distance` right and down.
void Outlined(ui::Text* text, engine::Color color, float distance);

// A sliced sprite button with a white outlined label; `T` is the toolkit button or the kit's
// list button. `icon`, when given, sits left of the label.
template <class T>
T* TextButton(const std::string& name, engine::SceneObject* parent, const std::string& spritePath,
              const std::string& label, engine::Vec2 pos, engine::Vec2 size,
              const std::string& icon = "");

// A round tinted button with a glyph; `T` as above.
template <class T>
T* RoundButton(const std::string& name, engine::SceneObject* parent, const std::string& glyph,
               engine::Vec2 pos, float diameter, engine::Color tint = engine::Color::white);

// The art's switch.
ui::Toggle* Switch(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos);

}  // namespace look
