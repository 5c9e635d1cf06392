#pragma once
// The pieces the popups are drawn with: the game's panels, labels, buttons and glyphs, in the
// colours of the art. Used by the popup layer builder only.
#include <string>

#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {
class SceneObject;
}

namespace popup_parts {

// The soft dark plum of the art's outlines: text that reads on white.
inline constexpr engine::Color kInk{0.231f, 0.180f, 0.310f, 1};
inline constexpr engine::Color kCoral{1.0f, 0.482f, 0.482f, 1};
inline constexpr engine::Color kSun{1.0f, 0.824f, 0.247f, 1};
inline constexpr engine::Color kSky{0.424f, 0.769f, 1.0f, 1};
inline constexpr engine::Color kCream{1.0f, 0.965f, 0.878f, 1};

// An image of `size` placed `pos` from its parent's centre; sliced when the sprite has a
// border. A sprite that is not packaged leaves a plain image of the tint.
ui::Image* Picture(const std::string& name, engine::SceneObject* parent,
                   const std::string& spritePath, engine::Vec2 pos, engine::Vec2 size);

// A label `pos` from the parent's centre; it never takes a tap from what lies under it.
ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                int fontSize, engine::Vec2 pos, engine::Vec2 size,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter,
                engine::Color color = kInk);

// A popup's panel of `size`, centred, with its title on a ribbon across the top edge.
engine::SceneObject* Panel(const std::string& name, engine::SceneObject* parent,
                           const std::string& title, engine::Vec2 size);

// A sliced sprite button with a white label; `T` is the toolkit button or the kit's list
// button. `icon`, when given, sits left of the label.
template <class T>
T* TextButton(const std::string& name, engine::SceneObject* parent, const std::string& spritePath,
              const std::string& label, engine::Vec2 pos, engine::Vec2 size,
              const std::string& icon = "");

// A round tinted button with a glyph; `T` as above.
template <class T>
T* RoundButton(const std::string& name, engine::SceneObject* parent, const std::string& glyph,
               engine::Vec2 pos, float diameter, engine::Color tint);

// The art's switch, `pos` from the parent's centre.
ui::Toggle* Switch(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos);

}  // namespace popup_parts
