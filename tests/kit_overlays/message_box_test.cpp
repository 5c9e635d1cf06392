// The message box as a player meets it: shown with its texts and buttons, answered by tapping
// through the real event system, replaced, hidden, and heard through the sound player.
#include "overlay_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/standalone_input_module.h"
#include "tests/support/find_named.h"

using namespace overlays;
using Box = Tavokit::TavoMessageBox;

namespace {

// Box::goBox is static and changes whenever a box is shown, replaced or closed, so the helpers
// read it at each use and keep no copy.
class MessageBoxTest : public OverlayFixture {
protected:
    // The base fixture has built the app by the time this body runs, so the sound player can be
    // added here. Passing false leaves the app without one.
    explicit MessageBoxTest(bool withSoundPlayer = true) {
        if (withSoundPlayer) sounds = FakeSoundPlayer::RegisterWith(app);
    }

    // A callback that records its results, and whether its box was still alive when called.
    Box::Callback Recorder(std::vector<Box::ClickResult>& out) {
        // Writes into the caller's vector by reference, so that vector must outlive the box. The
        // alive flag is overwritten by each call and holds the answer for the last one.
        return [this, &out](Box::ClickResult r) {
            out.push_back(r);
            aliveInCallback = Box::goBox && !Box::goBox->IsDestroyed();
        };
    }

    // The active object of that name inside the shown box.
    SceneObject* InBox(const std::string& name) const {
        // Searching under the box keeps out objects of the same name elsewhere in the scene. Both
        // OK buttons are called btn_ok, and since inactive ones are passed over, the name finds
        // the one on show.
        return Box::goBox ? testsupport::FindNamedUnder(Box::goBox->sceneObject(), name) : nullptr;
    }

    // The box must have had a frame before the first tap, because that frame is when it provides
    // an event system. A failed ASSERT here ends only this helper, and the calling test goes on.
    void TapObject(const std::string& name) {
        SceneObject* o = InBox(name);
        ASSERT_NE(o, nullptr) << name;
        Vec2 p = ScreenCentre(o);
        input->Tap(p.x, p.y);
        // Callers check the outcome straight after this, so the frames that carry the tap through
        // to the button are stepped here.
        Frames(3);
    }

    // Stays null when the fixture was built without a sound player, so those tests must not read
    // it.
    FakeSoundPlayer* sounds = nullptr;
    bool aliveInCallback = false;
};

TEST_F(MessageBoxTest, ShowPutsTheTextsUpUnchangedWithTheButtonsOfItsType) {
    // The {0} and <b> are there to be left alone: the message must not be taken for a format
    // string or lose its markup.
    Box::Show(Box::ButtonType::OK, "FAILED", "The limit has been exceeded! {0} <b>", nullptr);
    ASSERT_TRUE(Box::IsShow());
    EXPECT_EQ(Box::goBox->sceneObject()->name(), "TavoMessageBox");
    EXPECT_EQ(Box::goBox->txt_title->text(), "FAILED");
    EXPECT_EQ(Box::goBox->txt_msg->text(), "The limit has been exceeded! {0} <b>");
    EXPECT_TRUE(Box::goBox->m_btn_one_ok->sceneObject()->activeSelf());
    EXPECT_FALSE(Box::goBox->m_btn_two_ok->sceneObject()->activeSelf());
    EXPECT_FALSE(Box::goBox->m_btn_two_cancel->sceneObject()->activeSelf());

    // This replaces the first box, so the checks below go through goBox again; a pointer kept from
    // above would refer to the old one.
    Box::Show(Box::ButtonType::OKCancel, "CONFIRM", "Do you want to exit?", nullptr);
    EXPECT_FALSE(Box::goBox->m_btn_one_ok->sceneObject()->activeSelf());
    EXPECT_TRUE(Box::goBox->m_btn_two_ok->sceneObject()->activeSelf());
    EXPECT_TRUE(Box::goBox->m_btn_two_cancel->sceneObject()->activeSelf());
    EXPECT_EQ(Box::goBox->m_btn_two_ok->sceneObject()->name(), "btn_ok");
    EXPECT_EQ(Box::goBox->m_btn_one_ok->sceneObject()->name(), "btn_ok");
    EXPECT_EQ(Box::goBox->m_btn_two_cancel->sceneObject()->name(), "btn_cancel");
}

struct TapCase {
    const char* name;
    Box::ButtonType type;
    const char* button;
    Box::ClickResult expected;
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class TapButton : public MessageBoxTest, public ::testing::WithParamInterface<TapCase> {};

// The order matters to callers: the callback runs first, with the box still standing, and only
// then does the box close. The exact list of sounds also rules out a second opening or closing.
TEST_P(TapButton, AnswersTheCallbackBeforeClosingWithASound) {
    const TapCase& c = GetParam();
    std::vector<Box::ClickResult> results;
    Box::Show(c.type, "CONFIRM", "Are you sure you want to reset?", Recorder(results));
    Frames(1);
    TapObject(c.button);
    EXPECT_EQ(results, std::vector<Box::ClickResult>{c.expected});
    EXPECT_TRUE(aliveInCallback) << "the box still stands while its callback runs";
    EXPECT_FALSE(Box::IsShow());
    EXPECT_EQ(CountObjects("TavoMessageBox"), 0);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"play popup_open", "play popup_close"}));
}

