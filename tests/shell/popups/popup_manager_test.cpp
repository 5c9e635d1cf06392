// Which popup shows, which sounds play and in what order, and what the black panel does.
#include "kit/button_scroll.h"
#include "platform/ui/button.h"
#include "popup_fixture.h"

using namespace popups_test;

namespace {

// Runs the popup manager through opening, switching and closing, and checks which windows are
// open, what the recorder noted as played and whether the black panel is up. The table cases share
// one body: an optional earlier popup is opened, its sounds are dropped, and the tested call is
// then judged alone. Sounds are mostly compared as whole ordered lists, so the order in which
// windows are visited is part of the contract. Tests that concern the buttons send taps instead of
// calling the manager, which also covers the wiring between button, popup and manager.
struct OpenCase {
    const char* name;
    ePopup before;  // opened first (None: nothing open)
    ePopup open;
    // Only what the tested call itself plays; the sounds of opening `before` are cleared first.
    std::vector<std::string> sounds;
    std::vector<std::string> openAfter;
    const char* returned;  // the returned popup's object name; null: empty
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class OpenPopupCases : public PopupFixture, public ::testing::WithParamInterface<OpenCase> {};

}  // namespace

// Windows are visited in order (settings, rate us, result), so the opened one's sound comes
// before or after the closed one's by position, not by which was open.
INSTANTIATE_TEST_SUITE_P(
    Manager, OpenPopupCases,
    ::testing::Values(
        OpenCase{"SettingFromNothing",
                 ePopup::None,
                 ePopup::Setting,
                 {"play popup_open"},
                 {"popup_setting"},
                 "popup_setting"},
        OpenCase{"SettingOverRateUs",
                 ePopup::RateUs,
                 ePopup::Setting,
                 {"play popup_open", "play popup_close"},
                 {"popup_setting"},
                 "popup_setting"},
        OpenCase{"RateUsOverSetting",
                 ePopup::Setting,
                 ePopup::RateUs,
                 {"play popup_close", "play popup_open"},
                 {"popup_rateus"},
                 "popup_rateus"},
        OpenCase{"SettingAgainReplaysItsSound",
                 ePopup::Setting,
                 ePopup::Setting,
                 {"play popup_open"},
                 {"popup_setting"},
                 "popup_setting"},
        OpenCase{"NoneClosesTheOpenOne",
                 ePopup::RateUs,
                 ePopup::None,
                 {"play popup_close"},
                 {},
                 nullptr},
        OpenCase{"NoneWithNothingOpenIsSilent", ePopup::None, ePopup::None, {}, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Traced for SettingOverRateUs: rate us is opened and its sound dropped; opening settings then
// meets settings first (popup_open) and rate us second (popup_close). RateUsOverSetting meets
// settings first too, so there the close sound leads.
TEST_P(OpenPopupCases, OpensOneClosesTheRestWithTheirSounds) {
    const OpenCase& c = GetParam();
    BuildLayer();
    if (c.before != ePopup::None) manager->OpenPopup(c.before);
    // Without this, every row with a `before` would start with an extra "play popup_open" from the
    // setup.
    sound->played.clear();

    PopupWindow* returned = manager->OpenPopup(c.open);

    EXPECT_EQ(sound->played, c.sounds);
    EXPECT_EQ(OpenNames(), c.openAfter);
    if (c.returned) {
        // Must be an ASSERT: the next lines dereference the pointer.
        ASSERT_NE(returned, nullptr);
        EXPECT_EQ(returned->sceneObject()->name(), c.returned);
        EXPECT_TRUE(returned->IsOpen());
    } else {
        EXPECT_EQ(returned, nullptr);
    }
    EXPECT_EQ(manager->currentPopup(), c.open);
    EXPECT_EQ(manager->IsOpenPopupAny(), c.open != ePopup::None);
    // In the None rows this asks for IsOpenPopup(None), which has to be true while nothing is
    // open.
    EXPECT_TRUE(manager->IsOpenPopup(c.open));
    EXPECT_EQ(BlackPanelShown(), c.open != ePopup::None);
}

TEST_F(PopupFixture, StartCollectsEveryPopupAndClosesOnesLeftOpen) {
    // Calls the builder directly, so that a popup can be switched on before the manager has had
    // its first frame.
    manager = BuildPopupLayer(canvasObject);
    // Built open by mistake: the first frame must still start the screen clean.
    Find("popup_rateus")->SetActive(true);
    Frames(1);
    // Settings, rate us and result. Adding a popup to the layer changes this number.
    EXPECT_EQ(manager->windowCount(), 3u);
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_FALSE(BlackPanelShown());
    EXPECT_EQ(manager->currentPopup(), ePopup::None);
    EXPECT_EQ(PopupManager::Instance(), manager);
}

TEST_F(PopupFixture, ClosePoupClosesOnlyTheOpenType) {
    BuildLayer();
    manager->OpenPopup(ePopup::Setting);
    sound->played.clear();

    // None is in the list because it must not act as "close whatever is open"; ClosePopupAll does
    // that.
    for (ePopup other : {ePopup::RateUs, ePopup::ResultVideo, ePopup::None}) {
        manager->ClosePoup(other);
        EXPECT_EQ(OpenNames(), std::vector<std::string>{"popup_setting"});
        EXPECT_TRUE(manager->IsOpenPopup(ePopup::Setting));
        EXPECT_TRUE(BlackPanelShown());
    }
    // Checked once after the loop, since the record is not cleared between rounds: one sound from
    // any of the three calls would fail it.
    EXPECT_TRUE(sound->played.empty());

    manager->ClosePoup(ePopup::Setting);
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_FALSE(manager->IsOpenPopupAny());
    EXPECT_FALSE(BlackPanelShown());
    EXPECT_EQ(sound->played, std::vector<std::string>{"play popup_close"});
}

// A request for an absent type still closes what was open, hence the single close sound. The panel
// follows the request, while currentPopup and IsOpenPopupAny follow the windows, so here they
// differ, unlike in the table above.
TEST_F(PopupFixture, OpeningATypeNoPopupHasShowsThePanelAndReturnsEmpty) {
    BuildLayer();
    manager->OpenPopup(ePopup::Setting);
    Destroy(Find("popup_rateus"));  // a screen without the rate-us popup
    sound->played.clear();

    EXPECT_EQ(manager->OpenPopup(ePopup::RateUs), nullptr);
    EXPECT_TRUE(BlackPanelShown());
    EXPECT_EQ(manager->currentPopup(), ePopup::None);
    EXPECT_FALSE(manager->IsOpenPopupAny());
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_EQ(sound->played, std::vector<std::string>{"play popup_close"});
}

// Passes false so that the fixture leaves the sound player out; tests on this class judge windows
// only.
class PopupsWithoutSoundPlayer : public PopupFixture {
protected:
    PopupsWithoutSoundPlayer() : PopupFixture(false) {}
};

TEST_F(PopupsWithoutSoundPlayer, PopupsMakeNoSoundWithoutASoundPlayer) {
    BuildLayer();
    ASSERT_NE(manager->OpenPopup(ePopup::RateUs), nullptr);
    manager->ClosePopupAll();
    EXPECT_TRUE(OpenNames().empty());
}

TEST_F(PopupFixture, ASecondLayerRemovesItselfAndTheFirstKeepsWorking) {
    BuildLayer();
    PopupManager* first = manager;
    // Held as a Ref, not a raw pointer, because the component is expected to be gone after the
    // next frame: the Ref then tests false, where a raw pointer would dangle.
    Ref<PopupManager> second = BuildPopupLayer(canvasObject);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Find("PopupManager")->GetComponent<PopupManager>(), first);
    EXPECT_EQ(PopupManager::Instance(), first);
    EXPECT_NE(first->OpenPopup(ePopup::Setting), nullptr);
}

// Through the event system: the black panel swallows taps meant for the screen behind it.
TEST_F(PopupFixture, TheBlackPanelBlocksTapsOnlyWhileAPopupIsOpen) {
    // Created before the layer on the same canvas, so that the layer's panel comes later and lies
    // in front of it.
    SceneObject* behind = ui::CreateUIObject("screen_button", canvasObject);
    ui::RectOf(behind)->SetSizeDelta({160, 100});
    ui::RectOf(behind)->SetAnchoredPosition({-500, 280});  // clear of every panel
    behind->AddComponent<ui::Image>();
    int clicks = 0;
    behind->AddComponent<ui::Button>()->onClick.Add([&] { ++clicks; });
    BuildLayer();

    // The control tap: it proves the button can be reached, so a count that stays at 1 below is
    // the panel's doing. The count runs 1, 1, 2.
    Tap(behind);
    EXPECT_EQ(clicks, 1);
    manager->OpenPopup(ePopup::Setting);
    Tap(behind);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(manager->IsOpenPopup(ePopup::Setting));  // tapping the dim does not close
    manager->ClosePopupAll();
    Tap(behind);
    EXPECT_EQ(clicks, 2);
}

namespace {

// `popupObject` narrows the search for `button`, because settings and result both name theirs
// "btn_popup_close" and a search by that name alone could find the wrong one.
struct CloseCase {
    const char* name;
    ePopup popup;
    const char* popupObject;
    const char* button;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class CloseButtonCases : public PopupFixture, public ::testing::WithParamInterface<CloseCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Manager, CloseButtonCases,
                         ::testing::Values(CloseCase{"SettingCross", ePopup::Setting,
                                                     "popup_setting", "btn_popup_close"},
                                           CloseCase{"RateUsLater", ePopup::RateUs, "popup_rateus",
                                                     "btn_rateus_close"},
                                           CloseCase{"ResultOk", ePopup::ResultVideo,
                                                     "popup_resultvideo", "btn_popup_close"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CloseButtonCases, ATapOnTheCloseButtonClosesThePopup) {
    const CloseCase& c = GetParam();
    BuildLayer();
    manager->OpenPopup(c.popup);
    // Gives the popup its first frame, in which its start can attach handlers, before the tap.
    Frames(1);
    SceneObject* button = Find(c.button, Find(c.popupObject));
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetComponent<Tavokit::ButtonScroll>(), nullptr);
    sound->played.clear();

    Tap(button);

    EXPECT_TRUE(OpenNames().empty());
    EXPECT_FALSE(manager->IsOpenPopupAny());
    EXPECT_FALSE(BlackPanelShown());
    // Guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(sound->played.empty());
    // Only the last sound is compared: the result popup also stops its reward sound on closing, so
    // one full list would not fit all three rows.
    EXPECT_EQ(sound->played.back(), "play popup_close");
}

TEST_F(PopupFixture, TheSettingsRateUsButtonOpensTheRateUsPopup) {
    BuildLayer();
    manager->OpenPopup(ePopup::Setting);
    Frames(1);
    sound->played.clear();

    Tap(Find("btn_rateus"));

    EXPECT_EQ(OpenNames(), std::vector<std::string>{"popup_rateus"});
    EXPECT_TRUE(manager->IsOpenPopup(ePopup::RateUs));
    EXPECT_EQ(log->Count("ACT_Option_RateUs"), 1);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"play popup_close", "play popup_open"}));
}
