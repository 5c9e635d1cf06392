// The cards of things that only show: the image modes, a raw texture, a soft mask and the
// text effects.
#include <string>

#include "app/ui_gallery_parts.h"
#include "platform/core/scene_object.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/soft_mask.h"

namespace app::gallery {

namespace {

constexpr engine::Vec2 kCell{140, 70};

void Caption(engine::SceneObject* body, const std::string& name, const std::string& text, float x,
             float y) {
    ui::Text* t = CreateCaption(name, body, text, 18);
    ui::RectOf(t)->SetSizeDelta({kCell.x, 26});
    PlaceAt(t->sceneObject(), x, y - kCell.y / 2 - 16);
}

}  // namespace

void BuildImagesCard(engine::SceneObject* sheet) {
    engine::SceneObject* body = CreateCard("card_images", sheet, "Images");
    const float left = -76, right = 76, top = 58, bottom = -50;

    ui::Image* simple = ui::CreateImage("gallery_image_simple", body, Art("ui/app_icon"), kCell);
    simple->preserveAspect = true;
    PlaceAt(simple->sceneObject(), left, top);
    Caption(body, "caption_simple", "simple", left, top);

    ui::Image* sliced =
        ui::CreateImage("gallery_image_sliced", body, Art("ui/panel_window"), kCell);
    sliced->type = ui::ImageType::Sliced;
    sliced->pixelsPerUnitMultiplier = 2;  // 48-pixel rims at 24 units fit a 70-unit height
    PlaceAt(sliced->sceneObject(), right, top);
    Caption(body, "caption_sliced", "sliced", right, top);

    ui::Image* tiled = ui::CreateImage("gallery_image_tiled", body, Art("ui/icon_star"), kCell);
    tiled->type = ui::ImageType::Tiled;
    tiled->pixelsPerUnitMultiplier = 2.5f;  // 96-pixel stars tile at 32 units
    PlaceAt(tiled->sceneObject(), left, bottom);
    Caption(body, "caption_tiled", "tiled", left, bottom);

    engine::SceneObject* raw = ui::CreateUIObject("gallery_raw_image", body);
    ui::RectOf(raw)->SetSizeDelta(kCell);
    PlaceAt(raw, right, bottom);
    ui::RawImage* rawImage = raw->AddComponent<ui::RawImage>();
    rawImage->raycastTarget = false;
    if (auto* catalogue = engine::ResourceCatalogue::Current()) {
        rawImage->texture = catalogue->Load<engine::Texture2D>("loading/loading_01");
    }
    rawImage->uvRect = {0.2f, 0.25f, 0.6f, 0.5f};  // a window onto the middle of the picture
    Caption(body, "caption_raw", "raw image", right, bottom);
}

void BuildEffectsCard(engine::SceneObject* sheet) {
    engine::SceneObject* body = CreateCard("card_effects", sheet, "Masks and text");

    engine::SceneObject* mask = ui::CreateUIObject("gallery_soft_mask", body);
    ui::RectOf(mask)->SetSizeDelta({290, 104});
    PlaceAt(mask, 0, 60);
    mask->AddComponent<ui::SoftMask>()->sprite = Art("ui/panel_plain");
    // Larger than the mask, so the clipped edges show.
    ui::Image* picture =
        ui::CreateImage("gallery_masked_picture", mask, Art("loading/loading_02"), {384, 216});
    picture->raycastTarget = false;

    ui::Text* label = CreateCaption("gallery_outlined", body, "Outlined label", 34);
    label->fontStyle = ui::FontStyle::Bold;
    label->color = Hex(0xffd23f);
    ui::Outline* outline = label->sceneObject()->AddComponent<ui::Outline>();
    outline->effectColor = Hex(kInk);
    outline->effectDistance = {2, -2};
    PlaceAt(label->sceneObject(), 0, -20);

    ui::Text* rich =
        CreateCaption("gallery_rich", body,
                      "<b>bold</b>, <color=#ff7b7b>colour</color> and <size=30>size</size>", 22);
    PlaceAt(rich->sceneObject(), 0, -76);
}

}  // namespace app::gallery
