// The record's copy and its slot fields by part slot.
#include "avatar/data/avatar_object_base.h"

#include <array>

namespace {

using Field = AvatarObjectBase::Text AvatarObjectBase::*;
using P = Defines::eParts;

// In slot value order, so a slot's field sits at its value.
constexpr std::array<Field, Defines::PartsCount> kSlotFields{{
    &AvatarObjectBase::body,                // Body
    &AvatarObjectBase::bodypattern,         // BodyPattern
    &AvatarObjectBase::head,                // Head
    &AvatarObjectBase::headpattern,         // HeadPattern
    &AvatarObjectBase::eyeback,             // EyeBack
    &AvatarObjectBase::eye,                 // Eye
    &AvatarObjectBase::eyebrow,             // Eyebrow
    &AvatarObjectBase::nose,                // Nose
    &AvatarObjectBase::mouth,               // Mouth
    &AvatarObjectBase::ear,                 // Ear
    &AvatarObjectBase::socks,               // Socks
    &AvatarObjectBase::shoes,               // Shoes
    &AvatarObjectBase::pants,               // Pants
    &AvatarObjectBase::skirt,               // Skirt
    &AvatarObjectBase::shirt,               // Shirt
    &AvatarObjectBase::coat,                // Coat
    &AvatarObjectBase::bag,                 // Bag
    &AvatarObjectBase::bodyset,             // BodySet
    &AvatarObjectBase::hair_front,          // Hair_Front
    &AvatarObjectBase::hair_back,           // Hair_Back
    &AvatarObjectBase::hair,                // Hair
    &AvatarObjectBase::accessory_wing,      // Accessory_Wing
    &AvatarObjectBase::accessory_tail,      // Accessory_Tail
    &AvatarObjectBase::face_forehead,       // Face_Forehead
    &AvatarObjectBase::face_noesering,      // Face_Noesering
    &AvatarObjectBase::face_beard,          // Face_Beard
    &AvatarObjectBase::accessory_cap,       // Accessory_Cap
    &AvatarObjectBase::face_earring,        // Face_Earring
    &AvatarObjectBase::accessory_glass,     // Accessory_Glass
    &AvatarObjectBase::accessory_hair,      // Accessory_Hair
    &AvatarObjectBase::accessory_mask,      // Accessory_Mask
    &AvatarObjectBase::accessory_necklace,  // Accessory_Necklace
    &AvatarObjectBase::accessory_backpack,  // Accessory_BackPacks
    &AvatarObjectBase::glove,               // Glove
    &AvatarObjectBase::skirt_back,          // Skirt_Back
    &AvatarObjectBase::coat_back,           // Coat_Back
    &AvatarObjectBase::bodyset_back,        // Bodyset_Back
    &AvatarObjectBase::attach_body,         // Attach_Body
    &AvatarObjectBase::tights,              // Tights
    &AvatarObjectBase::handbag,             // Handbag
    &AvatarObjectBase::top,                 // Top
}};

bool IsSlot(P parts) {
    auto value = static_cast<std::int32_t>(parts);
    return value >= 0 && value < Defines::PartsCount;
}

}  // namespace

void AvatarObjectBase::toClone(const AvatarObjectBase& copy) {
    // Member-wise: the defaulted assignment cannot forget a field when one is added.
    if (&copy != this) *this = copy;
}

AvatarObjectBase::Text* AvatarObjectBase::Slot(Defines::eParts parts) {
    return IsSlot(parts) ? &(this->*kSlotFields[static_cast<size_t>(parts)]) : nullptr;
}

const AvatarObjectBase::Text* AvatarObjectBase::Slot(Defines::eParts parts) const {
    return IsSlot(parts) ? &(this->*kSlotFields[static_cast<size_t>(parts)]) : nullptr;
}
