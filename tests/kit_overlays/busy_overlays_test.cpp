// What the overlays tell automation: which of them keep the game busy, which hide the whole
// screen outside the UI's raycast, and under which names their covers take a press.
#include <ostream>

#include "overlay_fixture.h"
#include "platform/core/busy.h"
#include "platform/ui/event_system.h"

using namespace overlays;

namespace {

struct OverlayCase {
    const char* name;
    void (*show)();
    void (*hide)();
    const char* busy;       // DescribeBusy while it shows; "" when it does not count
    bool coversScreen;      // hides the screen outside the raycast
    const char* cornerHit;  // what a press in a corner reaches; "" for nothing
    const char* centreHit;  // and one in the middle
};

std::ostream& operator<<(std::ostream& os, const OverlayCase& c) {
    return os << c.name;
}

class BusyOverlays : public OverlayFixture, public ::testing::WithParamInterface<OverlayCase> {
protected:
    BusyOverlays() {
        if (!ui::EventSystem::current())
            SceneObject::Create("events")->AddComponent<ui::EventSystem>();
    }
    std::string TopHitAt(Vec2 p) const {
        auto hits = ui::EventSystem::current()->RaycastAll(p);
        return hits.empty() ? "" : hits.front().object->name();
    }
};

TEST_P(BusyOverlays, SayWhatTheyAreWhileTheyShow) {
    const OverlayCase& c = GetParam();
    EXPECT_EQ(DescribeBusy(CollectBusy(app)), "");
    c.show();
    Frames(1);
    std::vector<BusyItem> busy = CollectBusy(app);
    EXPECT_EQ(DescribeBusy(busy), c.busy);
    bool covers = false;
    for (auto& item : busy) covers = covers || item.coversScreen;
    EXPECT_EQ(covers, c.coversScreen);
    EXPECT_EQ(TopHitAt({8, 8}), c.cornerHit);
    EXPECT_EQ(TopHitAt({640, 360}), c.centreHit);
    if (c.coversScreen) return;  // the fade goes by itself as it is drawn
    c.hide();
    Frames(1);
    EXPECT_EQ(DescribeBusy(CollectBusy(app)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kit, BusyOverlays,
    ::testing::Values(
        OverlayCase{"Fade", [] { Tavokit::CameraFade::StartAlphaFade(Color::black, true, 1.0f); },
                    [] {}, "CameraFade (fading)", true, "", ""},
        OverlayCase{"ProgressBar", [] { Tavokit::TavoProgressBar::Show(); },
                    [] {
                        for (auto* bar :
                             App::Current().FindObjectsOfType<Tavokit::TavoProgressBar>())
                            Destroy(bar->sceneObject());
                    },
                    "TavoProgressBar (loading)", false, "loading_cover", "loading_cover"},
        OverlayCase{"Waiting", [] { Tavokit::TavoWaiting::Show(); },
                    [] { Tavokit::TavoWaiting::Hide(); }, "TavoWaiting (waiting)", false,
                    "waiting_cover", "waiting_cover"},
        // A message box stands still: it waits for an answer, it is not busy.
        OverlayCase{"MessageBox",
                    [] {
                        Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OK, "T",
                                                      "M", nullptr);
                    },
                    [] { Tavokit::TavoMessageBox::Hide(); }, "", false, "message_box_cover",
                    "panel"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
