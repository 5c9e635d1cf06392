// The three overlays drawn on a wide 1280x720 screen and a tall 1080x1920 phone: every part
// lies on screen, inside its panel and clear of its neighbours, and the dim or backdrop really
// covers the game. Set TAVO_OVERLAY_SHOTS=DIR to keep each frame as DIR/<case>.png.
#include "overlay_fixture.h"
#include "tests/support/find_named.h"
#include "tests/support/look_checks.h"

using namespace overlays;
using Box = Tavokit::TavoMessageBox;

namespace {

// Green is the strongest channel and blue the weakest. Dimmed relies on that order to recognise
// the game through a dark layer.
constexpr Color32 kGame{120, 200, 90, 255};

using testsupport::Inside;
using testsupport::LookCase;

class TemplateLook : public OverlayFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override {
        const LookCase& c = GetParam();
        ASSERT_TRUE(UseRenderer(c.width, c.height)) << "no headless renderer";
        // The clear colour stands in for the whole game picture, so any pixel no overlay touches
        // should read as kGame.
        SceneObject::Create("game camera")->AddComponent<Camera>()->backgroundColor =
            ToColor(kGame);
    }

    std::shared_ptr<Texture2D> Shot(const std::string& what) {
        return testsupport::Shot(app, *renderer, "TAVO_OVERLAY_SHOTS", what, GetParam());
    }

    // The screen shrunk by the margin on every side: 16 on 1280x720 gives a rectangle at (16, 16)
    // of 1248x688.
    Rect ScreenBounds(float margin) const {
        return Rect(margin, margin, Screen::width() - 2 * margin, Screen::height() - 2 * margin);
    }
    SceneObject* Named(SceneObject* root, const std::string& name) const {
        return testsupport::FindNamedUnder(root, name);
    }
    // Clearly darker than the game, but not black: dimmed, the game still shows through.
    static bool Dimmed(Color32 p) {
        using testsupport::Luma;
        // Black at half opacity turns kGame into about (60, 100, 45), roughly half its luma, which
        // passes. The untouched game fails the upper limit and solid black the lower one, while g
        // > b asks that the game's tint survive.
        return Luma(p) < Luma(kGame) * 0.7 && Luma(p) > Luma(kGame) * 0.25 && p.g > p.b;
    }
};

TEST_P(TemplateLook, MessageBoxFitsWithItsButtonsSideBySideInsideThePanel) {
    Box::Show(Box::ButtonType::OKCancel, "CONFIRM", "Are you sure you want to delete all?",
              nullptr);
    auto f = Shot("message_box_two");
    // goBox is read only after Show, and the rectangles only after the shot, so they belong to the
    // box in the picture.
    SceneObject* root = Box::goBox->sceneObject();
    const Rect panel = ScreenRect(Named(root, "panel"));
    EXPECT_TRUE(Inside(panel, ScreenBounds(16)));
    const Rect ok = ScreenRect(Box::goBox->m_btn_two_ok->sceneObject());
    const Rect cancel = ScreenRect(Box::goBox->m_btn_two_cancel->sceneObject());
    for (const Rect& r : {ok, cancel, ScreenRect(Box::goBox->txt_title->sceneObject()),
                          ScreenRect(Box::goBox->txt_msg->sceneObject())}) {
        EXPECT_TRUE(Inside(r, panel));
    }
    EXPECT_FALSE(ok.Overlaps(cancel));
    // Stricter than not overlapping: OK must lie wholly to the left of Cancel, which also rules
    // out stacked buttons.
    EXPECT_LT(ok.xMax(), cancel.xMin());
    // The panel keeps 16 pixels from the edges, so (4, 4) is always outside it. The cast makes a
    // failure print the green value as a number, not as a character.
    EXPECT_TRUE(Dimmed(PixelAt(*f, 4, 4))) << int(PixelAt(*f, 4, 4).g);
    // The message sits over the cream body, not the rim or the dim.
    const Color32 body = PixelAt(*f, int(panel.center().x), int(panel.y + panel.height * 0.3f));
    // The game's own red is 120 and its green exactly 200, so neither the bare game nor a dimmed
    // one can pass these two checks.
    EXPECT_GT(body.r, 200);
    EXPECT_GT(body.g, 200);

    // Shown while the first box is still up. From here on the parts are looked up through goBox
    // again, not through root, which was taken from the earlier box.
    Box::Show(Box::ButtonType::OK, "FAILED", "Video is not available, please try again later",
              nullptr);
    Shot("message_box_one");
    const Rect one = ScreenRect(Box::goBox->m_btn_one_ok->sceneObject());
    EXPECT_TRUE(Inside(one, ScreenRect(Named(Box::goBox->sceneObject(), "panel"))));
    // A lone button belongs in the middle of the screen: x = 640 on the wide one and 540 on the
    // phone, give or take a pixel for rounding.
    EXPECT_NEAR(one.center().x, Screen::width() * 0.5f, 1.0f);
}

TEST_P(TemplateLook, ProgressBarShowsPictureLabelAndBarOverItsBackdrop) {
    Tavokit::TavoProgressBar* bar = Tavokit::TavoProgressBar::Show();
    bar->UpdateLoadingProgress(0.5f);
    auto f = Shot("progress_bar");
    SceneObject* root = bar->sceneObject();
    const Rect frame = ScreenRect(Named(root, "picture_frame"));
    const Rect picture = ScreenRect(bar->random_img->sceneObject());
    const Rect label = ScreenRect(Named(root, "txt_loading"));
    const Rect track = ScreenRect(bar->loading_slider->sceneObject());
    const Rect fill = ScreenRect(Named(root, "fill"));
    for (const Rect& r : {frame, label, track}) EXPECT_TRUE(Inside(r, ScreenBounds(16)));
    // The frame was just found to be on screen, so a picture inside it is on screen too.
    EXPECT_TRUE(Inside(picture, frame));
    EXPECT_FALSE(frame.Overlaps(label));
    EXPECT_FALSE(label.Overlaps(track));
    // Progress 0.5 must fill half the track: 300 pixels of a 600-pixel one. The matching left
    // edges show that the fill grows from the left and not from the centre.
    EXPECT_NEAR(fill.width, track.width * 0.5f, 1.0f);
    EXPECT_NEAR(fill.xMin(), track.xMin(), 1.0f);
    // The backdrop hides the game entirely.
    const Color32 corner = PixelAt(*f, 4, 4);
    EXPECT_NE(corner, kGame);
    // Being different from kGame would also be true of a thin tint. The game's blue is only 90, so
    // a value above 200 has to come from the backdrop.
    EXPECT_GT(corner.b, 200);
}

TEST_P(TemplateLook, WaitingIndicatorIsCentredOverADim) {
    Tavokit::TavoWaiting::Show();
    auto f = Shot("waiting");
    SceneObject* root = Tavokit::TavoWaiting::s_waiting->sceneObject();
    const Rect panel = ScreenRect(Named(root, "panel"));
    EXPECT_NEAR(panel.center().x, Screen::width() * 0.5f, 1.0f);
    EXPECT_NEAR(panel.center().y, Screen::height() * 0.5f, 1.0f);
    EXPECT_TRUE(Inside(ScreenRect(Named(root, "spinner")), panel));
    // Unlike the progress bar's backdrop, this layer must let the game show through.
    EXPECT_TRUE(Dimmed(PixelAt(*f, 4, 4)));
}

// The names go into the test names unchanged, so they must be free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, TemplateLook,
                         ::testing::Values(LookCase{"Wide", 1280, 720},
                                           LookCase{"TallPhone", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
