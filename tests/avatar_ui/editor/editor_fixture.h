#pragma once
// The editor scene as the game builds it, on the generated art: the real engine headless on
// the fixed clock, the player's data in a fresh folder, the scene loaded straight on a request
// (no root, so leaving the editor changes no scene and no advert is shown).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/engine_assembly.h"
#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "avatar_ui/editor/ui_avatar_manager.h"
#include "kit/resources_ex.h"
#include "kit/setting.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/input/injected_input_source.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/support/find_named.h"
#include "tests/support/temp_folder.h"
#include "userdata/save_user_data.h"

namespace editortest {

using eParts = Defines::eParts;
using Menu = Defines::eAvatarMenuType;
using Mode = UIAvatarManager::ColorPickerMode;

class EditorFixture : public ::testing::Test {
protected:
    explicit EditorFixture(int width = 1280, int height = 720) {
        Forget();
        app::CommandLine options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.dataDir = folder.path().string();
        options.resourcesDir = TAVO_RESOURCES_DIR;
        auto source = std::make_unique<engine::InjectedInputSource>();
        input = source.get();
        assembled = app::AssembleEngine(app, options, std::move(source));
        log = std::make_shared<engine::CaptureSink>();
        app.log().AddSink(log, true);
    }
    ~EditorFixture() override { Forget(); }

public:
    // Also for the tests that boot the whole game.
    static void Forget() {
        SaveUserData::ResetInstance();
        SaveAvatarData::ResetInstance();
        Tavokit::ResourcesEx::ClearForTests();
        Tavokit::Setting::ForgetInstance();
        AvatarManager::s_res_name.clear();
        AvatarManager::s_type = 0;
        AvatarManager::s_aid = 0;
    }

    // The message box's text; empty when none is shown.
    static std::string BoxText() {
        auto* box = Tavokit::TavoMessageBox::goBox.get();
        return box && box->txt_msg ? box->txt_msg->text() : std::string();
    }

protected:
    // A new avatar of `type` in the editor, its menus ready.
    bool OpenNew(int type) {
        AvatarManager::s_res_name.clear();
        AvatarManager::s_type = type;
        return Load();
    }
    // Saved avatar `aid` in the editor.
    bool OpenSaved(std::int64_t aid) {
        AvatarObjectBase* saved = SaveAvatarData::Instance()->GetAvatarObject(aid);
        if (!saved || !saved->resources) return false;
        AvatarManager::s_res_name = *saved->resources;
        AvatarManager::s_aid = aid;
        return Load();
    }
    bool Load() {
        if (!assembled) return false;
        app.scenes().LoadScene("scene_avatar");
        for (int i = 0; i < 120; ++i) {
            app.Step();
            if (MainMenu() && MainMenu()->IsReady()) return Avatar() != nullptr;
        }
        return false;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }

    UIAvatarManager* Screen() { return UIAvatarManager::Instance(); }
    UIAvatarMainMenu* MainMenu() { return UIAvatarMainMenu::Instance(); }
    AvatarManager* Session() { return AvatarManager::Instance(); }
    AvatarObject* Avatar() { return Session() ? Session()->GetAvatarObject() : nullptr; }
    ui::ColorPicker* Picker() { return Screen() ? Screen()->m_ColorPicker.get() : nullptr; }

    engine::Color SlotColour(eParts parts) {
        UISpritePivot* pivot = Avatar()->GetPivotParts(parts);
        return pivot ? pivot->GetColor() : engine::Color::clear;
    }
    std::string Worn(eParts parts) {
        UISpritePivot* pivot = Avatar()->GetPivotParts(parts);
        return pivot ? pivot->SpriteName() : "<no picture>";
    }

    // Answers the message box shown as a player would, by its button.
    void Answer(bool ok) {
        engine::SceneObject* button = testsupport::FindNamed(app, ok ? "btn_ok" : "btn_cancel");
        ASSERT_NE(button, nullptr) << "no message box to answer";
        button->GetComponent<ui::Button>()->onClick.Invoke();
        Frames(2);
    }

    ButtonScroll_AvatarSubItem* Item(const std::string& name) {
        engine::SceneObject* o = testsupport::FindNamed(app, name, true);
        return o ? o->GetComponent<ButtonScroll_AvatarSubItem>() : nullptr;
    }
    engine::SceneObject* Named(const std::string& name, bool includeInactive = false) {
        return testsupport::FindNamed(app, name, includeInactive);
    }
    // Every part item of the opened set's menus, in scene order.
    std::vector<ButtonScroll_AvatarSubItem*> PartItems() {
        std::vector<ButtonScroll_AvatarSubItem*> items;
        for (ButtonScroll_AvatarSubItem* item :
             app.FindObjectsOfType<ButtonScroll_AvatarSubItem>(true)) {
            if (!dynamic_cast<ButtonScroll_AvatarSubItem_Skin*>(item)) items.push_back(item);
        }
        return items;
    }

    // The stored tables as a new session would read them.
    static std::int32_t StoredAvatarCount() {
        SaveAvatarData::ResetInstance();
        return SaveAvatarData::Instance()->CountAvatar();
    }

    testsupport::TempFolder folder{"tavo-editor"};
    engine::App app;
    engine::InjectedInputSource* input = nullptr;
    std::shared_ptr<engine::CaptureSink> log;
    bool assembled = false;
};

}  // namespace editortest
