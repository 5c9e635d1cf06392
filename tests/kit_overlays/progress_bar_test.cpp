// The loading panel: hidden until shown, following progress, filling up at the end and going,
// and the loading pictures taking turns.
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kit/loading_picture_trigger.h"
#include "overlay_fixture.h"
#include "platform/core/scene_manager.h"

using namespace overlays;
using Tavokit::LoadingPictureTrigger;
using Tavokit::TavoProgressBar;

namespace {

using ProgressBarTest = OverlayFixture;

TEST_F(ProgressBarTest, TemplateStartsHiddenAndShowOpensItWithAnEmptySlider) {
    // Made straight from the template, past Show, to see the state it has before anything opens
    // it.
    SceneObject* raw = Instantiate("TavoProgressBar");
    ASSERT_NE(raw, nullptr);
    auto* built = raw->GetComponent<TavoProgressBar>();
    ASSERT_TRUE(built->goLoadingProgress && built->loading_slider && built->random_img);
    EXPECT_FALSE(built->goLoadingProgress->activeSelf()) << "hidden from its creation step";

    TavoProgressBar* bar = TavoProgressBar::Show();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sceneObject()->name(), "TavoProgressBar");
    EXPECT_TRUE(bar->goLoadingProgress->activeInHierarchy());
    EXPECT_EQ(bar->loading_slider->value(), 0.0f);

    bar->UpdateLoadingProgress(0.4f);
    EXPECT_FLOAT_EQ(bar->loading_slider->value(), 0.4f);
    // Opening resets the slider only when the panel was closed. Here it is open, so 0.4 stays;
    // after the Disable below, the next Enable starts again from 0.
    bar->EnableLoadingProgress();  // already open: the progress stays
    EXPECT_FLOAT_EQ(bar->loading_slider->value(), 0.4f);
    bar->DisableLoaidngProgress();
    EXPECT_FALSE(bar->goLoadingProgress->activeSelf());
    bar->EnableLoadingProgress();
    EXPECT_EQ(bar->loading_slider->value(), 0.0f);

    // Nobody keeps a record of the bar: every Show makes another.
    EXPECT_NE(TavoProgressBar::Show(), bar);
    // The three are the raw one from the template and the two made by Show.
    EXPECT_EQ(app.FindObjectsOfType<TavoProgressBar>(true).size(), 3u);
}

// A full slider leaves nothing to fill, so the bar goes in the frame the routine starts in, but
// not before that frame's end: LateUpdate still finds it alive.
TEST_F(ProgressBarTest, EndOnAFullSliderDestroysTheBarAtTheEndOfThatFrame) {
    Ref<TavoProgressBar> bar = TavoProgressBar::Show();
    bar->UpdateLoadingProgress(1);
    bool aliveInLateUpdate = false;
    host->onUpdate = [&] {
        if (Time::frameCount() == 1) host->StartRoutine(bar->EndLoadingProgress());
    };
    host->onLateUpdate = [&] {
        if (Time::frameCount() == 1) aliveInLateUpdate = static_cast<bool>(bar);
    };
    Frames(1);
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(bar);
    EXPECT_EQ(CountObjects("TavoProgressBar"), 0);
}

