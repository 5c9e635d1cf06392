// The root component over the real boot and content scenes, engine and frame loop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/ads_manager.h"
#include "avatar/data/save_avatar_data.h"
#include "kit/tavo_message_box.h"
#include "platform/storage/storage_trouble.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widget_factory.h"
#include "shell/popups/popup_manager.h"
#include "tests/game/root_flow_fixture.h"

namespace {

using namespace engine;
using testsupport::RootFlow;

// SettleOn returns only after the loading bar is gone, so these values are those of a finished
// start.
TEST_F(RootFlow, StartsInTheWorldWithNoPreviousScene) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(Root()->oldScene(), Tavokit::SceneListBase::None);
    EXPECT_EQ(Root()->m_active_menus.size(), 20u);
    EXPECT_NE(TavoSDK::AdsManager::m_instance.get(), nullptr);  // made from its template at start
    EXPECT_EQ(app.settings().targetFrameRate, 60);
    EXPECT_FALSE(app.log().Enabled());  // the device set-up silences the log
}

// At rest every second frame is rendered; a touch brings the interval down to 1 and lifting the
// finger restores 2.
TEST_F(RootFlow, EveryFrameRendersWhileAFingerIsDown) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(app.settings().renderFrameInterval, 2);
    input->Press(5, 700);
    Frames(2);
    EXPECT_EQ(app.settings().renderFrameInterval, 1);
    input->Release();
    Frames(1);  // the release frame still lists the lifted touch
    Frames(1);
    EXPECT_EQ(app.settings().renderFrameInterval, 2);
}

// Each press does one thing only: the first closes the popup without asking, the second asks, the
// third takes the question away. None of them may request the quit.
TEST_F(RootFlow, BackKeyClosesPopupsThenAsksThenClosesTheQuestion) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    ASSERT_NE(PopupManager::Instance(), nullptr);
    PopupManager::Instance()->OpenPopup(PopupWindow::ePopup::Setting);
    Back();
    EXPECT_FALSE(PopupManager::Instance()->IsOpenPopupAny());
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    Back();
    ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
    Back();  // closes the question without answering it
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_FALSE(app.quitRequested());
}

// While a name is typed, Escape ends the edit and Backspace deletes; neither asks to quit.
// With no field focused they are the game's back key again.
TEST_F(RootFlow, ATextFieldBeingEditedKeepsEscapeAndBackspace) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    engine::SceneObject* canvas = app.scenes().GetSceneByName("scene_world")->GetRoot(0);
    ui::InputField* field =
        ui::CreateInputField("input_nickname", canvas, nullptr, "Name", {400, 60}, {});
    // The order matters for the final text. The first pass types "Mia" and Backspace leaves "Mi";
    // the second adds "Mia" to make "MiMia", and Escape ends the edit without restoring the old
    // text.
    for (KeyCode key : {KeyCode::Backspace, KeyCode::Escape}) {
        // Selected again on each pass, so that the typed text and the key both go to a focused
        // field.
        ui::EventSystem::current()->SetSelectedObject(field->sceneObject());
        input->Text("Mia");
        Frames(2);
        ASSERT_TRUE(field->isFocused());
        input->Key(key);
        Frames(3);
        EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow()) << KeyCodeName(key);
    }
    EXPECT_EQ(field->text(), "MiMia") << "Backspace edited the text";
    EXPECT_FALSE(field->isFocused()) << "Escape ended the edit";
    Back();
    EXPECT_TRUE(Tavokit::TavoMessageBox::IsShow());
}

TEST_F(RootFlow, BackFromTheSelectScreenReturnsToTheWorld) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    main::GotoSelectAvatarScene();
    ASSERT_TRUE(SettleOn(SceneList::select_avatar));
    Back();
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(Root()->oldScene(), SceneList::select_avatar);
}

TEST_F(RootFlow, TheSelectScreenHasAVisibleWayHome) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    main::GotoSelectAvatarScene();
    ASSERT_TRUE(SettleOn(SceneList::select_avatar));
    ASSERT_TRUE(testsupport::TapCentre(*input, testsupport::FindNamed(app, "btn_home")));
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(Root()->oldScene(), SceneList::select_avatar);
}

