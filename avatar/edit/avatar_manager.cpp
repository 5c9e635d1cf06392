// The session's course: the set and the avatar when the scene starts, the player's taps, the
// reset, and the save or discard at the end.
#include "avatar/edit/avatar_manager.h"

#include <fmt/format.h>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_session_links.h"
#include "avatar/snap/avatar_snap.h"
#include "kit/camera_fade.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "userdata/i_audio.h"
#include "userdata/save_user_data.h"

void AvatarManager::Awake() {
    Singleton<AvatarManager>::Awake();
    if (m_root) m_avatar_object = m_root->sceneObject()->GetComponentInChildren<AvatarObject>(true);
}

std::shared_ptr<AvatarResources> AvatarManager::RequestedResources() const {
    return AvatarResources::Load(s_res_name.empty() ? AvatarResources::ResourceName(s_type)
                                                    : s_res_name);
}

void AvatarManager::Start() {
    if (!m_avatar_res) {
        m_avatar_res = RequestedResources();
    } else {
        engine::LogWarning(
            fmt::format("[LOG] 아바라 리소스가 지정되어 있습니다 - {0}", m_avatar_res->name()));
    }
    if (m_avatar_res) m_avatar_res->Init();

    m_avatar_obj = OpenAvatarWindow();
    if (!m_avatar_obj) {
        engine::LogError("Failed OpenAvatarWindow");
        return;
    }
    if (auto* view = engine::App::Current().Get<IAvatarEditorView>())
        view->InitScreen(*m_avatar_obj);
    if (iAudio* audio = iAudio::Instance()) audio->PlayMusic("bgm_avatar");
}

void AvatarManager::OnDestroy() {
    if (!m_avatar_res) return;
    // The set outlives the scene; the next session builds its lookups again.
    m_avatar_res->Clear();
    m_avatar_res.reset();
}

AvatarObject* AvatarManager::MakeAvatar(engine::SceneObject* obj, const AvatarResources* res,
                                        const AvatarObjectBase& record) {
    AvatarObject* avatar = obj ? obj->GetComponent<AvatarObject>() : nullptr;
    if (avatar) avatar->SetupAvatarBone(res, record);
    return avatar;
}

AvatarObjectBase AvatarManager::BasicRecord(const AvatarResources& res) {
    AvatarObjectBase record;
    record.resources = res.name();
    record.nick_name = std::string();
    record.body =
        AvatarObjectBase::SetColorSpriteName(Defines::BasicBodyName(), res.GetColorBody());
    record.head =
        AvatarObjectBase::SetColorSpriteName(Defines::BasicHeadName(), res.GetColorBody());
    record.mouth =
        AvatarObjectBase::SetColorSpriteName(Defines::BasicMouthName(), engine::Color::white);
    record.eye = AvatarObjectBase::SetColorSpriteName(Defines::BasicEyeName(), res.GetColorEye());
    record.hair =
        AvatarObjectBase::SetColorSpriteName(Defines::BasicHairName(), res.GetColorHair());
    return record;
}

AvatarObjectBase AvatarManager::NewRecord() const {
    AvatarObjectBase record = BasicRecord(*m_avatar_res);
    if (SaveAvatarData* store = SaveAvatarData::Instance()) record.sorting = store->MakeSorting();
    return record;
}

AvatarObject* AvatarManager::OpenAvatarWindow() {
    // Without a set there is nothing to build with, and a record made now would name no set
    // to reopen it with.
    if (!m_avatar_res) {
        engine::LogError(
            fmt::format("Failed Load AvatarResources - {0}",
                        s_res_name.empty() ? AvatarResources::ResourceName(s_type) : s_res_name));
        return nullptr;
    }
    const bool isNew = s_res_name.empty();
    SaveAvatarData* store = SaveAvatarData::Instance();
    AvatarObjectBase record;
    if (isNew) {
        if (store) s_aid = store->MakeAid();
        record = NewRecord();
    } else {
        AvatarObjectBase* saved = store ? store->GetAvatarObject(s_aid) : nullptr;
        if (!saved) {
            engine::LogError(fmt::format("Failed GetAvatarObject - {0}", s_aid));
            return nullptr;
        }
        // On the stored record itself: the avatar moves to the top of the list even when the
        // edit is dropped; storage learns it with the next save of the table.
        saved->sorting = store->MakeSorting();
        record = *saved;
    }

    engine::SceneObject* obj = m_avatar_object ? m_avatar_object->sceneObject() : nullptr;
    AvatarObject* avatar = MakeAvatar(obj, m_avatar_res.get(), record);
    if (!avatar) return nullptr;
    if (m_root) avatar->sceneObject()->SetParent(m_root->sceneObject(), false);
    engine::Transform* t = avatar->sceneObject()->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});

    if (auto* view = engine::App::Current().Get<IAvatarEditorView>()) {
        view->InitMenu();
        if (isNew) {
            view->LoadPartsColor(*m_avatar_res);
        } else {
            view->LoadPartsColor(*avatar);
        }
    }
    return avatar;
}

