#pragma once
// The avatar on screen: one UISpritePivot per part slot under m_root, and the working copy of
// the avatar record they show. Every change goes through here, so the record always says what
// the avatar wears and saving is a copy of it. Linked back layers follow their front layers,
// a worn body set hides the ordinary clothes, and the body is never left empty.
#include <string>
#include <vector>

#include "avatar/data/avatar_object_base.h"
#include "avatar/defines/defines.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/render/color.h"

namespace ui {
class RectTransform;
}

class AvatarResources;
class UISpritePivot;

class AvatarObject : public engine::Component {
public:
    using eParts = Defines::eParts;

    // Configured fields.
    engine::Ref<ui::RectTransform> m_root;
    // Hidden while a body set is worn.
    std::vector<engine::Ref<engine::Transform>> m_root_takeoffs;

    // The working record: a copy of the one the avatar was built from, kept in step with
    // every change.
    AvatarObjectBase m_base;

    // Builds the avatar from a copy of the record. `_res` may be null: every slot then shows
    // nothing (the body keeps what it shows).
    void SetupAvatarBone(const AvatarResources* _res, const AvatarObjectBase& _base);
    // Shows a slot value (sprite name, optionally ",R/G/B") and records it.
    void ChangeParts(const AvatarResources* _res, eParts parts, AvatarObjectBase::Text spr_name);
    // Sets the slot's back layer after what its front layer shows; other slots have none.
    void ChangeLinkParts(const AvatarResources* _res, eParts parts);
    // The slot's picture; null (logged) when the avatar has none.
    UISpritePivot* GetPivotParts(eParts parts) const;
    // Tints the slot and records the colour, keeping the sprite name.
    void updateColor(eParts parts, const engine::Color& color);
    // Whether the slot (the body) already shows the body type `body_name`.
    bool IsEqualBody(const AvatarResources* _res, eParts parts, const std::string& body_name) const;
    bool IsActiveBodySet() const;
    void SetActiveBodySet(bool bActive);
    // Clears every shown picture but body and head; the record is left as it is.
    void Build();
    // Puts the pictures that follow anchors of other parts back onto them.
    void UpdateBodyParts();

    // Every picture collected under m_root, hidden ones included.
    std::vector<UISpritePivot*> pivotParts() const;

    // The back layer a front slot keeps in step, or None.
    static eParts LinkedBackParts(eParts front);
    // The back layer's sprite name for a front sprite name.
    static std::string LinkedBackName(eParts front, const std::string& front_name);
    // The pictures UpdateBodyParts re-places, in order.
    static const std::vector<eParts>& FollowerParts();
    // The order SetupAvatarBone fills the slots in.
    static const std::vector<eParts>& SetupOrder();

protected:
    void Awake() override;

private:
    void CollectPivotParts();
    void EnsureCollected() const;

    // Collected at the creation step; filled late if asked for before it (built inactive).
    mutable std::vector<engine::Ref<UISpritePivot>> m_pivot_parts;
    mutable bool collected_ = false;
};
