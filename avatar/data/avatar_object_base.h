#pragma once
// One saved avatar as a flat record: the resource set it was made with, its nickname, its
// display order and, per part slot, the worn sprite with its colour ("hair_001,255/204/0").
// A slot that was never written is missing (null in the stored text); a cleared slot is empty.
#include <cstdint>
#include <optional>
#include <string>

#include "avatar/defines/defines.h"
#include "kit/json_record.h"
#include "platform/render/color.h"

class AvatarObjectBase {
public:
    using Text = std::optional<std::string>;

    // Larger means more recently opened in the editor.
    std::int64_t sorting = 0;
    Text resources;
    Text nick_name;
    Text body;
    Text bodypattern;
    Text head;
    Text headpattern;
    Text eyeback;
    Text eye;
    Text eyebrow;
    Text nose;
    Text mouth;
    Text ear;
    Text socks;
    Text shoes;
    Text pants;
    Text skirt;
    Text shirt;
    Text coat;
    Text bag;
    Text bodyset;
    Text hair_front;
    Text hair_back;
    Text hair;
    Text face_earring;
    Text face_forehead;
    Text face_noesering;
    Text face_beard;
    Text accessory_wing;
    Text accessory_tail;
    Text accessory_hair;
    Text accessory_cap;
    Text accessory_glass;
    Text accessory_necklace;
    Text accessory_mask;
    Text accessory_backpack;
    Text glove;
    Text skirt_back;
    Text coat_back;
    Text bodyset_back;
    Text attach_body;
    Text tights;
    Text handbag;
    Text top;
    // The stored order; it is not the slot order (face and accessory fields differ).
    TAVO_JSON_RECORD(AvatarObjectBase, sorting, resources, nick_name, body, bodypattern, head,
                     headpattern, eyeback, eye, eyebrow, nose, mouth, ear, socks, shoes, pants,
                     skirt, shirt, coat, bag, bodyset, hair_front, hair_back, hair, face_earring,
                     face_forehead, face_noesering, face_beard, accessory_wing, accessory_tail,
                     accessory_hair, accessory_cap, accessory_glass, accessory_necklace,
                     accessory_mask, accessory_backpack, glove, skirt_back, coat_back, bodyset_back,
                     attach_body, tights, handbag, top)

    AvatarObjectBase() = default;
    AvatarObjectBase(const AvatarObjectBase& copy) { toClone(copy); }
    AvatarObjectBase& operator=(const AvatarObjectBase& copy) = default;

    // Copies every field of `copy` into this record, which stays the same object.
    void toClone(const AvatarObjectBase& copy);

    // The field that stores a slot; null for None and values outside the enumeration.
    Text* Slot(Defines::eParts parts);
    const Text* Slot(Defines::eParts parts) const;

    // The sprite name of a slot value: the text before the first comma; empty for a missing
    // or empty value.
    static std::string GetSpriteName(const Text& parts);
    // The colour of a slot value; white when it carries none that can be read.
    static engine::Color ConvertColor(const Text& parts);
    // A slot value of the sprite name (a name or a whole slot value) and the colour, alpha
    // dropped; empty for a missing or empty name.
    static std::string SetColorSpriteName(const Text& _parts_name, const engine::Color& color);
};
