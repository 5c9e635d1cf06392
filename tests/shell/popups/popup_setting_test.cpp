// The settings popup's switches, through real taps: usage events, the stored table, and the
// sound player's categories.
#include "shell/popups/popup_setting.h"

#include <nlohmann/json.hpp>

#include "platform/audio/audio.h"
#include "popup_fixture.h"
#include "userdata/i_audio.h"

using namespace popups_test;

namespace {

class SettingSwitches : public PopupFixture {
protected:
    // The game's sound player over the silent backend, with the generated sound list.
    void AddSoundPlayer() {
        audio = &app.Add<Audio>(Audio::Create(true));
        ASSERT_TRUE(audio->Load(std::filesystem::path(TAVO_RESOURCES_DIR) / "audio.json"));
        player = SceneObject::Create("iAudio")->AddComponent<iAudio>();
    }

    void OpenSettings() {
        manager->OpenPopup(ePopup::Setting);
        Frames(1);  // the popup's start attaches the switch handlers
    }

    ui::Toggle* Switch(const std::string& name) {
        return Find(name, Find("popup_setting"))->GetComponent<ui::Toggle>();
    }

    // The table as it was saved, not as it sits in memory.
    nlohmann::json Stored() {
        EXPECT_TRUE(store->HasKey("SaveUserData"));
        return nlohmann::json::parse(store->GetString("SaveUserData", "{}"));
    }

    Audio* audio = nullptr;
    iAudio* player = nullptr;
};

}  // namespace

TEST_F(SettingSwitches, TheSoundSwitchSetsMusicAndEffectsTogetherAndMutesBothCategories) {
    AddSoundPlayer();
    BuildLayer();
    OpenSettings();
    ASSERT_TRUE(Switch("toggle_bgm")->isOn());
    ASSERT_EQ(audio->GetCategoryVolume("FX"), 1.0f);

    Tap(Find("toggle_bgm"));

    EXPECT_FALSE(Switch("toggle_bgm")->isOn());
    EXPECT_EQ(log->Count("ACT_Option_Sound_False"), 1);
    EXPECT_FALSE(SaveUserData::Instance()->m_setting_bgm);
    EXPECT_FALSE(SaveUserData::Instance()->m_setting_soundFX);
    EXPECT_EQ(Stored()["m_setting_bgm"], false);
    EXPECT_EQ(Stored()["m_setting_soundFX"], false);
    EXPECT_TRUE(Stored()["m_setting_vibration"]);
    EXPECT_EQ(audio->GetCategoryVolume("FX"), 0.0f);
    EXPECT_EQ(audio->GetCategoryVolume("BGM"), 0.0f);
    EXPECT_FALSE(player->IsActiveSound("FX"));

    Tap(Find("toggle_bgm"));

    EXPECT_EQ(log->Count("ACT_Option_Sound_True"), 1);
    EXPECT_EQ(Stored()["m_setting_bgm"], true);
    EXPECT_EQ(Stored()["m_setting_soundFX"], true);
    EXPECT_EQ(audio->GetCategoryVolume("FX"), 1.0f);
    EXPECT_EQ(audio->GetCategoryVolume("BGM"), 1.0f);
}

TEST_F(SettingSwitches, TheVibrationSwitchStoresItsValueAndLeavesSoundAlone) {
    AddSoundPlayer();
    BuildLayer();
    OpenSettings();

    Tap(Find("toggle_vibration"));

    EXPECT_FALSE(Switch("toggle_vibration")->isOn());
    EXPECT_EQ(log->Count("ACT_Option_Vibration_False"), 1);
    EXPECT_EQ(log->Count("ACT_Option_Sound"), 0);
    EXPECT_EQ(Stored()["m_setting_vibration"], false);
    EXPECT_EQ(Stored()["m_setting_bgm"], true);
    EXPECT_EQ(audio->GetCategoryVolume("FX"), 1.0f);

    Tap(Find("toggle_vibration"));
    EXPECT_EQ(log->Count("ACT_Option_Vibration_True"), 1);
    EXPECT_EQ(Stored()["m_setting_vibration"], true);
}

TEST_F(SettingSwitches, TheSoundSwitchStillSavesWithoutASoundPlayer) {
    BuildLayer();
    OpenSettings();
    Tap(Find("toggle_bgm"));
    EXPECT_EQ(log->Count("ACT_Option_Sound_False"), 1);
    EXPECT_EQ(Stored()["m_setting_soundFX"], false);
}

// Each opening shows what is stored, with nothing sent or saved for it.
TEST_F(SettingSwitches, OpeningShowsTheStoredSwitches) {
    SaveUserData stored;
    stored.m_setting_bgm = false;
    stored.m_setting_soundFX = false;
    stored.m_setting_vibration = false;
    store->SetString("SaveUserData", Tavokit::ToJsonText(stored));
    BuildLayer();

    OpenSettings();
    EXPECT_FALSE(Switch("toggle_bgm")->isOn());
    EXPECT_FALSE(Switch("toggle_vibration")->isOn());
    EXPECT_EQ(log->Count("ACT_Option"), 0);

    // Changed elsewhere while closed: the next opening follows the table.
    manager->ClosePopupAll();
    SaveUserData::Instance()->m_setting_vibration = true;
    OpenSettings();
    EXPECT_FALSE(Switch("toggle_bgm")->isOn());
    EXPECT_TRUE(Switch("toggle_vibration")->isOn());
}
