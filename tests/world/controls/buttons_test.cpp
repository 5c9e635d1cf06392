// The panel's buttons and the reset button, pressed as a player presses them, and the mouse
// wheel on the selected object.
#include "tests/support/find_named.h"
#include "tests/world/controls/controls_fixture.h"

namespace controlstest {
namespace {

using PanelButtons = ObjectControls;

// An unknown name is reported here but does not end the test: the null goes on to Tap, where
// RectOfObject adds its own failure instead of reading through it.
engine::SceneObject* Named(engine::App& app, const char* name) {
    engine::SceneObject* o = testsupport::FindNamed(app, name);
    EXPECT_NE(o, nullptr) << name;
    return o;
}

// The angle is read back from the stored text with no save call in between, so each flip has to
// store itself. The object must also still be selected after two presses on the panel.
TEST_F(PanelButtons, FlipMirrorsAndStoresAndASecondFlipReturnsToZero) {
    WorldObject* obj = Place(1);
    Select(obj);
    Frames();
    Tap(Named(app, "btn_flip"));
    EXPECT_NEAR(obj->m_rtAnmation->localEulerAngles().y, 180, 0.01f);
    EXPECT_NEAR(Stored(1, "ry").get<float>(), 180, 0.01f);
    Tap(Named(app, "btn_flip"));
    EXPECT_NEAR(Stored(1, "ry").get<float>(), 0, 0.01f);
    EXPECT_EQ(EventCount("ACT_Picking_Flip"), 2);
    EXPECT_EQ(manager->CurControlObject(), obj);
}

// Ids 1 and 2 are taken, so the lower sticker becomes 3. Its record moves with it: key 1 is gone
// and key 3 holds the sprite, while the object's name and its place among the root's children
// follow the new id.
TEST_F(PanelButtons, LayerGivesTheSelectedObjectTheTopIdAndDrawsItLast) {
    WorldObject* low = Place(1);
    Place(2);
    Select(low);
    Frames();
    Tap(Named(app, "btn_layer"));
    EXPECT_EQ(low->sceneObject()->name(), "0003");
    EXPECT_EQ(manager->m_root->sceneObject()->children().back().get(), low->sceneObject());
    EXPECT_TRUE(Stored(1, "spr_name").is_null());
    EXPECT_EQ(Stored(3, "spr_name"), "bench");
    EXPECT_EQ(EventCount("ACT_Picking_Layer"), 1);
}

// The whole stored text is compared, so a change to any record or to the wallpaper would show, not
// just one to this object.
TEST_F(PanelButtons, FlipAndLayerWithNothingSelectedChangeNothing) {
    WorldObject* obj = Place(1);
    Frames();
    const std::string before = StoredText();
    // The panel's buttons still take a press while nothing is selected.
    Tap(Named(app, "btn_flip"));
    Tap(Named(app, "btn_layer"));
    EXPECT_EQ(StoredText(), before);
    EXPECT_EQ(obj->sceneObject()->name(), "0001");
    EXPECT_NEAR(obj->m_rtAnmation->localEulerAngles().y, 0, 0.01f);
    EXPECT_EQ(EventCount("ACT_Picking_Flip") + EventCount("ACT_Picking_Layer"), 0);
}

TEST_F(PanelButtons, ResetAsksFirstCancelKeepsTheTownOkEmptiesItAndKeepsTheWallpaper) {
    // Set on the table before the first Place, whose SaveFile writes it to the store along with
    // the sticker.
    table->wallpaper_back = "wallpaper_2";
    Place(1);
    Place(2);
    Frames();
    Tap(Named(app, "btn_reset_world"));
    ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
    Tap(Named(app, "btn_cancel"));
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Stored(1, "spr_name"), "bench");
    EXPECT_EQ(manager->m_root->sceneObject()->children().size(), 2u);

    Tap(Named(app, "btn_reset_world"));
    Tap(Named(app, "btn_ok"));
    Frames();
    nlohmann::json j = nlohmann::json::parse(StoredText());
    EXPECT_TRUE(j["worldObjects"].empty());
    EXPECT_EQ(j["wallpaper_back"], "wallpaper_2");
    EXPECT_TRUE(manager->m_root->sceneObject()->children().empty());
    EXPECT_EQ(EventCount("ACT_ClearAll"), 1);
}

TEST_F(PanelButtons, TheWheelScalesTheSelectedObjectThroughTheSliderAndStoresIt) {
    WorldObject* obj = Place(1, 1);
    Select(obj);
    ui::Slider* slider = Slider(scale());
    const float notch =
        (slider->maxValue() - slider->minValue()) / UIControl_Scale::kWheelStepsPerRange;
    input->Move(100, 600);  // over the town, away from the panel
    input->Scroll(0, 2);
    Frames();
    EXPECT_NEAR(obj->transform()->localScale().x, 1 + 2 * notch, 1e-4f);
    EXPECT_NEAR(Stored(1, "scale").get<float>(), 1 + 2 * notch, 1e-4f);
    // Both notches arrive in one scroll, so they make one store and one event.
    EXPECT_EQ(EventCount("ACT_Control_Scale"), 1);

    // At the limit a notch changes nothing, so nothing more is stored or counted.
    slider->SetValue(slider->minValue());
    // SetValue alone moves the object without storing. This call makes the second event, so a
    // total still at 2 after the scroll shows that the wheel added none.
    scale()->Store();
    input->Scroll(0, -1);
    Frames();
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, slider->minValue());
    EXPECT_EQ(EventCount("ACT_Control_Scale"), 2);
}

}  // namespace
}  // namespace controlstest
