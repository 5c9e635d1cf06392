/*
 * Makes the pieces that overlay templates are put together from. CreateOverlayRoot gives the
 * canvas, and the other builders hang rects, images and text beneath it. CreateImage is the base
 * for both the blocker and the button, which then adjust the rect it made.
 */
#include "scenes/kit_template_parts.h"

#include "kit/resources_ex.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/outline.h"

namespace scenes {

engine::SceneObject* CreateOverlayRoot(const std::string& name, engine::SceneObject* parent,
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
    // With the anchors on opposite corners the size delta counts against the parent's size, so
    // zero means an exact match. It also replaces whatever size the object was created with.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

ui::Image* CreateImage(const std::string& name, engine::SceneObject* parent,
                       const std::string& spritePath, ui::Vec2 size) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    ui::RectOf(o)->SetSizeDelta(size);
    auto* image = o->AddComponent<ui::Image>();
    // An empty path skips the load and leaves the image without a sprite, which is how
    // CreateBlocker gets a flat area to tint. The border test below checks the sprite again
    // because a load can come back with nothing.
    if (!spritePath.empty()) image->sprite = Tavokit::ResourcesEx::Load<engine::Sprite>(spritePath);
    if (image->sprite && image->sprite->border().any()) image->type = ui::ImageType::Sliced;
    return image;
}

ui::Image* CreateBlocker(engine::SceneObject* parent, engine::Color color) {
    // The zero size is a placeholder; the stretch on the next line decides the real extent.
    ui::Image* dim = CreateImage("blocker", parent, "", {0, 0});
    StretchToParent(dim->sceneObject());
    dim->color = color;
    dim->raycastTarget = true;
    return dim;
}

ui::Text* CreateLabel(const std::string& name, engine::SceneObject* parent, const std::string& text,
                      int fontSize, ui::TextAnchor alignment, ui::Vec2 size, engine::Color color) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    ui::RectOf(o)->SetSizeDelta(size);
    auto* label = o->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;  // taps go to the button or blocker behind it
    label->SetText(text);
    return label;
}

ui::Button* CreateButton(const std::string& name, engine::SceneObject* parent,
                         const std::string& spritePath, const std::string& label, ui::Vec2 pos,
                         ui::Vec2 size) {
    // The face is the button's root object as well as its target graphic, so moving its rect by
    // `pos` carries the label along.
    ui::Image* face = CreateImage(name, parent, spritePath, size);
    ui::RectOf(face)->SetAnchoredPosition(pos);
    auto* button = face->sceneObject()->AddComponent<ui::Button>();
    button->targetGraphic = face;
    // The art's lip takes the bottom few pixels: the label sits on the face above it.
    ui::Text* text = CreateLabel("label", face->sceneObject(), label, 34,
                                 ui::TextAnchor::MiddleCenter, size, engine::Color::white);
    text->fontStyle = ui::FontStyle::Bold;
    // The label is as large as the button and centred on it, so this offset raises the text's
    // middle 4 units above the button's.
    ui::RectOf(text)->SetAnchoredPosition({0, 4});
    auto* outline = text->sceneObject()->AddComponent<ui::Outline>();
    outline->effectColor = kInkColor.WithAlpha(0.6f);
    outline->effectDistance = {2, -2};
    return button;
}

}  // namespace scenes