// OneOk and TwoOk tap the same name but reach different buttons, since the type decides which
// btn_ok is active.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TapButton,
    ::testing::Values(TapCase{"OneOk", Box::ButtonType::OK, "btn_ok", Box::ClickResult::OK},
                      TapCase{"TwoOk", Box::ButtonType::OKCancel, "btn_ok", Box::ClickResult::OK},
                      TapCase{"TwoCancel", Box::ButtonType::OKCancel, "btn_cancel",
                              Box::ClickResult::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, TapsBesideThePanelReachNothingUnderTheBox) {
    // The game's own screen: a button over the whole screen on an ordinary canvas.
    SceneObject* screen = ui::CreateUIObject("game screen");
    screen->AddComponent<ui::Canvas>();
    screen->AddComponent<ui::GraphicRaycaster>();
    SceneObject* under = ui::CreateUIObject("under", screen);
    // Anchors at opposite corners with no extra size stretch the button over its whole parent, so
    // the point tapped below lies on it.
    ui::RectOf(under)->SetAnchors({0, 0}, {1, 1});
    ui::RectOf(under)->SetSizeDelta({0, 0});
    under->AddComponent<ui::Image>();
    int underClicks = 0;
    under->AddComponent<ui::Button>()->onClick.Add([&] { ++underClicks; });

    std::vector<Box::ClickResult> results;
    Box::Show(Box::ButtonType::OKCancel, "CONFIRM", "Do you want to save changes?",
              Recorder(results));
    Frames(1);
    // A point near the top left corner, on the cover and clear of the panel. The tap must neither
    // reach the game nor count as an answer.
    input->Tap(20, 20);
    Frames(3);
    EXPECT_EQ(underClicks, 0);
    EXPECT_TRUE(Box::IsShow());
    EXPECT_TRUE(results.empty());
    Box::Hide();
    Frames(1);
    // The same tap at the same point now gets through, which proves that the box stopped the first
    // one and not a badly built button. It also needs the event system the box made to outlive the
    // box, as this test creates none.
    input->Tap(20, 20);
    Frames(3);
    EXPECT_EQ(underClicks, 1) << "the screen answers again once the box is gone";
}

TEST_F(MessageBoxTest, ShowingAgainReplacesTheBoxWithoutCallingTheFirstCallback) {
    std::vector<Box::ClickResult> first, second;
    Box::Show(Box::ButtonType::OKCancel, "CONFIRM", "Are you sure you want to delete it?",
              Recorder(first));
    // Held in a Ref because the next Show ends this box at once: the check after it runs before
    // any frame is stepped.
    Ref<Box> old = Box::goBox;
    Frames(1);
    Box::Show(Box::ButtonType::OK, "FAILED", "Video is not available, please try again later",
              Recorder(second));
    EXPECT_FALSE(old);
    Frames(1);
    EXPECT_EQ(CountObjects("TavoMessageBox"), 1);
    TapObject("btn_ok");
    // The replaced box never got an answer, so its callback is dropped, not called with Cancel.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<Box::ClickResult>{Box::ClickResult::OK});
    // Replacing is silent; only the two openings and the one close are heard.
    EXPECT_EQ(sounds->played,
              (std::vector<std::string>{"play popup_open", "play popup_open", "play popup_close"}));
}

// Closing from code differs from answering: no callback and no closing sound. IsShow is false at
// once, while the count of objects is read only after some frames.
TEST_F(MessageBoxTest, HideRemovesTheBoxWithoutItsCallbackOrASound) {
    Box::Hide();  // nothing shown: nothing happens
    EXPECT_TRUE(sounds->played.empty());
    std::vector<Box::ClickResult> results;
    Box::Show(Box::ButtonType::OK, "CONFIRM", "Watch an ad to save?", Recorder(results));
    Frames(1);
    Box::Hide();
    EXPECT_FALSE(Box::IsShow());
    Frames(5);
    EXPECT_EQ(CountObjects("TavoMessageBox"), 0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"play popup_open"});
}

