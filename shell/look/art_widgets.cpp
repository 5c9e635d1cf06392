/*
 * Builds the game's widgets by calling the toolkit's factory and then applying sprites, sizes,
 * tints and text styles from kSkin. The usual path is to load a sprite by path, create the
 * control, place or stretch its rect, and colour it. Label and Picture also serve as parts of the
 * larger controls, where button icons are taken out of raycasting so that they don't take the tap
 * themselves. The two button templates are defined here rather than in the header, so the file
 * ends by instantiating them for each supported type.
 */
#include "shell/look/art_widgets.h"

#include <algorithm>
#include <memory>

#include "kit/button_scroll.h"
#include "kit/resources_ex.h"
#include "platform/core/app.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/input_field.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace look {

namespace {

// An empty path means "no sprite" and skips the lookup; the widget is then built with a null
// sprite.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
    return path.empty() ? nullptr : Tavokit::ResourcesEx::Load<engine::Sprite>(path);
}

void Dress(ui::Text* text, const TextStyle& style) {
    text->fontSize = style.fontSize;
    text->fontStyle = style.fontStyle;
    text->alignment = style.alignment;
    text->color = style.color;
    // A clear outline adds no component at all. Each call with a visible one adds another, so a
    // text should be dressed once.
    if (style.outline.a > 0) {
        auto* outline = text->sceneObject()->AddComponent<ui::Outline>();
        outline->effectColor = style.outline;
        // The y is negated because up is positive: a distance of 2 becomes {2, -2}, right and
        // down.
        outline->effectDistance = {style.outlineDistance, -style.outlineDistance};
    }
}

}  // namespace

engine::SceneObject* OverlayRoot(const std::string& name, engine::SceneObject* parent,
                                 int sortingOrder) {
    engine::SceneObject* root = ui::CreateUIObject(name, parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceOverlay;
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kSkin.canvas.referenceResolution;
    scaler->screenMatchMode = ui::ScreenMatchMode::MatchWidthOrHeight;
    // At the skin's 0.5 the screen's width and height weigh equally against the 1280x720 layout.
    scaler->matchWidthOrHeight = kSkin.canvas.matchWidthOrHeight;
    root->AddComponent<ui::GraphicRaycaster>();
    return root;
}

ui::Image* Picture(const std::string& name, engine::SceneObject* parent,
                   const std::string& spritePath, engine::Vec2 pos, engine::Vec2 size) {
    ui::Image* image = ui::CreateImage(name, parent, LoadSprite(spritePath), size);
    ui::RectOf(image)->Place(pos, size);
    return image;
}

ui::Image* Backdrop(const std::string& name, engine::SceneObject* parent, engine::Color color,
                    bool catchesTaps) {
    // The zero size is only a placeholder; Fill then stretches the image over its parent.
    ui::Image* image = ui::CreateImage(name, parent, LoadSprite(kSkin.sprite.white), {0, 0});
    ui::RectOf(image)->Fill();
    image->color = color;
    image->raycastTarget = catchesTaps;
    return image;
}

// Unlike Backdrop, this loads no sprite and leaves raycastTarget as CreateImage set it, so
// catching taps depends on that default.
ui::Image* Blocker(engine::SceneObject* parent, engine::Color color) {
    ui::Image* dim = ui::CreateImage("blocker", parent, nullptr, {0, 0});
    ui::RectOf(dim)->Fill();
    dim->color = color;
    return dim;
}

ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                const TextStyle& style) {
    ui::Text* label = ui::CreateLabel(name, parent, text);
    Dress(label, style);
    return label;
}

ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                const TextStyle& style, engine::Vec2 pos, engine::Vec2 size) {
    ui::Text* label = Label(name, parent, text, style);
    ui::RectOf(label)->Place(pos, size);
    return label;
}

