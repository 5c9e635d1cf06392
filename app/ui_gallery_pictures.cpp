// The cards of things that only show: the image modes, a raw texture, a soft mask and the
// text effects.
#include <string>

#include "app/ui_gallery_parts.h"
#include "kit/resources_ex.h"
#include "platform/core/scene_object.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/soft_mask.h"
#include "shell/look/art_widgets.h"

namespace app::gallery {

namespace {

constexpr engine::Vec2 kCell{140, 70};
// Sample pictures: two of the loading pictures the game shows.
constexpr const char* kSamplePicture = "loading/loading_01";
constexpr const char* kSampleMaskedPicture = "loading/loading_02";

void Caption(engine::SceneObject* body, const std::string& name, const std::string& text, float x,
             float y) {
    look::Label(name, body, text, kSkin.text.fine, {x, y - kCell.y / 2 - 16}, {kCell.x, 26});
}

}  // namespace

void BuildImagesCard(engine::SceneObject* sheet) {
    engine::SceneObject* body = CreateCard("card_images", sheet, "Images");
    const float left = -76, right = 76, top = 58, bottom = -50;

    ui::Image* simple =
        look::Picture("gallery_image_simple", body, kSkin.sprite.appIcon, {left, top}, kCell);
    simple->preserveAspect = true;
    Caption(body, "caption_simple", "simple", left, top);

    ui::Image* sliced =
        look::Picture("gallery_image_sliced", body, kSkin.sprite.panelWindow, {right, top}, kCell);
    sliced->type = ui::ImageType::Sliced;
    sliced->pixelsPerUnitMultiplier = 2;  // 48-pixel rims at 24 units fit a 70-unit height
    Caption(body, "caption_sliced", "sliced", right, top);

    ui::Image* tiled =
        look::Picture("gallery_image_tiled", body, kSkin.icon.star, {left, bottom}, kCell);
    tiled->type = ui::ImageType::Tiled;
    tiled->pixelsPerUnitMultiplier = 2.5f;  // 96-pixel stars tile at 32 units
    Caption(body, "caption_tiled", "tiled", left, bottom);

    engine::SceneObject* raw = ui::CreateUIObject("gallery_raw_image", body);
    ui::RectOf(raw)->Place({right, bottom}, kCell);
    ui::RawImage* rawImage = raw->AddComponent<ui::RawImage>();
    rawImage->raycastTarget = false;
    // Straight from the catalogue: the kit's cache holds this path as the progress bar's sprite.
    if (auto* catalogue = engine::ResourceCatalogue::Current()) {
        rawImage->texture = catalogue->Load<engine::Texture2D>(kSamplePicture);
    }
    rawImage->uvRect = {0.2f, 0.25f, 0.6f, 0.5f};  // a window onto the middle of the picture
    Caption(body, "caption_raw", "raw image", right, bottom);
}

void BuildEffectsCard(engine::SceneObject* sheet) {
    engine::SceneObject* body = CreateCard("card_effects", sheet, "Masks and text");

    engine::SceneObject* mask = ui::CreateUIObject("gallery_soft_mask", body);
    ui::RectOf(mask)->Place({0, 60}, {290, 104});
    mask->AddComponent<ui::SoftMask>()->sprite =
        Tavokit::ResourcesEx::Load<engine::Sprite>(kSkin.sprite.panelPlain);
    // Larger than the mask, so the clipped edges show.
    ui::Image* picture =
        look::Picture("gallery_masked_picture", mask, kSampleMaskedPicture, {0, 0}, {384, 216});
    picture->raycastTarget = false;

    CreateCaption("gallery_outlined", body, "Outlined label", kSkin.text.showcase, {0, -20});
    CreateCaption("gallery_rich", body,
                  "<b>bold</b>, <color=#ff7b7b>colour</color> and <size=30>size</size>",
                  kSkin.text.caption, {0, -76});
}

}  // namespace app::gallery
