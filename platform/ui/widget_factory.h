#pragma once
// Assembles the standard controls out of their parts (backgrounds, labels, tracks, viewports),
// wired the way the toolkit expects. Structure only: the caller passes every sprite and size,
// and styles the labels; the engine names no art, colour, metric or font size. Every control's
// root object carries the given name and a centred rect of the given size; place it afterwards
// through its rect transform.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/build_scope.h"
#include "platform/core/scene_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace engine {
class SceneObject;
}

namespace ui {

class ColorPicker;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

using SpritePtr = std::shared_ptr<engine::Sprite>;

// A label filling its parent. Labels never take a press from the control under them.
Text* CreateLabel(const std::string& name, engine::SceneObject* parent, const std::string& text);

// An image of `size`; sliced when the sprite has a border.
Image* CreateImage(const std::string& name, engine::SceneObject* parent, SpritePtr sprite,
                   engine::Vec2 size);

// A button `T` (the toolkit's, or one derived from it) drawn by `face`, its target graphic.
template <class T>
T* CreateButton(const std::string& name, engine::SceneObject* parent, SpritePtr face,
                engine::Vec2 size) {
    engine::BuildScope scope;  // fields are wired before the control wakes
    Image* image = CreateImage(name, parent, std::move(face), size);
    T* button = image->sceneObject()->template AddComponent<T>();
    button->targetGraphic = image;
    return button;
}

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

// A one-line text entry over `background`: the labels "placeholder" (shown while it is empty)
// and "text", both `textInset` in from the left and right edges.
InputField* CreateInputField(const std::string& name, engine::SceneObject* parent,
                             SpritePtr background, const std::string& placeholder,
                             engine::Vec2 size, float textInset = 0);

// A saturation/value square ("sv_area") of `squareSize` with a hue bar ("hue_area") of
// `hueWidth` to its right, `gap` apart. The square's handle ("sv_handle") shows `squareHandle`
// at `squareHandleSize`; the bar's ("hue_handle") shows `hueHandle`, spanning the bar's width
// plus `hueHandleSize.x`, `hueHandleSize.y` tall. Neither handle takes a press.
struct ColorPickerLayout {
    float squareSize = 0, hueWidth = 0, gap = 0;
    engine::Vec2 squareHandleSize, hueHandleSize;
};
ColorPicker* CreateColorPicker(const std::string& name, engine::SceneObject* parent,
                               SpritePtr squareHandle, SpritePtr hueHandle,
                               const ColorPickerLayout& layout);

}  // namespace ui