// Centres icon and words as one group by moving the label right and hanging the icon off the left
// end of the words. On a 240x96 button the icon is 53.76 wide, the shift 30.88 and the label box
// 154.24, which ends 12 units short of the right edge. Words 100 wide start at -19.12, and the
// icon, centred at -52, ends 6 units before them. Without an icon the shift is 0 and the box 216
// wide.
template <class T>
T* TextButton(const std::string& name, engine::SceneObject* parent, const std::string& spritePath,
              const std::string& label, engine::Vec2 pos, engine::Vec2 size,
              const std::string& icon, const TextStyle& style) {
    const TextButtonLook& look = kSkin.textButton;
    engine::BuildScope scope;  // fields are wired before the button wakes
    T* button = ui::CreateButton<T>(name, parent, LoadSprite(spritePath), size);
    ui::RectOf(button)->Place(pos, size);
    engine::SceneObject* face = button->sceneObject();
    const float iconSize = size.y * look.iconShare;
    const float shift = icon.empty() ? 0 : iconSize * 0.5f + look.iconSpacing;
    const float textWidth = size.x - 2 * look.sideMargin - 2 * shift;
    ui::Text* text = Label("label", face, label, style, {shift, look.raise}, {textWidth, size.y});
    if (!icon.empty()) {
        // Uses the measured words, not the box, so the icon stays close to a short label. The cap
        // keeps an overlong label from pushing the icon out past the left side.
        const float shown = std::min(text->preferredWidth(), textWidth);
        Picture("icon", face, icon,
                {shift - shown * 0.5f - iconSize * 0.5f - look.iconGap, look.raise},
                {iconSize, iconSize})
            ->raycastTarget = false;
    }
    return button;
}

template <class T>
T* RoundButton(const std::string& name, engine::SceneObject* parent, const std::string& glyph,
               engine::Vec2 pos, float diameter, engine::Color tint) {
    const RoundButtonLook& look = kSkin.roundButton;
    // Opened before CreateButton, as in TextButton, so the tint and glyph are in place before the
    // button wakes.
    engine::BuildScope scope;
    T* button = ui::CreateButton<T>(name, parent, LoadSprite(kSkin.sprite.buttonRound),
                                    {diameter, diameter});
    ui::RectOf(button)->Place(pos, {diameter, diameter});
    // T is a template parameter, so the `template` keyword is required for the `<` to open an
    // argument list. The result is used unchecked: the factory has to put an Image on every
    // button.
    button->template GetComponent<ui::Image>()->color = tint;
    // At a diameter of 110 the glyph is 66 across and sits about 2.6 units above the centre, on
    // the middle of the drawn face.
    const float glyphSize = diameter * look.glyphShare;
    Picture("icon", button->sceneObject(), glyph, {0, diameter * look.faceRaise},
            {glyphSize, glyphSize})
        ->raycastTarget = false;
    return button;
}

// Takes no position and never calls Place, so the caller or a layout has to position it. The
// number's label fills the chip.
ui::Button* Swatch(const std::string& name, engine::SceneObject* parent, const std::string& number,
                   engine::Color tint, engine::Vec2 size) {
    engine::BuildScope scope;
    auto* button =
        ui::CreateButton<ui::Button>(name, parent, LoadSprite(kSkin.sprite.swatch), size);
    button->GetComponent<ui::Image>()->color = tint;
    Label("label", button->sceneObject(), number, kSkin.text.swatchNumber);
    return button;
}

ui::Toggle* Switch(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos) {
    const engine::Vec2 size = kSkin.metric.switchSize;
    ui::Toggle* toggle = ui::CreateToggle(name, parent, LoadSprite(kSkin.sprite.switchOff),
                                          LoadSprite(kSkin.sprite.switchOn), size);
    ui::RectOf(toggle)->Place(pos, size);
    return toggle;
}

// Assembled from a picture and a bare slider instead of CreateSlider, so there is no handle.
// Neither image takes raycasts and the slider is not interactable, so only code moves it.
ui::Slider* ProgressBar(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos,
                        engine::Vec2 size) {
    ui::Image* track = Picture(name, parent, kSkin.sprite.progressFrame, pos, size);
    track->raycastTarget = false;
    auto* slider = track->sceneObject()->AddComponent<ui::Slider>();
    // Keeps the non-interactable state from changing how the bar looks.
    slider->transition = ui::Transition::None;
    slider->SetInteractable(false);
    ui::Image* fill = ui::CreateImage("fill", track->sceneObject(),
                                      LoadSprite(kSkin.sprite.progressFill), {0, 0});
    fill->raycastTarget = false;
    ui::RectOf(fill)->Fill();
    // The slider shows its value through this rect; without it the fill would stay stretched over
    // the whole track.
    slider->fillRect = ui::RectOf(fill);
    return slider;
}

