// The music and effects the player hears over the real boot and content scenes, asked of the
// sound player; headless, the silent backend keeps track of what plays and how loud.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/audio.h"
#include "shell/popups/popup_manager.h"
#include "tests/game/root_flow_fixture.h"
#include "userdata/i_audio.h"

namespace {

using testsupport::RootFlow;

const char* const kMusic[] = {"bgm_avatar", "bgm_game", "bgm_select"};

struct SceneSound : RootFlow {
    // The music loops the sound player reports as playing, joined by ",".
    std::string Playing() {
        std::string out;
        iAudio* audio = iAudio::Instance();
        for (const char* name : kMusic) {
            if (audio && audio->IsPlaying(name))
                out += (out.empty() ? "" : ",") + std::string(name);
        }
        return out;
    }
    // How loud the current music comes out, -1 when none does.
    float Heard() {
        engine::Audio* audio = engine::Audio::Current();
        auto volume = audio->backend().PlayingVolume(audio->currentMusic());
        return volume ? *volume : -1;
    }
    bool Tap(const std::string& name) {
        if (!testsupport::TapCentre(*input, testsupport::FindNamed(app, name))) return false;
        Frames(3);
        return true;
    }
    bool Effect(const std::string& name) { return iAudio::Instance()->IsPlaying(name); }
};

// One walk through the game; each step names what must be playing after it and how loud.
TEST_F(SceneSound, EachSceneHasItsMusicUnderTheMusicSwitch) {
    struct Step {
        const char* what;
        std::function<bool(SceneSound&)> act;
        const char* playing;
        float heard;
    };
    auto tapSwitch = [](SceneSound& t) { return t.Tap("btn_setting") && t.Tap("toggle_bgm"); };
    const Step steps[] = {
        {"boot", [](SceneSound& t) { return t.SettleOn(SceneList::world); }, "bgm_game", 1},
        {"to the select screen",
         [](SceneSound& t) {
             return t.Tap("btn_to_avatar") && t.SettleOn(SceneList::select_avatar);
         },
         "bgm_select", 1},
        {"music off", tapSwitch, "bgm_select", 0},
        {"music on again", [](SceneSound& t) { return t.Tap("toggle_bgm"); }, "bgm_select", 1},
        {"back to the world",
         [](SceneSound& t) {
             t.Back();  // closes the settings popup
             t.Back();
             return t.SettleOn(SceneList::world);
         },
         "bgm_game", 1},
        {"music off in the world", tapSwitch, "bgm_game", 0},
        {"into the editor, still off",
         [](SceneSound& t) {
             t.Root()->gotoScene(SceneList::avatar);
             return t.SettleOn(SceneList::avatar);
         },
         "bgm_avatar", 0},
        {"music on in the editor", tapSwitch, "bgm_avatar", 1},
        {"editor to the world",
         [](SceneSound& t) {
             main::GotoWorldScene();
             return t.SettleOn(SceneList::world);
         },
         "bgm_game", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.act(*this));
        EXPECT_EQ(Playing(), step.playing);
        EXPECT_FLOAT_EQ(Heard(), step.heard);
    }
}

// A switch left off last time holds from the first note: the world's music starts muted and
// comes up when the player turns the switch on.
TEST_F(SceneSound, AStoredSwitchOffKeepsTheFirstSceneQuiet) {
    SaveUserData* data = SaveUserData::Instance();
    data->m_setting_bgm = false;
    data->m_setting_soundFX = false;
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(Playing(), "bgm_game");
    EXPECT_FLOAT_EQ(Heard(), 0);
    ASSERT_TRUE(Tap("btn_setting"));
    ASSERT_TRUE(Tap("toggle_bgm"));
    EXPECT_FLOAT_EQ(Heard(), 1);
    EXPECT_TRUE(data->m_setting_bgm);
}

// The music of the scene being left ends when the change begins, not when the next one starts.
TEST_F(SceneSound, MusicStopsAtTheStartOfEveryChange) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    const SceneList* route[] = {SceneList::select_avatar, SceneList::avatar, SceneList::world,
                                SceneList::world};  // the last one a restart
    const SceneList* from = SceneList::world;
    for (const SceneList* to : route) {
        SCOPED_TRACE(from->Value() + " to " + to->Value());
        ASSERT_NE(Playing(), "");
        if (to == from) {
            main::RestartScene(false);
        } else {
            Root()->gotoScene(to);
        }
        EXPECT_EQ(Playing(), "");
        EXPECT_NE(app.scenes().GetSceneByName(from->Value()), nullptr) << "already gone";
        ASSERT_TRUE(SettleOn(to));
        from = to;
    }
    EXPECT_EQ(Playing(), "bgm_game");  // the restarted world starts its music again
}

// The screens' buttons sound as the popups they open and close.
TEST_F(SceneSound, SettingsButtonSoundsInEveryScene) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    for (const SceneList* scene : {SceneList::world, SceneList::select_avatar, SceneList::avatar}) {
        SCOPED_TRACE(scene->Value());
        Root()->gotoScene(scene);
        ASSERT_TRUE(SettleOn(scene));
        ASSERT_TRUE(Tap("btn_setting"));
        EXPECT_TRUE(Effect("popup_open"));
        EXPECT_TRUE(PopupManager::Instance()->IsOpenPopup(PopupWindow::ePopup::Setting));
        ASSERT_TRUE(Tap("btn_popup_close"));
        EXPECT_TRUE(Effect("popup_close"));
        EXPECT_FALSE(PopupManager::Instance()->IsOpenPopupAny());
    }
}

}  // namespace
