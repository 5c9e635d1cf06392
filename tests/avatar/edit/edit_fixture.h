#pragma once
// An editing session on the real avatar template: the assembly's tiny resource set grown by
// the clothing the body rules need (a second body with its attach body, clothing per body
// type, body sets), a few variants of it, the player's store in memory, and the avatar scene
// built headless around an AvatarManager.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar/edit/avatar_session_links.h"
#include "platform/core/scene_object.h"
#include "platform/storage/memory_pref_store.h"
#include "tests/avatar/assembly/avatar_fixture.h"
#include "userdata/save_user_data.h"

namespace edit_test {

using assembly_test::FixtureSprite;
using eParts = Defines::eParts;

inline const FixtureSprite kEditSprites[] = {
    {"attach_body_002", eParts::Attach_Body, 30, 8, 0.5f, 0.5f},
    {"body_002_pants_003", eParts::Pants, 14, 12, 0.5f, 1.0f},
    {"body_001_pants_003", eParts::Pants, 10, 12, 0.5f, 1.0f},
    {"pants_001", eParts::Pants, 10, 10, 0.5f, 1.0f},
    {"body_003_pants_001", eParts::Pants, 10, 10, 0.5f, 1.0f},
    {"body_002_shirt_001", eParts::Shirt, 14, 10, 0.5f, 1.0f},
    {"body_002_bodyset_001", eParts::BodySet, 30, 60, 0.3f, 0.8f},
    {"bodyset_002", eParts::BodySet, 20, 40, 0.5f, 0.25f},
    {"socks_001", eParts::Socks, 8, 4, 0.5f, 0.5f},
    {"accessory_cap_001", eParts::Accessory_Cap, 12, 6, 0.5f, 0.0f},
};

// The colours the set gives a new avatar, as they are recorded.
inline constexpr const char* kSkin = "255/224/189";
inline constexpr const char* kEyeColour = "0/0/255";
inline constexpr const char* kHairColour = "255/204/0";

// The edit sets: "res_avatar_002" is the full one; the others differ in one thing each.
inline constexpr const char* kFullSet = "res_avatar_002";
inline constexpr const char* kBodyMenuSet = "res_avatar_003";  // chooses the body in its menu
inline constexpr const char* kNoAttachSet = "res_avatar_004";  // body_002 has no attach body

class EditFixture : public assembly_test::AvatarFixture {
protected:
    EditFixture() {
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
        ForgetTables();
        ForgetRequest();

        std::vector<FixtureSprite> sprites(std::begin(assembly_test::kSprites),
                                           std::end(assembly_test::kSprites));
        sprites.insert(sprites.end(), std::begin(kEditSprites), std::end(kEditSprites));
        const nlohmann::json colours = {
            {"m_color_body", "#ffe0bd"}, {"m_color_eye", "#0000ff"}, {"m_color_hair", "#ffcc00"}};
        WriteResourceSet(kFullSet, "avatar/edit/", sprites, colours);
        nlohmann::json bodyMenu = colours;
        bodyMenu["UsingMainMenu_Body"] = true;
        WriteResourceSet(kBodyMenuSet, "avatar/edit/", sprites, bodyMenu);
        std::vector<FixtureSprite> noAttach;
        for (const FixtureSprite& s : sprites) {
            if (s.group != eParts::Attach_Body) noAttach.push_back(s);
        }
        WriteResourceSet(kNoAttachSet, "avatar/edit/", noAttach, colours);
    }
    ~EditFixture() override {
        ForgetTables();
        ForgetRequest();
    }

    static void ForgetTables() {
        SaveAvatarData::ResetInstance();
        SaveUserData::ResetInstance();
    }
    static void ForgetRequest() {
        AvatarManager::s_res_name.clear();
        AvatarManager::s_type = 0;
        AvatarManager::s_aid = 0;
    }

    // Stand-ins for the layers above, registered the way those layers register theirs; a test
    // sets what it listens to. Registered on first use, so a test that never asks has none.
    struct SessionExit : IAvatarSessionExit {
        std::function<void()> onGotoWorld;
        void GotoWorld() override {
            if (onGotoWorld) onGotoWorld();
        }
    };
    struct EditorView : IAvatarEditorView {
        std::function<void(AvatarObject&)> onInitScreen, onLoadAvatarColours, onUpdateSubMenu;
        std::function<void()> onInitMenu;
        std::function<void(const AvatarResources&)> onLoadSetColours;
        void InitScreen(AvatarObject& a) override {
            if (onInitScreen) onInitScreen(a);
        }
        void InitMenu() override {
            if (onInitMenu) onInitMenu();
        }
        void LoadPartsColor(const AvatarResources& r) override {
            if (onLoadSetColours) onLoadSetColours(r);
        }
        void LoadPartsColor(AvatarObject& a) override {
            if (onLoadAvatarColours) onLoadAvatarColours(a);
        }
        void UpdateSubMenu(AvatarObject& a) override {
            if (onUpdateSubMenu) onUpdateSubMenu(a);
        }
    };
    SessionExit& Exit() {
        if (auto* exit = app.Get<IAvatarSessionExit>()) return static_cast<SessionExit&>(*exit);
        return static_cast<SessionExit&>(
            app.Add<IAvatarSessionExit>(std::make_unique<SessionExit>()));
    }
    EditorView& View() {
        if (auto* view = app.Get<IAvatarEditorView>()) return static_cast<EditorView&>(*view);
        return static_cast<EditorView&>(app.Add<IAvatarEditorView>(std::make_unique<EditorView>()));
    }

    // The avatar scene as the editor has it: the manager, and the avatar template under the
    // manager's root (one level down, as authored art may nest it). Not started yet.
    AvatarManager* BuildScene(engine::SceneObject* parent = nullptr) {
        engine::BuildScope scope;
        engine::SceneObject* root = ui::CreateUIObject("avatar_root", parent);
        engine::SceneObject* holder = ui::CreateUIObject("avatar_holder", root);
        if (AvatarObject* avatar = BuildAvatar()) {
            avatar->sceneObject()->SetParent(holder, false);
            ui::RectOf(avatar)->SetLocalPosition({5, 7, 0});
        }
        manager = engine::SceneObject::Create("AvatarManager")->AddComponent<AvatarManager>();
        manager->m_root = ui::RectOf(root);
        return manager;
    }

    // The scene built and started on the request left in the statics.
    AvatarObject* Open() {
        BuildScene();
        app.Step();
        return manager->GetAvatarObject();
    }
    // A new avatar of the full set, opened.
    AvatarObject* OpenNew(std::int32_t type = 2) {
        AvatarManager::s_res_name.clear();
        AvatarManager::s_type = type;
        return Open();
    }

    // `steps` put on (a name) or taken off (empty), in order, through the session.
    void Apply(const std::vector<std::pair<eParts, std::string>>& steps) {
        for (const auto& [parts, name] : steps) manager->UpdateParts(parts, name);
    }

    bool TakeOffsShown(AvatarObject* avatar) {
        for (const auto& group : avatar->m_root_takeoffs) {
            if (!group || !group->sceneObject()->activeSelf()) return false;
        }
        return !avatar->m_root_takeoffs.empty();
    }

    std::string StoredText() {
        auto* prefs = engine::PrefStore::Current();
        return prefs && prefs->HasKey("SaveAvatarData") ? prefs->GetString("SaveAvatarData") : "";
    }

    AvatarManager* manager = nullptr;
};

}  // namespace edit_test