ui::Slider* Slider(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos,
                   engine::Vec2 size) {
    // The last argument is the handle's size, taken from the track's height: a track 40 high gets
    // a 60-unit handle.
    ui::Slider* slider =
        ui::CreateSlider(name, parent,
                         {LoadSprite(kSkin.sprite.sliderTrack), LoadSprite(kSkin.sprite.sliderFill),
                          LoadSprite(kSkin.sprite.sliderHandle)},
                         size, size.y * kSkin.metric.sliderHandleShare);
    ui::RectOf(slider)->Place(pos, size);
    return slider;
}

ui::ScrollList ScrollList(const std::string& name, engine::SceneObject* parent) {
    // Created at zero size, so nothing useful shows until the caller fills or places the list.
    ui::ScrollList list = ui::CreateScrollList(name, parent, LoadSprite(kSkin.sprite.panelPlain),
                                               {0, 0}, kSkin.metric.listPadding);
    if (auto* bg = list.scroll->GetComponent<ui::Image>()) {
        bg->color = kSkin.color.mist;
        bg->pixelsPerUnitMultiplier = kSkin.metric.plainPanelPixelsPerUnit;
    }
    return list;
}

ui::InputField* InputField(const std::string& name, engine::SceneObject* parent,
                           const std::string& placeholder, engine::Vec2 pos, engine::Vec2 size) {
    const TextStyle& style = kSkin.text.body;
    // The text inset follows the field's height: 80 high gives 28 units.
    ui::InputField* field =
        ui::CreateInputField(name, parent, LoadSprite(kSkin.sprite.panelPlain), placeholder, size,
                             size.y * kSkin.metric.fieldTextInsetShare);
    ui::RectOf(field)->Place(pos, size);
    field->GetComponent<ui::Image>()->pixelsPerUnitMultiplier =
        kSkin.metric.plainPanelPixelsPerUnit;
    Dress(field->textComponent.get(), style);
    TextStyle hint = style;
    hint.fontStyle = ui::FontStyle::Normal;
    // Multiplies the style's own alpha instead of replacing it, so the hint stays fainter than
    // typed text even if the body colour becomes translucent.
    hint.color = style.color.WithAlpha(style.color.a * kSkin.metric.placeholderAlpha);
    // The placeholder is held as a more general type; one that is not a Text keeps the look the
    // factory gave it.
    if (auto* shown = dynamic_cast<ui::Text*>(field->placeholder.get())) Dress(shown, hint);
    field->caretColor = style.color;
    return field;
}

ui::ColorPicker* ColorPicker(const std::string& name, engine::SceneObject* parent,
                             engine::Vec2 pos) {
    const Metrics& m = kSkin.metric;
    // The ring scales with the square: 130 at a share of 0.16 gives 20.8 units.
    const float ring = m.pickerSquare * m.pickerRingShare;
    ui::ColorPicker* picker = ui::CreateColorPicker(
        name, parent, LoadSprite(kSkin.sprite.swatchSelected), LoadSprite(kSkin.sprite.white),
        {m.pickerSquare, m.pickerHueWidth, m.pickerGap, {ring, ring}, m.pickerHueMark});
    // The factory works out the overall size from the parts, so that size is handed back to Place
    // and only the position changes.
    ui::RectOf(picker)->Place(pos, ui::RectOf(picker)->sizeDelta());
    picker->hueHandle->GetComponent<ui::Image>()->color = kSkin.color.ink;
    return picker;
}

// Using either template with another button type needs a matching instantiation here, or the
// program will not link.
template ui::Button* TextButton<ui::Button>(const std::string&, engine::SceneObject*,
                                            const std::string&, const std::string&, engine::Vec2,
                                            engine::Vec2, const std::string&, const TextStyle&);
template Tavokit::ButtonScroll* TextButton<Tavokit::ButtonScroll>(
    const std::string&, engine::SceneObject*, const std::string&, const std::string&, engine::Vec2,
    engine::Vec2, const std::string&, const TextStyle&);
template ui::Button* RoundButton<ui::Button>(const std::string&, engine::SceneObject*,
                                             const std::string&, engine::Vec2, float,
                                             engine::Color);
template Tavokit::ButtonScroll* RoundButton<Tavokit::ButtonScroll>(const std::string&,
                                                                   engine::SceneObject*,
                                                                   const std::string&, engine::Vec2,
                                                                   float, engine::Color);

}  // namespace look
