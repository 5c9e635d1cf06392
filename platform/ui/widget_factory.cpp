/*
 * Builds each control as a small tree of scene objects and returns a pointer to the component a
 * caller goes on to set up. Sized makes a root of a given size, AddImage puts a picture on an
 * object, and the builders join these with child rects that follow the root. Builders with several
 * linked parts open a BuildScope before the first object, so references can be assigned after
 * AddComponent. Nothing is kept here between calls; the pointers lead into the tree under
 * `parent`.
 */
#include "platform/ui/widget_factory.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace ui {

namespace {

// The size is written as a size delta, so it is the real size only while the rect's anchors
// coincide. Stretching the anchors later turns it into an addition to the parent's size.
engine::SceneObject* Sized(const std::string& name, engine::SceneObject* parent,
                           engine::Vec2 size) {
    engine::SceneObject* o = CreateUIObject(name, parent);
    RectOf(o)->SetSizeDelta(size);
    return o;
}

Image* AddImage(engine::SceneObject* o, SpritePtr sprite) {
    Image* img = o->AddComponent<Image>();
    // The border is read before the sprite is moved into the image on the next line; after the
    // move `sprite` would be null and every image would come out Simple. A null sprite is accepted
    // and also gives Simple.
    img->type = sprite && sprite->border().any() ? ImageType::Sliced : ImageType::Simple;
    img->sprite = std::move(sprite);
    return img;
}

}  // namespace

