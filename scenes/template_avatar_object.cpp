// "prefabs/prefab_AvatarObject": one picture per part slot under the avatar root.
//
// Every part sprite is cut from one shared avatar canvas with its pivot on the canvas's
// anchor point, so parts line up when their pivots stand on one point. That point is the body
// picture's child pivot: it follows the body sprite's pivot, and every picture drawn in front
// of the body lives under it. Pictures drawn behind the body cannot be its children (children
// draw after their parent), so they copy the world position of an anchor under the child
// pivot instead, and are re-placed whenever the body changes.
//
// Every anchor stands on the body's child pivot, the canvas anchor itself: the parts carry their
// offsets in their own sprites, so the followers only need to know where that point went.
//
// Drawing order, back to front (tree order):
//   layer_back      Accessory_Wing, Accessory_Tail, Accessory_BackPacks, Bodyset_Back,
//                   takeoff_back [Coat_Back, Skirt_Back], Hair_Back, Ear
//   Body            the body, then body_mask [BodyPattern], then its child pivot body_pivot:
//     anchors       anchor_back, anchor_body, anchor_head, anchor_face (no pictures)
//     clothes       takeoff_clothes [Tights, Socks, Shoes, Pants, Skirt, Shirt, Top, Coat],
//                   BodySet, Bag, Attach_Body, Glove, Accessory_Necklace
//     head          Head with head_mask [HeadPattern]
//     face          Face_Forehead, EyeBack, Eye, Eyebrow, Nose, Mouth, Face_Beard,
//                   Face_Noesering, Face_Earring
//     hair          Hair, Hair_Front
//     accessories   Accessory_Hair, Accessory_Cap, Handbag
//   layer_front     Accessory_Glass, Accessory_Mask (over the front hair)
// Tops are vests worn over the shirt. The attach body is the hands of bodies whose hands lie
// over the hips, so it comes after every garment and a bag, and gloves go over it.
// Patterns are clipped to their part by soft masks that the body and the head shape after
// their sprites. Those sprites are cut centred on the canvas anchor, so a mask centred on its
// part's picture covers the sprite, and the pattern at the mask's centre stands on the anchor.
// A body set hides takeoff_clothes and takeoff_back; gloves, bags and accessories stay on.
#include "scenes/template_avatar_object.h"

#include <initializer_list>
#include <string>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/soft_mask.h"

