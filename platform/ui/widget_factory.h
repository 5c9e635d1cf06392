#pragma once
// Assembles the standard controls out of their parts (backgrounds, labels, tracks, viewports),
// wired the way the toolkit expects. The engine names no art: callers pass the sprites.
// Every control's root object carries the given name and a centred rect of the given size;
// place it afterwards through its rect transform.
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

namespace engine {
class SceneObject;
}

namespace ui {

class Button;
class ColorPicker;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;

using SpritePtr = std::shared_ptr<engine::Sprite>;

struct LabelStyle {
    int fontSize = 24;
    engine::Color color = engine::Color::white;
    FontStyle fontStyle = FontStyle::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    engine::Color outline = engine::Color::clear;  // drawn as an outline effect when not clear
    engine::Vec2 outlineDistance{1.5f, -1.5f};
};

// A label stretched over its parent, inset by `padding` on every side.
Text* CreateLabel(const std::string& name, engine::SceneObject* parent, const std::string& text,
                  const LabelStyle& style = {}, float padding = 0);

// An image of `size`; sliced when the sprite has a border.
Image* CreateImage(const std::string& name, engine::SceneObject* parent, SpritePtr sprite,
                   engine::Vec2 size);

// A button whose background is `background` (sliced when it has a border) with a centred
// label as the child "label".
Button* CreateTextButton(const std::string& name, engine::SceneObject* parent, SpritePtr background,
                         const std::string& label, engine::Vec2 size, const LabelStyle& style = {});

// A round button: a tinted base with a glyph (child "icon") at 0.6 of its size, raised a
// little as the base's face is.
Button* CreateIconButton(const std::string& name, engine::SceneObject* parent, SpritePtr base,
                         SpritePtr glyph, float diameter, engine::Color tint);

// A switch: the "off" picture as background, the "on" picture (child "on") shown while on.
Toggle* CreateToggle(const std::string& name, engine::SceneObject* parent, SpritePtr off,
                     SpritePtr on, engine::Vec2 size);

struct SliderSprites {
    SpritePtr track, fill, handle;
};
// A horizontal slider: track ("background"), fill ("fill_area/fill") that ends under the
// knob's centre, and a knob ("handle_area/handle") of `handleSize` that stays on the track
// at both ends.
Slider* CreateSlider(const std::string& name, engine::SceneObject* parent,
                     const SliderSprites& sprites, engine::Vec2 size, float handleSize);

// A scroll view: the root draws `background` (none when null), the child "viewport" (inset
// by `padding`) clips, and "viewport/content" spans the viewport's width, grows downwards
// with whatever layout group the caller adds to it, and starts at the top.
struct ScrollList {
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
};
ScrollList CreateScrollList(const std::string& name, engine::SceneObject* parent,
                            SpritePtr background, engine::Vec2 size, float padding);

// A one-line text entry over `background`, with a placeholder shown while it is empty.
InputField* CreateInputField(const std::string& name, engine::SceneObject* parent,
                             SpritePtr background, const std::string& placeholder,
                             engine::Vec2 size, const LabelStyle& style);

// A saturation/value square ("sv_area") of `squareSize` with a hue bar ("hue_area") of
// `hueWidth` to its right, `gap` apart. The square's handle shows `squareHandle`, the bar's
// handle `hueHandle` (both tinted white).
ColorPicker* CreateColorPicker(const std::string& name, engine::SceneObject* parent,
                               SpritePtr squareHandle, SpritePtr hueHandle, float squareSize,
                               float hueWidth, float gap);

}  // namespace ui
