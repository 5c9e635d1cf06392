/*
 * Chooses which of two hints the avatar window shows from the number of saved avatars. OnEnable
 * decides from a stored key whether the placing hint may show, and LateUpdate then compares the
 * count each frame and switches the hints when it has changed.
 */
#include "world/avatar_window/ui_world_avatar_window.h"

#include "avatar/data/save_avatar_data.h"
#include "platform/core/scene_object.h"
#include "platform/storage/pref_store.h"

namespace {

void Show(const engine::Ref<engine::Transform>& hint, bool show) {
    if (engine::Transform* t = hint.get()) t->sceneObject()->SetActive(show);
}

// A missing store counts as no avatars, which leads to the hint to make one.
std::int32_t SavedAvatars() {
    SaveAvatarData* store = SaveAvatarData::Instance();
    return store ? store->CountAvatar() : 0;
}

}  // namespace

void UIWorldAvatarWindow::Start() {
    Show(m_avatar_window_guide_add, false);
    Show(m_avatar_window_guide_spawn, false);
}

void UIWorldAvatarWindow::OnEnable() {
    UsingGuideSpawn = true;
    engine::PrefStore* prefs = engine::PrefStore::Current();
    if (prefs && prefs->HasKey(kUsingGuideSpawnKey)) {
        UsingGuideSpawn = false;
    } else if (SavedAvatars() == 1 && prefs) {
        // This showing may still show the hint; later ones will not.
        prefs->SetString(kUsingGuideSpawnKey, "true");
    }
}

void UIWorldAvatarWindow::LateUpdate() {
    const std::int32_t c = SavedAvatars();
    // old_count starts at -1, which no count equals, so the first pass sets the hints even for 0
    // avatars.
    if (c == old_count) return;
    old_count = c;
    if (c == 1 && UsingGuideSpawn) {
        Show(m_avatar_window_guide_add, false);
        Show(m_avatar_window_guide_spawn, true);
    } else if (c == 0) {
        Show(m_avatar_window_guide_add, true);
        Show(m_avatar_window_guide_spawn, false);
    } else {
        Show(m_avatar_window_guide_add, false);
        Show(m_avatar_window_guide_spawn, false);
    }
}