// Three changes are made, and only the last, from the editor to the world, may raise the counter.
// It is compared with its value at the start, so earlier counts do not matter.
TEST_F(RootFlow, LeavingTheEditorShowsAnInterstitial) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    SaveUserData* data = SaveUserData::Instance();
    const int before = data->debug_count_Interstitial;
    main::GotoSelectAvatarScene();
    ASSERT_TRUE(SettleOn(SceneList::select_avatar));
    EXPECT_EQ(data->debug_count_Interstitial, before);  // world -> select: none
    Root()->gotoScene(SceneList::avatar);
    ASSERT_TRUE(SettleOn(SceneList::avatar));
    EXPECT_EQ(data->debug_count_Interstitial, before);
    main::GotoWorldScene();
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(data->debug_count_Interstitial, before + 1);
}

TEST_F(RootFlow, RestartRebuildsTheCurrentSceneEitherWay) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    for (bool skip : {true, false}) {
        // The Ref turns false once its object is destroyed, which proves that the scene was
        // rebuilt and not just kept.
        Ref<SceneObject> canvas(app.scenes().GetSceneByName("scene_world")->GetRoot(0));
        main::RestartScene(skip);
        // SettleOn checks before it steps, so without this frame it could accept the old scene
        // before the restart has begun.
        Frames(1);
        ASSERT_TRUE(SettleOn(SceneList::world)) << skip;
        EXPECT_FALSE(canvas) << skip;
        EXPECT_EQ(Root()->oldScene(), Tavokit::SceneListBase::None) << skip;
    }
}

TEST_F(RootFlow, ActionEventsAreNamedFromTheirParts) {
    main::EventAction("Camera", "TakeShot");
    main::EventAction("ClearAll");
    main::EventAction("Option", "Sound", "True");
    std::string lines = Analytics();
    // The closing quote is part of the search, so a longer event name that merely starts the same
    // does not count.
    for (const char* name : {"ACT_Camera_TakeShot", "ACT_ClearAll", "ACT_Option_Sound_True"})
        EXPECT_NE(lines.find(std::string("\"name\":\"") + name + "\""), std::string::npos) << name;
}

// Trouble with the player's data is told in a message box once the screen has settled, one
// kind at a time, each kind once.
TEST_F(RootFlow, TroubleWithThePlayersDataIsToldInAMessageBox) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    Frames(120);
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());  // a healthy store says nothing
    engine::StorageTrouble::Raise(engine::StorageTroubleKind::CannotSave, "disk full");
    // Both kinds are raised before either is shown, so the loop also checks that the second waits
    // for the first box to be hidden.
    engine::StorageTrouble::Raise(engine::StorageTroubleKind::KeptAside, "kept aside");
    for (auto kind :
         {engine::StorageTroubleKind::CannotSave, engine::StorageTroubleKind::KeptAside}) {
        for (int i = 0; i < 300 && !Tavokit::TavoMessageBox::IsShow(); ++i) app.Step();
        ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
        const Tavokit::TavoMessageBox* box = Tavokit::TavoMessageBox::goBox.get();
        EXPECT_EQ(box->txt_title->text(), "FAILED");
        // The text depends on the kind alone; the detail given to Raise does not appear in it.
        EXPECT_EQ(box->txt_msg->text(), engine::StorageTrouble::MessageFor(kind));
        Tavokit::TavoMessageBox::Hide();
    }
    // This kind has been told already, so even with a different detail no box may appear.
    engine::StorageTrouble::Raise(engine::StorageTroubleKind::CannotSave, "disk still full");
    Frames(120);
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
}

// The visit summary's avatar count comes from the avatar store, wired in by the game's content.
TEST_F(RootFlow, TheVisitSummaryCountsTheSavedAvatars) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    SaveAvatarData::ResetInstance();
    // The ids leave a gap, so a summary that reported the highest id would give 5 and not the
    // count, 2.
    for (std::int64_t aid : {1, 5}) {
        AvatarObjectBase record;
        record.nick_name = "nick" + std::to_string(aid);
        SaveAvatarData::Instance()->AddAvatarObject(aid, record);
    }
    Root()->EventLogin("Visit");
    SaveAvatarData::ResetInstance();

    std::istringstream lines(Analytics());
    int visits = 0;
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line);
        if (event.value("name", "") != "Visit") continue;
        ++visits;
        EXPECT_EQ(event["parameters"]["avatar"], 2) << line;
    }
    // Without this check the test would pass with no Visit event at all, as the loop skips events
    // of other names.
    EXPECT_EQ(visits, 1);
}

}  // namespace