struct FillCase {
    const char* name;
    float start;
    // 0 stops game time, so the paused case fills only if the routine counts real time.
    float timeScale;
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class EndFill : public OverlayFixture, public ::testing::WithParamInterface<FillCase> {};

// Steps until the slider is full and wants a rise in each frame, whatever the starting value or
// time scale.
TEST_P(EndFill, SliderRisesEveryFrameAndIsFullWithinOneSecondOfRealTime) {
    const FillCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Ref<TavoProgressBar> bar = TavoProgressBar::Show();
    bar->UpdateLoadingProgress(c.start);
    RoutineHandle end = host->StartRoutine(bar->EndLoadingProgress());
    float last = bar->loading_slider->value();
    int frames = 0;
    // The cap stops a slider that never fills from hanging the test; the limit of 60 below then
    // reports it.
    while (bar && bar->loading_slider->value() < 1 && frames < 200) {
        Frames(1);
        ++frames;
        // The bar may destroy itself during the step, and reading its slider after that would go
        // through an empty Ref.
        if (!bar) break;
        const float v = bar->loading_slider->value();
        EXPECT_GT(v, last) << "frame " << frames;
        last = v;
    }
    // The timer passes 1 s on frame 60 at the latest; the frame after sees a full slider.
    EXPECT_LE(frames, 60);
    // The fill and the destruction are a frame apart: the routine first sets the slider to full,
    // then finds it full on its next turn and removes the bar.
    Frames(1);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(end.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Cases, EndFill,
                         ::testing::Values(FillCase{"FromEmpty", 0.0f, 1.0f},
                                           FillCase{"FromHalf", 0.5f, 1.0f},
                                           FillCase{"GamePaused", 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressBarTest, EndWithoutASliderStopsAtOnceAndKeepsTheBar) {
    Ref<TavoProgressBar> bar = TavoProgressBar::Show();
    Destroy(bar->loading_slider->sceneObject());
    // StartRoutine runs the routine up to its first wait, so one that gives up at once is already
    // finished here, with no frame stepped.
    RoutineHandle end = host->StartRoutine(bar->EndLoadingProgress());
    EXPECT_FALSE(end.IsRunning());
    Frames(3);
    EXPECT_TRUE(bar);
}

TEST_F(ProgressBarTest, BarDestroyedByOthersWhileEndingStopsTheEndQuietly) {
    Ref<TavoProgressBar> bar = TavoProgressBar::Show();
    RoutineHandle end = host->StartRoutine(bar->EndLoadingProgress());
    // Three frames of a fill that takes up to sixty, so the routine is caught in the middle.
    Frames(3);
    ASSERT_TRUE(end.IsRunning());
    // The routine belongs to the host, which lives on, so the end of the bar does not stop it by
    // itself. It has to notice that the bar is gone before it touches the slider again.
    Destroy(bar->sceneObject());
    Frames(3);
    EXPECT_FALSE(end.IsRunning());
    EXPECT_FALSE(log->Contains("threw"));
}

TEST_F(ProgressBarTest, PicturesTakeTurnsInNumberOrderFromOneBarOrMany) {
    TavoProgressBar* bar = TavoProgressBar::Show();  // opening the panel shows the first
    // The fixture sets the counter back to 1, so the panel opens with loading_01. There are three
    // pictures, so the third Fire looks for a fourth, finds none and goes back to the first.
    std::vector<std::string> shown{bar->random_img->sprite->name()};
    for (int i = 0; i < 3; ++i) {
        LoadingPictureTrigger::Fire(*bar);
        shown.push_back(bar->random_img->sprite->name());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"loading_01", "loading_02", "loading_03", "loading_01"}));
    EXPECT_TRUE(bar->random_img->enabled());
    // The image takes on the size of the picture it shows.
    EXPECT_EQ(ui::RectOf(bar->random_img.get())->sizeDelta(), (Vec2{512, 288}));
    // The next bar carries on where this one stopped.
    EXPECT_EQ(TavoProgressBar::Show()->random_img->sprite->name(), "loading_02");
}

// A resource folder holding only the pictures a case names.
class PictureFolder : public OverlayFixture {
protected:
    // Folder() is static because it is called here before any part of this object exists. The
    // catalogue gets the path before the folder is made, and AddPicture fills it afterwards.
    PictureFolder() : OverlayFixture(Folder().string()) {}
    // Folder() works the path out again and gets the same one, as the running test has not
    // changed. A case that added no picture has no folder, and remove_all accepts that.
    ~PictureFolder() override { std::filesystem::remove_all(Folder()); }

    static std::filesystem::path Folder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised tests contain slashes, which would turn one folder into several
        // nested ones. The process id in the path keeps test runs side by side from sharing files.
        for (char& ch : name) {
            if (ch == '/') ch = '_';
        }
        return std::filesystem::path(::testing::TempDir()) /
               ("tavo_pictures_" + std::to_string(getpid()) + "_" + name);
    }

    // The number is padded to two digits, so 1 becomes loading/loading_01.png. The picture is 4x4,
    // a size the test can tell from that of the real pictures.
    void AddPicture(int number) {
        std::filesystem::create_directories(Folder() / "loading");
        Texture2D pixels(4, 4);
        pixels.Fill({200, 100, 50, 255});
        auto png = pixels.EncodeToPNG();
        std::ofstream out(Folder() / "loading" / fmt::format("loading_{:02}.png", number),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
};

struct PictureCase {
    const char* name;
    std::vector<int> packaged;
    // The counter before and after: it names the picture to try next, not the one last shown.
    int nextId;
    const char* shown;  // empty: no picture
    int nextIdAfter;
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

class PictureCycle : public PictureFolder, public ::testing::WithParamInterface<PictureCase> {};

// Tries the numbered picture, then number 1, then gives up. With 1 and 3 packaged and the counter
// at 2, it shows 1 and moves to 2, so 3 is not reached. With only 2 packaged and the counter at 3,
// both tries fail: the image is switched off and the counter returns to 1.
TEST_P(PictureCycle, ShowsTheNumberedPictureOrStartsAgainAtOne) {
    const PictureCase& c = GetParam();
    for (int n : c.packaged) AddPicture(n);
    SceneObject* o = Instantiate("TavoProgressBar");
    auto* bar = o->GetComponent<TavoProgressBar>();
    // Emptied so that a picture set earlier cannot pass for the one Fire should bring.
    bar->random_img->sprite.reset();
    TavoProgressBar::s_next_id = c.nextId;
    LoadingPictureTrigger::Fire(*bar);
    const std::string expected = c.shown;
    EXPECT_EQ(bar->random_img->enabled(), !expected.empty());
    EXPECT_EQ(bar->random_img->sprite ? bar->random_img->sprite->name() : "", expected);
    EXPECT_EQ(TavoProgressBar::s_next_id, c.nextIdAfter);
    if (!expected.empty()) {
        EXPECT_EQ(ui::RectOf(bar->random_img.get())->sizeDelta(), (Vec2{4, 4}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureCycle,
    ::testing::Values(PictureCase{"NextOneIsThere", {1, 2}, 2, "loading_02", 3},
                      PictureCase{"PastTheLastStartsAgain", {1, 2}, 3, "loading_01", 2},
                      PictureCase{"GapStartsAgain", {1, 3}, 2, "loading_01", 2},
                      PictureCase{"NoneAtAllHidesThePicture", {}, 2, "", 1},
                      PictureCase{"NoFirstPictureHidesIt", {2}, 3, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
