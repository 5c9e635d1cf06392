#pragma once
// The avatar scene's editing session: it reads the request left by the way into the scene (a
// new avatar of a type, or a saved one), loads the matching resource set, builds the avatar,
// applies the player's choices with the rules that keep clothing and body type together, and
// at the end saves the avatar (record, user data, snapshot) or drops the changes and goes back
// to the world.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/data/avatar_object_base.h"
#include "avatar/defines/defines.h"
#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/render/color.h"

namespace engine {
class SceneObject;
}
namespace ui {
class RectTransform;
}

class AvatarObject;
class AvatarResources;

class AvatarManager : public Tavokit::Singleton<AvatarManager> {
public:
    using eParts = Defines::eParts;

    // The request, set before the scene is entered and read when it starts. An empty
    // s_res_name asks for a new avatar of s_type; the session then picks s_aid itself.
    static inline std::string s_res_name;
    static inline std::int32_t s_type = 0;
    static inline std::int64_t s_aid = 0;

    // Configured fields. A configured set is used as it is, instead of the requested one.
    std::shared_ptr<AvatarResources> m_avatar_res;
    engine::Ref<ui::RectTransform> m_root;

    AvatarResources* GetResources() const { return m_avatar_res.get(); }
    // The avatar being edited; null until it is open, or when it could not be.
    AvatarObject* GetAvatarObject() const { return m_avatar_obj.get(); }

    // A new avatar's look in `res`: the basic body, head, mouth, eye and hair in the set's
    // default colours (the mouth in white), nothing else worn. Names the set, no sorting yet.
    static AvatarObjectBase BasicRecord(const AvatarResources& res);

    // The avatar of `obj` built from `record`; null when `obj` carries none.
    static AvatarObject* MakeAvatar(engine::SceneObject* obj, const AvatarResources* res,
                                    const AvatarObjectBase& record);

    // Builds the requested avatar; null when there is no set, no avatar object or no record.
    AvatarObject* OpenAvatarWindow();
    // Saves when asked (and an avatar is open), then goes to the world either way.
    void CloseAvatarWindow(bool bSave);

    // Puts a sprite into a slot, keeping the slot's colour; an empty name takes it off.
    void UpdateParts(eParts parts, const std::string& sprite_name);
    // A menu item was tapped: off when worn, else on behind the snapshot's change effect.
    void ToogleSubItem(bool _selected, const std::string& _spr_name, eParts _parts);
    // Takes every slot of a menu off, in order.
    void ResetSubItem(const std::vector<eParts>& _parts_list);
    void UpdateColor(eParts parts, const engine::Color& color);
    // Back to the basic look: body and head stay, hair, mouth and eye basic in white,
    // everything else off, on screen and in the record alike.
    void ResetAvatar();

    // The attach body that goes with a body type ("body_002" -> "attach_body_002"), or empty
    // when the set has none.
    std::string ConvertToAttachBody(const std::string& spr_name) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Decides which body a choice requires and puts it on.
    void ChangeBody(eParts parts, const std::string& sprite_name);
    // Takes a worn body set off for a body child, restoring the attach body it replaced, and
    // answers the body worn before it; empty when there was nothing to take off.
    std::string ResetBodySet(eParts parts);
    // Changes a slot, its colour kept.
    void ChangeKeepingColor(eParts parts, const std::string& sprite_name);
    std::string ShownSprite(eParts parts) const;
    void UpdateSubMenu();
    std::shared_ptr<AvatarResources> RequestedResources() const;
    AvatarObjectBase NewRecord() const;

    engine::Ref<AvatarObject> m_avatar_object;  // under m_root, found at the creation step
    engine::Ref<AvatarObject> m_avatar_obj;     // the open avatar
    // The look under a body set, put back when a single piece of clothing replaces the set.
    std::string old_body = Defines::BasicBodyName();
    std::string old_attach_body;
};