Text* CreateLabel(const std::string& name, engine::SceneObject* parent, const std::string& text) {
    engine::SceneObject* o = CreateUIObject(name, parent);
    // A caller that wants margins calls Fill again with insets, as CreateInputField does.
    RectOf(o)->Fill();
    Text* t = o->AddComponent<Text>();
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

Image* CreateImage(const std::string& name, engine::SceneObject* parent, SpritePtr sprite,
                   engine::Vec2 size) {
    return AddImage(Sized(name, parent, size), std::move(sprite));
}

Toggle* CreateToggle(const std::string& name, engine::SceneObject* parent, SpritePtr off,
                     SpritePtr on, engine::Vec2 size) {
    engine::BuildScope scope;  // fields are wired before the controls wake
    engine::SceneObject* o = Sized(name, parent, size);
    AddImage(o, std::move(off));
    Toggle* toggle = o->AddComponent<Toggle>();
    engine::SceneObject* onObject = CreateUIObject("on", o);
    RectOf(onObject)->Fill();
    Image* onImage = AddImage(onObject, std::move(on));
    onImage->raycastTarget = false;
    toggle->graphic = onImage;
    // Disabling the image component hides the picture but leaves the "on" object itself active.
    onImage->SetEnabled(false);
    return toggle;
}

Slider* CreateSlider(const std::string& name, engine::SceneObject* parent,
                     const SliderSprites& sprites, engine::Vec2 size, float handleSize) {
    engine::BuildScope scope;  // fields are wired before the controls wake
    engine::SceneObject* o = Sized(name, parent, size);
    // Half the knob is kept free at each end. With a width of 300 and a knob of 40, both areas run
    // from 20 to 280, so the knob's centre travels 260 and its edges just reach 0 and 300.
    const float half = handleSize / 2;

    engine::SceneObject* track = CreateUIObject("background", o);
    RectOf(track)->Fill();
    AddImage(track, sprites.track);

    // The fill area stops short of the ends by half a knob, as the handle area does, so the
    // fill ends under the knob's centre; the fill reaches back over the left end itself.
    engine::SceneObject* fillArea = CreateUIObject("fill_area", o);
    RectOf(fillArea)->Fill({half, 0, half, 0});
    engine::SceneObject* fill = CreateUIObject("fill", fillArea);
    Image* fillImage = AddImage(fill, sprites.fill);
    fillImage->raycastTarget = false;

    engine::SceneObject* handleArea = CreateUIObject("handle_area", o);
    RectOf(handleArea)->Fill({half, 0, half, 0});
    engine::SceneObject* handle = CreateUIObject("handle", handleArea);
    Image* handleImage = AddImage(handle, sprites.handle);

    Slider* slider = o->AddComponent<Slider>();
    slider->fillRect = RectOf(fill);
    slider->handleRect = RectOf(handle);
    slider->targetGraphic = handleImage;
    // The slider sets the anchors; these sizes are kept relative to them.
    RectOf(fill)->SetAnchors({0, 0}, {0, 1});
    // The left edge goes back over the inset to the slider's own end. In a slider 300 wide with a
    // knob of 40, a right anchor of 0.5 puts the fill from 0 to 150, and 150 is also the knob's
    // centre.
    RectOf(fill)->SetOffsetMin({-half, 0});
    RectOf(fill)->SetOffsetMax({0, 0});
    RectOf(handle)->SetAnchors({0, 0}, {0, 1});
    // The anchors meet in x but stretch in y, so x is the real width while y is the difference
    // from the slider's height. For a knob of 40 on a slider 16 high, y is 24, and 16 + 24 gives a
    // square knob.
    RectOf(handle)->SetSizeDelta({handleSize, handleSize - size.y});
    RectOf(handle)->SetAnchoredPosition({0, 0});
    return slider;
}

ScrollList CreateScrollList(const std::string& name, engine::SceneObject* parent,
                            SpritePtr background, engine::Vec2 size, float padding) {
    engine::BuildScope scope;  // fields are wired before the controls wake
    engine::SceneObject* o = Sized(name, parent, size);
    if (background) AddImage(o, std::move(background));

    engine::SceneObject* viewport = CreateUIObject("viewport", o);
    RectOf(viewport)->Fill(Insets::All(padding));
    // An invisible graphic, so a drag that starts between items still reaches the view.
    Image* catcher = viewport->AddComponent<Image>();
    catcher->color = engine::Color::clear;

    engine::SceneObject* content = CreateUIObject("content", viewport);
    RectTransform* c = RectOf(content);
    // The anchors span the viewport's top edge, so the width follows the viewport and the height
    // comes from the size delta alone. With the pivot on that edge too, added height extends
    // downwards and the top stays put.
    c->SetAnchors({0, 1}, {1, 1});
    c->SetPivot({0.5f, 1});
    c->SetSizeDelta({0, 0});
    c->SetAnchoredPosition({0, 0});
    ContentSizeFitter* fitter = content->AddComponent<ContentSizeFitter>();
    // Only the vertical fit is set, which leaves the width to the anchors. The zero height above
    // is just a starting value.
    fitter->verticalFit = FitMode::PreferredSize;

    ScrollRect* scroll = o->AddComponent<ScrollRect>();
    scroll->content = c;
    scroll->viewport = RectOf(viewport);
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    return {scroll, RectOf(viewport), c};
}

InputField* CreateInputField(const std::string& name, engine::SceneObject* parent,
                             SpritePtr background, const std::string& placeholder,
                             engine::Vec2 size, float textInset) {
    engine::BuildScope scope;  // fields are wired before the controls wake
    engine::SceneObject* o = Sized(name, parent, size);
    AddImage(o, std::move(background));
    InputField* field = o->AddComponent<InputField>();

    Text* shown = CreateLabel("placeholder", o, placeholder);
    RectOf(shown)->Fill({textInset, 0, textInset, 0});
    Text* text = CreateLabel("text", o, "");
    RectOf(text)->Fill({textInset, 0, textInset, 0});
    // A long entry runs on past the rect instead of wrapping to a second line.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;

    field->textComponent = text;
    field->placeholder = shown;
    return field;
}

ColorPicker* CreateColorPicker(const std::string& name, engine::SceneObject* parent,
                               SpritePtr squareHandle, SpritePtr hueHandle,
                               const ColorPickerLayout& layout) {
    engine::BuildScope scope;  // fields are wired before the controls wake
    // The gap is simply the width neither area covers, as they are pinned to opposite sides. A
    // square of 400, a gap of 20 and a bar of 40 make a root 460 wide, with the areas at 0 to 400
    // and 420 to 460.
    engine::SceneObject* o =
        Sized(name, parent, {layout.squareSize + layout.gap + layout.hueWidth, layout.squareSize});

    engine::SceneObject* square = CreateUIObject("sv_area", o);
    RectTransform* sq = RectOf(square);
    sq->SetAnchors({0, 0}, {0, 1});
    sq->SetPivot({0, 0.5f});
    sq->SetSizeDelta({layout.squareSize, 0});
    sq->SetAnchoredPosition({0, 0});
    RawImage* squareImage = square->AddComponent<RawImage>();

    engine::SceneObject* bar = CreateUIObject("hue_area", o);
    RectTransform* hb = RectOf(bar);
    // Mirror of the square: anchors and pivot sit on the right edge, so the bar's width extends
    // leftwards from it, and the zero y delta keeps the full height.
    hb->SetAnchors({1, 0}, {1, 1});
    hb->SetPivot({1, 0.5f});
    hb->SetSizeDelta({layout.hueWidth, 0});
    hb->SetAnchoredPosition({0, 0});
    RawImage* barImage = bar->AddComponent<RawImage>();

    // Handles show where the colour is but never take the press: the areas under them do.
    Image* sh = CreateImage("sv_handle", square, std::move(squareHandle), layout.squareHandleSize);
    sh->raycastTarget = false;
    Image* hh = CreateImage("hue_handle", bar, std::move(hueHandle), layout.hueHandleSize);
    hh->raycastTarget = false;

    ColorPicker* picker = o->AddComponent<ColorPicker>();
    picker->svArea = sq;
    picker->svHandle = RectOf(sh);
    picker->hueArea = hb;
    picker->hueHandle = RectOf(hh);
    picker->svImage = squareImage;
    picker->hueImage = barImage;
    return picker;
}

}  // namespace ui
