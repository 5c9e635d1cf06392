// The reward-result popup: the picture it shows, the item granted exactly once on closing,
// and the failure message.
#include "shell/popups/popup_result_video.h"

#include "kit/tavo_message_box.h"
#include "platform/render/texture2d.h"
#include "platform/ui/button.h"
#include "popup_fixture.h"

using namespace popups_test;

namespace {

// Follows the reward popup from opening, through Init with a picture and a callback, to closing,
// where the callback grants the item. Whichever way the popup is closed, by its button, by the
// manager or by another popup taking its place, the grant has to happen, and no second close may
// repeat it. The picture tests read the size Init leaves on the image, and the failure tests go
// through a static call that shows a message box in place of a result.
std::shared_ptr<Sprite> SpriteOf(int w, int h) {
    return Sprite::Create(std::make_shared<Texture2D>(w, h), Rect(0, 0, float(w), float(h)));
}

class ResultPopup : public PopupFixture {
protected:
    // Init has to follow each opening, as it supplies the picture and callback for that showing.
    // The null check is an EXPECT because gtest's ASSERT macros only work in functions returning
    // void; callers that use the popup assert on it themselves.
    PopupResultVideo* OpenResult(std::shared_ptr<Sprite> spr, std::function<void()> callback) {
        auto* popup = static_cast<PopupResultVideo*>(manager->OpenPopup(ePopup::ResultVideo));
        EXPECT_NE(popup, nullptr);
        if (popup) popup->Init(std::move(spr), std::move(callback));
        return popup;
    }

    // A stand-in for the kit's box template: a title, a message and its one OK button.
    void RegisterMessageBox() {
        app.templates().Register("TavoMessageBox", [](SceneObject* parent) {
            SceneObject* root = ui::CreateUIObject("TavoMessageBox", parent);
            auto* box = root->AddComponent<Tavokit::TavoMessageBox>();
            box->txt_title = ui::CreateUIObject("title", root)->AddComponent<ui::Text>();
            box->txt_msg = ui::CreateUIObject("msg", root)->AddComponent<ui::Text>();
            box->m_btn_one_ok = ui::CreateUIObject("ok", root)->AddComponent<ui::Button>();
            return root;
        });
    }
};

}  // namespace

TEST_F(ResultPopup, ClosingTwiceGrantsTheItemOnce) {
    BuildLayer();
    int granted = 0;
    PopupResultVideo* popup = OpenResult(SpriteOf(64, 64), [&] { ++granted; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(granted, 0);  // not on opening: only when the player closes it

    manager->ClosePopupAll();
    EXPECT_EQ(granted, 1);
    // The pointer is still used after closing: a closed window stays in the scene and is only
    // hidden. Both this call and the next reach an already closed popup, so the count stays at 1.
    popup->CloseWindow();
    manager->ClosePopupAll();
    EXPECT_EQ(granted, 1);
}

TEST_F(ResultPopup, TheOkButtonGrantsAndStopsTheRewardSound) {
    BuildLayer();
    int granted = 0;
    OpenResult(SpriteOf(64, 64), [&] { ++granted; });
    Frames(1);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"play popup_open", "play open_reward"}));
    sound->played.clear();

    // Searched under the result popup, since the settings popup has a button of the same name.
    Tap(Find("btn_popup_close", Find("popup_resultvideo")));

    EXPECT_EQ(granted, 1);
    // The reward sound is stopped before the close sound starts.
    EXPECT_EQ(sound->played, (std::vector<std::string>{"stop open_reward", "play popup_close"}));
    EXPECT_FALSE(manager->IsOpenPopupAny());
}

// Opening another popup over the result also closes it, and that close grants the item.
TEST_F(ResultPopup, AnotherPopupOverTheResultGrantsTheItem) {
    BuildLayer();
    int granted = 0;
    OpenResult(SpriteOf(64, 64), [&] { ++granted; });
    manager->OpenPopup(ePopup::Setting);
    // No frame runs in between, so the grant has to happen inside the OpenPopup call itself.
    EXPECT_EQ(granted, 1);
}

namespace {

struct ResultPictureCase {
    int w, h;
    Vec2 expected;
};

}  // namespace

TEST_F(ResultPopup, ThePictureIsFittedIntoTheBoxKeepingItsShape) {
    BuildLayer();
    // The longer side becomes 230 and the other keeps the ratio: 200x100 scales by 1.15 to
    // 230x115, 920x460 by 0.25 to the same size, and 50x50 is enlarged to 230x230.
    for (const ResultPictureCase& c : {ResultPictureCase{200, 100, {230, 115}}, ResultPictureCase{100, 200, {115, 230}},
                             ResultPictureCase{50, 50, {230, 230}}, ResultPictureCase{920, 460, {230, 115}}}) {
        // The same popup is opened again each round without closing, so the size must come from
        // the new sprite and not build on the previous one.
        PopupResultVideo* popup = OpenResult(SpriteOf(c.w, c.h), nullptr);
        ASSERT_NE(popup, nullptr);
        const Vec2 size = ui::RectOf(popup->m_img_item.get())->sizeDelta();
        EXPECT_NEAR(size.x, c.expected.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(size.y, c.expected.y, 0.01f) << c.w << "x" << c.h;
        EXPECT_EQ(popup->m_img_item->sprite.get() != nullptr, true);
    }
}

TEST_F(ResultPopup, AFailedVideoClosesThePopupsAndSaysSo) {
    RegisterMessageBox();
    BuildLayer();
    manager->OpenPopup(ePopup::Setting);

    PopupResultVideo::FailedShowVidow("Video is not available, please try again later");

    EXPECT_FALSE(manager->IsOpenPopupAny());
    // An ASSERT, because the lines below go through goBox.
    ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_title->text(), "FAILED");
    EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_msg->text(),
              "Video is not available, please try again later");
    // Its OK does nothing but close the box.
    Tavokit::TavoMessageBox::goBox->m_btn_one_ok->Press();
    Frames(1);
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_FALSE(manager->IsOpenPopupAny());
}

// The message is a format with no arguments: doubled braces collapse, a stray one is kept.
TEST_F(ResultPopup, TheFailureMessageIsFormattedWithoutArguments) {
    RegisterMessageBox();
    // "{{later}}" is a valid format and loses one pair of braces. "broken {" is malformed and "{0}
    // left" asks for an argument that is not there, so both are shown as they came.
    for (auto [msg, shown] :
         {std::pair{"try {{later}}", "try {later}"}, std::pair{"broken {", "broken {"},
          std::pair{"{0} left", "{0} left"}}) {
        // The box of the previous round is not closed first, so each call has to bring up its own
        // text.
        PopupResultVideo::FailedShowVidow(msg);
        ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
        EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_msg->text(), shown);
    }
}
