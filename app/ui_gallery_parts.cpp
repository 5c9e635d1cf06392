/*
 * Builds the panel, heading and text lines the cards are made of; a card's caller gets the inner
 * body back rather than the panel, so it adds its controls there and leaves the heading alone.
 */
#include "app/ui_gallery_parts.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/art_widgets.h"

namespace app::gallery {

engine::SceneObject* CreateCard(const std::string& name, engine::SceneObject* sheet,
                                const std::string& title) {
    // The sheet's grid sizes and places the card.
    ui::Image* panel = look::Picture(name, sheet, kSkin.sprite.panelPlain, {0, 0}, {0, 0});
    panel->pixelsPerUnitMultiplier = kSkin.metric.plainPanelPixelsPerUnit;
    panel->raycastTarget = false;
    engine::SceneObject* card = panel->sceneObject();

    ui::Text* heading = look::Label("title", card, title, kSkin.text.cardTitle);
    ui::RectOf(heading)->Fill({22, 0, 22, 16});

    engine::SceneObject* body = ui::CreateUIObject("body", card);
    ui::RectOf(body)->Fill({12, 12, 12, 46});
    return body;
}

ui::Text* CreateCaption(const std::string& name, engine::SceneObject* parent,
                        const std::string& text, const look::TextStyle& style, engine::Vec2 pos,
                        float width) {
    // Tall enough for one line: a style of size 20 gets a box 30 units high.
    return look::Label(name, parent, text, style, pos, {width, float(style.fontSize) * 1.5f});
}

}  // namespace app::gallery
