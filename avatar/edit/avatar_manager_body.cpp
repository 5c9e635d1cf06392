// Putting a sprite into a slot, and the rules that keep clothing and body type together:
// clothing made for a body type brings that body (and its attach body) along, taking it off
// returns to the basic body, and a single piece of clothing takes a worn body set off again.
#include <string_view>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/edit/avatar_manager.h"

void AvatarManager::UpdateParts(eParts parts, const std::string& sprite_name) {
    if (parts == eParts::None || !m_avatar_obj) return;
    ChangeBody(parts, sprite_name);
    // A body choice was applied by the rules themselves.
    if (parts != eParts::Body) ChangeKeepingColor(parts, sprite_name);
}

void AvatarManager::ChangeKeepingColor(eParts parts, const std::string& sprite_name) {
    UISpritePivot* pivot = m_avatar_obj->GetPivotParts(parts);
    if (!pivot) return;
    // A newly chosen item keeps the colour the player picked for its slot.
    engine::Color color = pivot->GetColor();
    m_avatar_obj->ChangeParts(m_avatar_res.get(), parts, sprite_name);
    UpdateColor(parts, color);
}

std::string AvatarManager::ShownSprite(eParts parts) const {
    UISpritePivot* pivot = m_avatar_obj ? m_avatar_obj->GetPivotParts(parts) : nullptr;
    return pivot ? pivot->SpriteName() : std::string();
}

std::string AvatarManager::ConvertToAttachBody(const std::string& spr_name) const {
    const std::string name = Defines::AttachBodyName(spr_name);
    return m_avatar_res && m_avatar_res->LoadSprite(name) ? name : std::string();
}

std::string AvatarManager::ResetBodySet(eParts parts) {
    if (!Defines::IsBodyChildren(parts) || !m_avatar_obj->IsActiveBodySet()) return {};
    m_avatar_obj->SetActiveBodySet(false);
    ChangeKeepingColor(eParts::Attach_Body, old_attach_body);
    return old_body;
}

void AvatarManager::ChangeBody(eParts parts, const std::string& sprite_name) {
    std::string body;  // the body to switch to; empty: keep it
    if (!sprite_name.empty()) {
        // Remember the look under the first set put on, to give it back when the set goes.
        if (parts == eParts::BodySet && ShownSprite(eParts::BodySet).empty()) {
            old_body = ShownSprite(eParts::Body);
            old_attach_body = ShownSprite(eParts::Attach_Body);
        }
        if (parts != eParts::Body && !Defines::IsBodyChildren(parts)) return;
        body = ResetBodySet(parts);
        std::string type = Defines::SpriteToBodyName(sprite_name);
        if (!type.empty()) {
            body = m_avatar_res && m_avatar_res->LoadSprite(type) ? type : Defines::BasicBodyName();
            // Empties the attach body when that body type has none.
            ChangeKeepingColor(eParts::Attach_Body, ConvertToAttachBody(type));
        }
    } else {
        if (!Defines::IsBodyChildren(parts)) return;
        std::string type = Defines::SpriteToBodyName(ShownSprite(parts));
        if (type.empty()) return;
        if (parts == eParts::BodySet) {
            body = ResetBodySet(eParts::BodySet);
        } else {
            if (!ConvertToAttachBody(type).empty()) ChangeKeepingColor(eParts::Attach_Body, {});
            body = Defines::BasicBodyName();
        }
    }

    // Sets with a Body menu choose the body there only.
    if (parts != eParts::Body && m_avatar_res && m_avatar_res->UsingMainMenu_Body) return;
    if (body.empty()) return;
    if (m_avatar_obj->IsEqualBody(m_avatar_res.get(), eParts::Body, body)) return;
    ChangeKeepingColor(eParts::Body, body);
}
