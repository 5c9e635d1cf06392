#include "app/ui_gallery_parts.h"

#include "platform/core/scene_object.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace app::gallery {

ui::SpritePtr Art(const std::string& path) {
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    return catalogue ? catalogue->Load<engine::Sprite>(path) : nullptr;
}

engine::Color Hex(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
            float(rgb & 0xff) / 255.0f, 1};
}

engine::SceneObject* CreateCard(const std::string& name, engine::SceneObject* sheet,
                                const std::string& title) {
    engine::SceneObject* card = ui::CreateUIObject(name, sheet);
    ui::Image* panel = card->AddComponent<ui::Image>();
    panel->sprite = Art("ui/panel_plain");
    panel->type = ui::ImageType::Sliced;
    // Half the art's pixels: the rim reads as a card edge, not a frame.
    panel->pixelsPerUnitMultiplier = 2;
    panel->raycastTarget = false;

    ui::LabelStyle style;
    style.fontSize = 22;
    style.color = Hex(kInk);
    style.alignment = ui::TextAnchor::UpperLeft;
    ui::Text* heading = ui::CreateLabel("title", card, title, style);
    ui::RectOf(heading)->SetOffsetMin({22, 0});
    ui::RectOf(heading)->SetOffsetMax({-22, -16});

    engine::SceneObject* body = ui::CreateUIObject("body", card);
    ui::RectTransform* rt = ui::RectOf(body);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({12, 12});
    rt->SetOffsetMax({-12, -46});
    return body;
}

ui::Text* CreateCaption(const std::string& name, engine::SceneObject* parent,
                        const std::string& text, int fontSize) {
    ui::LabelStyle style;
    style.fontSize = fontSize;
    style.color = Hex(kInk);
    style.fontStyle = ui::FontStyle::Normal;
    ui::Text* t = ui::CreateLabel(name, parent, text, style);
    ui::RectTransform* rt = ui::RectOf(t);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({300, float(fontSize) * 1.5f});
    return t;
}

void PlaceAt(engine::SceneObject* o, float x, float y) {
    if (ui::RectTransform* rt = ui::RectOf(o)) rt->SetAnchoredPosition({x, y});
}

}  // namespace app::gallery