// The first box closes itself after its callback returns, and by then goBox already points at the
// new box. The close must take away the box that was tapped, not whichever is current.
TEST_F(MessageBoxTest, CallbackThatShowsAnotherBoxKeepsTheNewOneOpen) {
    std::vector<Box::ClickResult> chained;
    Box::Show(Box::ButtonType::OKCancel, "CONFIRM", "Watch video ad to get reward?",
              [&](Box::ClickResult) {
                  Box::Show(Box::ButtonType::OK, "FAILED",
                            "Video is not available, please try again later", Recorder(chained));
              });
    Frames(1);
    TapObject("btn_ok");
    ASSERT_TRUE(Box::IsShow());
    EXPECT_EQ(Box::goBox->txt_title->text(), "FAILED");
    Frames(2);
    // Exactly one is left: the answered box is gone and the new one was not taken along with it.
    EXPECT_EQ(CountObjects("TavoMessageBox"), 1);
    TapObject("btn_ok");
    EXPECT_EQ(chained, std::vector<Box::ClickResult>{Box::ClickResult::OK});
    EXPECT_FALSE(Box::IsShow());
}

TEST_F(MessageBoxTest, WithoutACallbackOkJustCloses) {
    Box::Show(Box::ButtonType::OK, "FAILED", "The limit has been exceeded!", nullptr);
    Frames(1);
    TapObject("btn_ok");
    EXPECT_FALSE(Box::IsShow());
}

TEST_F(MessageBoxTest, UnknownButtonTypeLogsAndLeavesABoxNoButtonAnswers) {
    std::vector<Box::ClickResult> results;
    // A value outside the two types used elsewhere here. The box still opens with its texts, and
    // the number goes into the log.
    Box::Show(static_cast<Box::ButtonType>(7), "CONFIRM", "Do you want to edit it?",
              Recorder(results));
    EXPECT_TRUE(log->Contains("Not Define Option:7"));
    ASSERT_TRUE(Box::IsShow());
    EXPECT_EQ(Box::goBox->txt_msg->text(), "Do you want to edit it?");
    Frames(1);
    // TapObject insists on finding an active button, so both names are on show here; they just
    // answer nothing. Only code can take such a box away.
    TapObject("btn_cancel");
    TapObject("btn_ok");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Box::IsShow());
    Box::Hide();
    EXPECT_FALSE(Box::IsShow());
}

// Whether the scene brings its own event system, and how many there should be in all once the box
// has had a frame.
struct EventSystemCase {
    const char* name;
    bool sceneHasOne;
    int expectedSystems;
    friend void PrintTo(const EventSystemCase& c, std::ostream* os) { *os << c.name; }
};

class BoxEventSystem : public MessageBoxTest,
                       public ::testing::WithParamInterface<EventSystemCase> {};

TEST_P(BoxEventSystem, FirstFrameMakesSureUiInputWorks) {
    const EventSystemCase& c = GetParam();
    if (c.sceneHasOne) {
        // Named differently from the one the box makes, so that counting "EventSystem" by name
        // counts only the box's own.
        SceneObject* es = SceneObject::Create("scene events");
        es->AddComponent<ui::EventSystem>();
        es->AddComponent<ui::StandaloneInputModule>();
    }
    Box::Show(Box::ButtonType::OK, "CONFIRM", "Do you want to exit?", nullptr);
    EXPECT_EQ(CountObjects("EventSystem"), 0) << "made in the box's first frame, not before";
    Frames(1);
    // The count by type takes in every event system, whoever made it; the count by name below
    // tells whose it is. There must be one in all either way, so the box adds its own only when
    // the scene has none.
    EXPECT_EQ(app.FindObjectsOfType<ui::EventSystem>().size(), size_t(c.expectedSystems));
    EXPECT_EQ(CountObjects("EventSystem"), c.sceneHasOne ? 0 : 1);
    if (!c.sceneHasOne) {
        EXPECT_NE(FindObject("EventSystem")->GetComponent<ui::StandaloneInputModule>(), nullptr);
    }
    TapObject("btn_ok");
    EXPECT_FALSE(Box::IsShow()) << "the box answers a tap either way";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BoxEventSystem,
                         ::testing::Values(EventSystemCase{"WithoutOne", false, 1},
                                           EventSystemCase{"WithOne", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same fixture with no sound player in the app, so sounds is null and only the answer and the
// closing can be checked.
class MessageBoxWithoutSoundPlayer : public MessageBoxTest {
protected:
    MessageBoxWithoutSoundPlayer() : MessageBoxTest(false) {}
};

// Opening and closing both ask for a sound, so one tap on Cancel takes the box through both places
// where the player is absent.
TEST_F(MessageBoxWithoutSoundPlayer, WithoutASoundPlayerTheBoxStillWorks) {
    std::vector<Box::ClickResult> results;
    Box::Show(Box::ButtonType::OKCancel, "CONFIRM", "Are you sure you want to delete all?",
              Recorder(results));
    Frames(1);
    TapObject("btn_cancel");
    EXPECT_EQ(results, std::vector<Box::ClickResult>{Box::ClickResult::Cancel});
    EXPECT_FALSE(Box::IsShow());
}

}  // namespace