void AvatarManager::CloseAvatarWindow(bool bSave) {
    // Nothing open means nothing to store: a record of no avatar would be an empty one.
    if (bSave && m_avatar_obj) {
        if (SaveUserData* data = SaveUserData::Instance()) data->SaveFile();
        if (SaveAvatarData* store = SaveAvatarData::Instance()) {
            store->AddAvatarObject(s_aid, m_avatar_obj->m_base);
            store->SaveFile();
        }
        if (AvatarSnap* snap = AvatarSnap::Instance()) snap->SnapToSave(true, s_aid);
    }
    if (auto* exit = engine::App::Current().Get<IAvatarSessionExit>()) exit->GotoWorld();
}

void AvatarManager::ToogleSubItem(bool _selected, const std::string& _spr_name, eParts _parts) {
    if (_selected) {
        UpdateParts(_parts, std::string());
        UpdateSubMenu();
        return;
    }
    AvatarSnap* snap = AvatarSnap::Instance();
    if (!snap) return;
    // The body set's change comes after the effect's wait; the scene may be gone by then.
    engine::Ref<AvatarManager> self(this);
    auto change = [self, _spr_name, _parts] {
        if (!self) return;
        self->UpdateParts(_parts, _spr_name);
        self->UpdateSubMenu();
    };
    if (_parts == eParts::BodySet) {
        snap->OnFxCovert(change);
    } else {
        snap->OnFxEquip(change);
    }
}

void AvatarManager::ResetSubItem(const std::vector<eParts>& _parts_list) {
    for (eParts parts : _parts_list) UpdateParts(parts, std::string());
    UpdateSubMenu();
}

void AvatarManager::UpdateSubMenu() {
    auto* view = engine::App::Current().Get<IAvatarEditorView>();
    if (m_avatar_obj && view) view->UpdateSubMenu(*m_avatar_obj);
}

void AvatarManager::UpdateColor(eParts parts, const engine::Color& color) {
    if (m_avatar_obj) m_avatar_obj->updateColor(parts, color);
}

void AvatarManager::ResetAvatar() {
    StartRoutine(Tavokit::CameraFade::Flash(engine::Color::white, 0.1f));
    AvatarObject* avatar = m_avatar_obj.get();
    if (!avatar) return;
    // A worn set comes off first, so the clothes it hid are shown and cleared with the rest
    // instead of coming back with the next piece of clothing.
    if (avatar->IsActiveBodySet()) avatar->SetActiveBodySet(false);
    avatar->Build();
    // The record forgets what the screen lost, so a save after the reset stores the reset look.
    for (UISpritePivot* pivot : avatar->pivotParts()) {
        if (pivot->parts == eParts::Body || pivot->parts == eParts::Head) continue;
        if (!pivot->SpriteName().empty()) continue;  // hidden, so left as it was
        if (AvatarObjectBase::Text* field = avatar->m_base.Slot(pivot->parts)) {
            *field = std::string();
        }
    }
    for (eParts parts : {eParts::Hair, eParts::Mouth, eParts::Eye}) {
        std::string name = parts == eParts::Hair    ? Defines::BasicHairName()
                           : parts == eParts::Mouth ? Defines::BasicMouthName()
                                                    : Defines::BasicEyeName();
        avatar->ChangeParts(m_avatar_res.get(), parts, name);
    }
}
