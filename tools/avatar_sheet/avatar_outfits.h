#pragma once
// Outfits for reviewing a resource set: avatar records dressed from what the set holds, by the
// game's own name rules. Every sprite goes into the slot its name maps to; clothing drawn per
// body type brings its body (and that body's attach body, when the set has one); colours go
// only where the set offers a colour picker.
#include <vector>

#include "avatar/data/avatar_object_base.h"
#include "avatar/data/avatar_resources.h"

namespace avatarsheet {

// A record wearing something in every slot the set has sprites for (the body set aside, since
// it takes the ordinary clothes off): the one look that shows whether all parts fit together.
AvatarObjectBase FullyDressed(const AvatarResources& res);
// `count` varied looks: different body types, clothes, accessories and colours, one in body set.
std::vector<AvatarObjectBase> VariedOutfits(const AvatarResources& res, int count);

}  // namespace avatarsheet
