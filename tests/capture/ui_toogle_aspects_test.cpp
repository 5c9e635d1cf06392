// The screenshot window's aspect marker: one image per mode, none for None.
#include "capture/ui_toogle_aspects.h"

#include <vector>

#include "capture_fixture.h"
#include "platform/ui/rect_transform.h"

using namespace capturetest;
using Mode = UIToogleAspects::AspectsMode;

namespace {

struct MarkerCase {
    Mode mode;
    bool show16x9;
    bool show1x1;
};

class UIToogleAspectsTest : public CaptureFixture {
protected:
    // The window is built by hand, with both images as its children and the marker on the window
    // itself, so the marker's image fields have to be assigned here before a test calls
    // SetAspectsMenu.
    UIToogleAspectsTest() {
        SceneObject* window = ui::CreateUIObject("screenshot_window");
        img16x9 = ui::CreateUIObject("img_16x9", window)->AddComponent<ui::Image>();
        img1x1 = ui::CreateUIObject("img_1x1", window)->AddComponent<ui::Image>();
        marker = window->AddComponent<UIToogleAspects>();
        marker->m_img_16x9 = img16x9;
        marker->m_img_1x1 = img1x1;
    }

    ui::Image* img16x9 = nullptr;
    ui::Image* img1x1 = nullptr;
    UIToogleAspects* marker = nullptr;
};

TEST_F(UIToogleAspectsTest, ShowsExactlyTheSelectedModesImageFromAnyStart) {
    const std::vector<MarkerCase> cases = {
        {Mode::Aspect_16x9, true, false},
        {Mode::Aspect_1x1, false, true},
        {Mode::None, false, false},
    };
    for (const auto& c : cases) {
        // Each mode runs from both images shown and both hidden. For Aspect_1x1 the first start
        // demands that img_16x9 is switched off and the second that img_1x1 is switched on, so a
        // call that wrote only one image would fail.
        for (bool startShown : {true, false}) {
            img16x9->SetEnabled(startShown);
            img1x1->SetEnabled(startShown);
            marker->SetAspectsMenu(c.mode);
            EXPECT_EQ(img16x9->enabled(), c.show16x9) << int(c.mode) << " from " << startShown;
            EXPECT_EQ(img1x1->enabled(), c.show1x1) << int(c.mode) << " from " << startShown;
        }
    }
}

TEST_F(UIToogleAspectsTest, AMissingImageLeavesTheOtherWorking) {
    // The marker's m_img_16x9 is not cleared here, so both calls below run with a destroyed image
    // assigned.
    Destroy(img16x9);
    marker->SetAspectsMenu(Mode::Aspect_1x1);
    EXPECT_TRUE(img1x1->enabled());
    // The mode whose own image is gone must still hide the other one, which the call before had
    // switched on.
    marker->SetAspectsMenu(Mode::Aspect_16x9);
    EXPECT_FALSE(img1x1->enabled());
}

}  // namespace
