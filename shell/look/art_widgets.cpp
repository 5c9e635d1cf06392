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
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_factory.h"

namespace look {

namespace {

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
    return path.empty() ? nullptr : Tavokit::ResourcesEx::Load<engine::Sprite>(path);
}

void Place(engine::SceneObject* o, engine::Vec2 pos, engine::Vec2 size) {
    ui::RectTransform* rt = ui::RectOf(o);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
}

}  // namespace

void Outlined(ui::Text* text, engine::Color color, float distance) {
    auto* outline = text->sceneObject()->AddComponent<ui::Outline>();
    outline->effectColor = color;
    outline->effectDistance = {distance, -distance};
}

engine::SceneObject* OverlayRoot(const std::string& name, engine::SceneObject* parent,
                                 int sortingOrder) {
    engine::SceneObject* root = ui::CreateUIObject(name, parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceOverlay;
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->screenMatchMode = ui::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<ui::GraphicRaycaster>();
    return root;
}

void StretchToParent(engine::SceneObject* o) {
    ui::RectTransform* rt = ui::RectOf(o);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

ui::Image* Picture(const std::string& name, engine::SceneObject* parent,
                   const std::string& spritePath, engine::Vec2 pos, engine::Vec2 size) {
    ui::Image* image = ui::CreateImage(name, parent, LoadSprite(spritePath), size);
    ui::RectOf(image)->SetAnchoredPosition(pos);
    return image;
}

ui::Image* Blocker(engine::SceneObject* parent, engine::Color color) {
    ui::Image* dim = Picture("blocker", parent, "", {0, 0}, {0, 0});
    StretchToParent(dim->sceneObject());
    dim->color = color;
    dim->raycastTarget = true;
    return dim;
}

ui::Text* Label(const std::string& name, engine::SceneObject* parent, const std::string& text,
                int fontSize, engine::Vec2 pos, engine::Vec2 size, ui::TextAnchor alignment,
                engine::Color color, ui::FontStyle style) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    Place(o, pos, size);
    auto* label = o->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

template <class T>
T* TextButton(const std::string& name, engine::SceneObject* parent, const std::string& spritePath,
              const std::string& label, engine::Vec2 pos, engine::Vec2 size,
              const std::string& icon) {
    engine::BuildScope scope;  // fields are wired before the button wakes
    ui::Image* face = Picture(name, parent, spritePath, pos, size);
    T* button = face->sceneObject()->AddComponent<T>();
    button->targetGraphic = face;
    const float iconSize = size.y * 0.56f;
    const float shift = icon.empty() ? 0 : iconSize * 0.5f + 4;
    // The art's lip takes the bottom of the face: everything sits a little above centre.
    ui::Text* text = Label("label", face->sceneObject(), label, 34, {shift, 4},
                           {size.x - 24 - 2 * shift, size.y}, ui::TextAnchor::MiddleCenter,
                           engine::Color::white);
    Outlined(text, kInk.WithAlpha(0.6f), 2);
    if (!icon.empty()) {
        const float textWidth = std::min(text->preferredWidth(), size.x - 24 - 2 * shift);
        ui::Image* glyph =
            Picture("icon", face->sceneObject(), icon,
                    {shift - textWidth * 0.5f - iconSize * 0.5f - 6, 4}, {iconSize, iconSize});
        glyph->raycastTarget = false;
    }
    return button;
}

template <class T>
T* RoundButton(const std::string& name, engine::SceneObject* parent, const std::string& glyph,
               engine::Vec2 pos, float diameter, engine::Color tint) {
    engine::BuildScope scope;
    ui::Image* base = Picture(name, parent, "ui/btn_round", pos, {diameter, diameter});
    base->color = tint;
    T* button = base->sceneObject()->AddComponent<T>();
    button->targetGraphic = base;
    // The base's face centre lies 3 of its 128 pixels above the sprite's centre.
    ui::Image* icon = Picture("icon", base->sceneObject(), glyph, {0, diameter * 3.0f / 128.0f},
                              {diameter * 0.6f, diameter * 0.6f});
    icon->raycastTarget = false;
    return button;
}

ui::Toggle* Switch(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos) {
    ui::Toggle* toggle = ui::CreateToggle(name, parent, LoadSprite("ui/toggle_off"),
                                          LoadSprite("ui/toggle_on"), {120, 64});
    ui::RectOf(toggle)->SetAnchoredPosition(pos);
    return toggle;
}

template ui::Button* TextButton<ui::Button>(const std::string&, engine::SceneObject*,
                                            const std::string&, const std::string&, engine::Vec2,
                                            engine::Vec2, const std::string&);
template Tavokit::ButtonScroll* TextButton<Tavokit::ButtonScroll>(const std::string&,
                                                                  engine::SceneObject*,
                                                                  const std::string&,
                                                                  const std::string&, engine::Vec2,
                                                                  engine::Vec2, const std::string&);
template ui::Button* RoundButton<ui::Button>(const std::string&, engine::SceneObject*,
                                             const std::string&, engine::Vec2, float,
                                             engine::Color);
template Tavokit::ButtonScroll* RoundButton<Tavokit::ButtonScroll>(const std::string&,
                                                                   engine::SceneObject*,
                                                                   const std::string&, engine::Vec2,
                                                                   float, engine::Color);

}  // namespace look
