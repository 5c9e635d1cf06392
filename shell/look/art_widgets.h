#pragma once
// The game's widgets as its art draws them: the engine's structure (platform/ui/widget_factory)
// dressed from the skin table (skin.h). A control sits `pos` from its parent's centre at
// `size`; a label fills its parent unless placed. A sprite that is not packaged leaves a plain
// image of the tint, so a missing picture never stops a screen from being built.
#include <string>

#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_factory.h"
#include "shell/look/skin.h"

namespace engine {
class SceneObject;
}

namespace ui {
class Button;
class ColorPicker;
class InputField;
class Slider;
class Toggle;
}  // namespace ui

namespace look {

// A full-screen overlay canvas with its own raycaster, drawn at `sortingOrder` over the game's
// canvases.
engine::SceneObject* OverlayRoot(const std::string& name, engine::SceneObject* parent,
                                 int sortingOrder);

// An image of `size`; sliced when the sprite has a border.
ui::Image* Picture(const std::string& name, engine::SceneObject* parent,
                   const std::string& spritePath, engine::Vec2 pos, engine::Vec2 size);

// A picture filling its parent, in `color`: a backdrop, or with `catchesTaps` a cover that
// takes every tap meant for what lies under it.
ui::Image* Backdrop(const std::string& name, engine::SceneObject* parent, engine::Color color,
                    bool catchesTaps);

// A full-screen dim that also catches every tap meant for what lies under it.
ui::Image* Blocker(engine::SceneObject* parent, engine::Color color = kSkin.color.dim);

// A label in `style`, filling its parent, or at `pos` and `size`.
ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                const TextStyle& style);
ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                const TextStyle& style, engine::Vec2 pos, engine::Vec2 size);

// A sliced sprite button with a label; `T` is the toolkit button or the kit's list button.
// `icon`, when given, sits left of the label.
template <class T>
T* TextButton(const std::string& name, engine::SceneObject* parent, const std::string& spritePath,
              const std::string& label, engine::Vec2 pos, engine::Vec2 size,
              const std::string& icon = "", const TextStyle& style = kSkin.text.buttonLabel);

// A round tinted button with a glyph; `T` as above.
template <class T>
T* RoundButton(const std::string& name, engine::SceneObject* parent, const std::string& glyph,
               engine::Vec2 pos, float diameter, engine::Color tint = engine::Color::white);

// A swatch button of `size`: a tinted chip with its number in the middle (a swatch has no lip).
ui::Button* Swatch(const std::string& name, engine::SceneObject* parent, const std::string& number,
                   engine::Color tint, engine::Vec2 size);

// The art's switch.
ui::Toggle* Switch(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos);

// A bar that shows progress and takes no finger: the frame with the fill ("fill") over it.
ui::Slider* ProgressBar(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos,
                        engine::Vec2 size);

// A slider a finger drags, its knob a little taller than the track.
ui::Slider* Slider(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos,
                   engine::Vec2 size);

// A vertical list on the plain panel, its items on the mist; fill or place it afterwards.
ui::ScrollList ScrollList(const std::string& name, engine::SceneObject* parent);

// A one-line text entry on the plain panel, the placeholder greyed.
ui::InputField* InputField(const std::string& name, engine::SceneObject* parent,
                           const std::string& placeholder, engine::Vec2 pos, engine::Vec2 size);

// A colour picker: the square with its ring and the hue bar with an ink mark.
ui::ColorPicker* ColorPicker(const std::string& name, engine::SceneObject* parent,
                             engine::Vec2 pos);

}  // namespace look