namespace scenes {

namespace {

using eParts = Defines::eParts;

// A zero-sized rect centred on its parent: groups and anchors are points, not areas.
engine::SceneObject* CreatePoint(const char* name, engine::SceneObject* parent) {
    engine::SceneObject* o = ui::CreateUIObject(name, parent);
    ui::RectOf(o)->SetSizeDelta({0, 0});
    return o;
}

UISpritePivot* CreatePicture(eParts parts, engine::SceneObject* parent,
                             engine::SceneObject* anchor = nullptr) {
    engine::SceneObject* o = ui::CreateUIObject(std::string(Defines::ToString(parts)), parent);
    ui::RectOf(o)->SetSizeDelta({0, 0});
    auto* img = o->AddComponent<ui::Image>();
    img->raycastTarget = false;
    img->SetEnabled(false);  // nothing to show until the avatar is built
    auto* pivot = o->AddComponent<UISpritePivot>();
    pivot->parts = parts;
    if (anchor) pivot->m_parent_pivot = ui::RectOf(anchor);
    return pivot;
}

void CreatePictures(std::initializer_list<eParts> parts, engine::SceneObject* parent) {
    for (eParts p : parts) CreatePicture(p, parent);
}

// A mask centred on `owner`'s picture that the owner shapes after its sprite; the pictures
// placed in it are clipped to that sprite.
engine::SceneObject* CreateMask(const char* name, UISpritePivot* owner) {
    engine::SceneObject* o = CreatePoint(name, owner->sceneObject());
    auto* mask = o->AddComponent<ui::SoftMask>();
    mask->isMaskingEnabled = false;  // until the owner shows a sprite
    owner->m_softMask = mask;
    return o;
}

}  // namespace

engine::SceneObject* BuildAvatarObjectTemplate(engine::SceneObject* parent) {
    engine::SceneObject* avatar = CreatePoint("prefab_AvatarObject", parent);
    auto* component = avatar->AddComponent<AvatarObject>();
    engine::SceneObject* root = CreatePoint("avatar_root", avatar);
    component->m_root = ui::RectOf(root);

    engine::SceneObject* back = CreatePoint("layer_back", root);

    // The body: its own pivot stays centred, so the body sits in the middle of the avatar
    // whatever its shape; the child pivot marks where its sprite's pivot fell.
    UISpritePivot* body = CreatePicture(eParts::Body, root);
    CreatePicture(eParts::BodyPattern, CreateMask("body_mask", body));
    engine::SceneObject* bodyPivot = CreatePoint("body_pivot", body->sceneObject());
    ui::RectOf(bodyPivot)->SetAnchors({0, 0}, {0, 0});
    body->m_child_pivot = ui::RectOf(bodyPivot);

    engine::SceneObject* anchorBack = CreatePoint("anchor_back", bodyPivot);
    engine::SceneObject* anchorBody = CreatePoint("anchor_body", bodyPivot);
    engine::SceneObject* anchorHead = CreatePoint("anchor_head", bodyPivot);
    engine::SceneObject* anchorFace = CreatePoint("anchor_face", bodyPivot);

    CreatePicture(eParts::Accessory_Wing, back, anchorBack);
    CreatePicture(eParts::Accessory_Tail, back, anchorBack);
    CreatePicture(eParts::Accessory_BackPacks, back, anchorBack);
    CreatePicture(eParts::Bodyset_Back, back, anchorBody);
    engine::SceneObject* takeoffBack = CreatePoint("takeoff_back", back);
    CreatePicture(eParts::Coat_Back, takeoffBack, anchorBody);
    CreatePicture(eParts::Skirt_Back, takeoffBack, anchorBody);
    CreatePicture(eParts::Hair_Back, back, anchorHead);
    CreatePicture(eParts::Ear, back, anchorHead);

    engine::SceneObject* takeoffClothes = CreatePoint("takeoff_clothes", bodyPivot);
    CreatePictures({eParts::Tights, eParts::Socks, eParts::Shoes, eParts::Pants, eParts::Skirt,
                    eParts::Shirt, eParts::Top, eParts::Coat},
                   takeoffClothes);
    CreatePictures({eParts::BodySet, eParts::Bag, eParts::Attach_Body, eParts::Glove,
                    eParts::Accessory_Necklace},
                   bodyPivot);
    UISpritePivot* head = CreatePicture(eParts::Head, CreatePoint("head", bodyPivot));
    CreatePicture(eParts::HeadPattern, CreateMask("head_mask", head));
    CreatePictures(
        {eParts::Face_Forehead, eParts::EyeBack, eParts::Eye, eParts::Eyebrow, eParts::Nose,
         eParts::Mouth, eParts::Face_Beard, eParts::Face_Noesering, eParts::Face_Earring},
        CreatePoint("face", bodyPivot));
    CreatePictures({eParts::Hair, eParts::Hair_Front}, CreatePoint("hair", bodyPivot));
    CreatePictures({eParts::Accessory_Hair, eParts::Accessory_Cap, eParts::Handbag},
                   CreatePoint("accessories", bodyPivot));

    engine::SceneObject* front = CreatePoint("layer_front", root);
    CreatePicture(eParts::Accessory_Glass, front, anchorFace);
    CreatePicture(eParts::Accessory_Mask, front, anchorFace);

    component->m_root_takeoffs = {takeoffClothes->transform(), takeoffBack->transform()};
    return avatar;
}

void RegisterAvatarObjectTemplate(engine::App& app) {
    app.templates().Register(kAvatarObjectTemplatePath, BuildAvatarObjectTemplate);
}

}  // namespace scenes
