// The editor's two change effects. The effects are art and remove themselves; what is fixed
// here is where they appear, at what scale, the order of their sounds and when the change
// itself (the callback) happens.
//
// Without an effect template the change still happens: the callback carries the player's
// choice (the item to put on), and a missing piece of art must not make it impossible.
#include "avatar/snap/avatar_snap.h"
#include "kit/sound_player.h"
#include "platform/core/scene_object.h"

namespace {

engine::SceneObject* PlaceEffect(const engine::TemplateRef& fx,
                                 const engine::Ref<ui::RectTransform>& parent, engine::Vec3 scale) {
    engine::SceneObject* root = fx.Instantiate(parent ? parent->sceneObject() : nullptr);
    if (!root) return nullptr;  // logged by the registry
    root->transform()->SetLocalScale(scale);
    root->transform()->SetLocalPosition({0, 0, 0});
    return root;
}

}  // namespace

void AvatarSnap::OnFxEquip(std::function<void()> callback) {
    if (!m_goFxEquip.empty()) {
        Tavokit::PlaySound("sfx_equip");
        Tavokit::PlaySound("sfx_equip_particle");
        PlaceEffect(m_goFxEquip, m_root_fxEquip, {100, 100, 1});
    }
    if (callback) callback();
}

void AvatarSnap::OnFxCovert(std::function<void()> callback) {
    if (m_goFxCovert.empty()) {
        if (callback) callback();
        return;
    }
    // A routine cannot run on an inactive object; the change then happens at once.
    if (!StartRoutine(CoFxCovert(callback)).state() && callback) callback();
}

engine::Routine AvatarSnap::CoFxCovert(std::function<void()> callback) {
    Tavokit::PlaySound("sfx_equip_particle");
    Tavokit::PlaySound("sfx_covert");
    PlaceEffect(m_goFxCovert, m_root_fxCovert, {2.4f, 2.4f, 1});
    co_await engine::WaitForSeconds{0.4};
    if (callback) callback();
}
