// The world manager with a finger: placing, picking (pixel-exact, front to back), bringing to
// the front, dragging by the grab point, recycling, the selection and the town's limit.
#include <gtest/gtest.h>

#include "kit/camera_fade.h"
#include "kit/tavo_message_box.h"
#include "platform/input/input.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/outline.h"
#include "platform/ui/text.h"
#include "tests/support/step_time.h"
#include "town_fixture.h"
#include "world/store/save_world_data.h"

namespace world_manager_input_test {

using engine::Vec2;
using engine::Vec3;
using towntest::TownScene;
using Names = std::vector<std::string>;

// The tests drive the world manager with injected touches, keys and wheel turns, or call it
// directly as a screen control would, and then look at three things: the live children, the
// selection and the stored table. Place() leaves its object selected, so tests that need a fresh
// pick call ReleaseControlObject() first. A placed or raised object takes the next id above the
// highest one, and a reload numbers the objects from zero again in their stored order. Many tests
// therefore load a second time to show that a change reached the store.
class TownInput : public TownScene {};

// Gives a missing object a readable name, so a failed comparison prints it instead of crashing.
std::string NameOf(const WorldObject* o) {
    return o ? o->sceneObject()->name() : "(none)";
}

TEST_F(TownInput, APlacedStickerGetsIdOneArrivesSelectedAndReloadsAsZero) {
    ASSERT_TRUE(Load());
    WorldObject* sticker = manager->DoSpawnSticker("card");
    ASSERT_TRUE(sticker);
    EXPECT_EQ(Children(), Names{"0001"});
    EXPECT_EQ(StoredIds(), Names{"1"}) << "stored at once, before the arrival";
    EXPECT_EQ(manager->CurControlObject(), sticker);
    // It comes up from below the screen and lands on the screen's centre.
    app.Step();
    // The canvas is 720 units high with its origin in the middle, so -360 is the bottom edge.
    EXPECT_LT(sticker->transform()->localPosition().y, -360);
    testsupport::StepSeconds(app, 2.0);
    EXPECT_EQ(sticker->transform()->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(sticker->m_rtAnmation->localScale(), (Vec3{1, 1, 1}));

    AddAvatar(7, true);
    WorldManager::DoSpawnAvatar(7);
    EXPECT_EQ(Children(), (Names{"0001", "0002"}));
    EXPECT_EQ(NameOf(manager->CurControlObject()), "0002");
    EXPECT_EQ(Logged("ACT_Spawn_Avatar"), 1);

    ASSERT_TRUE(Load());
    // Ids 1 and 2 come back as 0 and 1: loading closes the numbering up from zero.
    EXPECT_EQ(Children(), (Names{"0000", "0001"}));
    // Never touched: they come back where placing stored them.
    WorldObject* card = Child("0000");
    WorldObject* avatar = Child("0001");
    ASSERT_TRUE(card && avatar);
    EXPECT_EQ(card->transform()->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(card->transform()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(avatar->transform()->localScale(), (Vec3{0.5f, 0.5f, 1})) << "the town's factor";
    EXPECT_TRUE(card->UsingCollision() && avatar->UsingCollision());
    EXPECT_FALSE(manager->CurControlObject()) << "the old town's objects are gone";
}

TEST_F(TownInput, TappingALowerObjectBringsItToTheFrontOnceAndStoresTheNewOrder) {
    ASSERT_TRUE(Load());
    WorldObject* lower = Place("card", {-100, 0});
    Place("card", {100, 0});
    manager->ReleaseControlObject();
    ASSERT_EQ(Children(), (Names{"0001", "0002"}));

    Tap({-100, 0});
    // The tapped object gives up id 1 and takes 3, one above the highest; the other keeps 2 and is
    // now at the back.
    EXPECT_EQ(Children(), (Names{"0002", "0003"}));
    EXPECT_EQ(NameOf(lower), "0003");
    EXPECT_EQ(StoredIds(), (Names{"2", "3"})) << "a mere tap stores the new order";
    EXPECT_EQ(manager->CurControlObject(), lower);
    EXPECT_TRUE(lower->m_object_outline->enabled());

    // The selected object again: no new id, no pick reaction.
    testsupport::StepSeconds(app, 0.5);
    Press({-100, 0});
    // Checked while the finger is still down: a pick punch would have raised the y scale in the
    // press frame. The half second before it let the first tap's punch run out.
    EXPECT_EQ(lower->m_rtAnmation->localScale().y, 1.f);
    Release();
    EXPECT_EQ(NameOf(lower), "0003");
    EXPECT_EQ(StoredIds(), (Names{"2", "3"}));
}

// At every screen shape the town canvas scales; positions stay in canvas units.
struct ScreenShape {
    int w, h;
};
// Has to stay in ScreenShape's namespace, where GoogleTest looks it up to print the parameter.
void PrintTo(const ScreenShape& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}
class TownDrag : public TownScene, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(TownDrag, DraggingKeepsTheGrabPointUnderTheFingerAndStoresTheDrop) {
    // The shape is set before loading, so the town is built and dragged at the same canvas scale.
    UseTownScreen(GetParam().w, GetParam().h);
    ASSERT_TRUE(Load());
    WorldObject* card = Place("card", {0, 0});
    Press({15, -5});  // 15 right of its centre, 5 below
    EXPECT_TRUE(manager->IsDraggingObject()) << "the press frame already holds it";
    MoveTo({100, 100});
    MoveTo({150, -200});  // on screen at every shape: a 9:16 screen shows 405 units across
    EXPECT_EQ(manager->CurPickingObject(), card);
    // The grab offset of (15, -5) is kept through the drag: 150 - 15 = 135 across and -200 + 5 =
    // -195 down. The tolerance covers rounding between pixels and canvas units.
    EXPECT_NEAR(card->transform()->localPosition().x, 135, 0.01);
    EXPECT_NEAR(card->transform()->localPosition().y, -195, 0.01);
    Release();
    EXPECT_FALSE(manager->CurPickingObject());
    EXPECT_FALSE(manager->IsDraggingObject());
    // Loading again reads the drop position from the store, and the town's single object returns
    // as 0000.
    ASSERT_TRUE(Load());
    WorldObject* reloaded = Child("0000");
    ASSERT_TRUE(reloaded);
    EXPECT_NEAR(reloaded->transform()->localPosition().x, 135, 0.01);
    EXPECT_NEAR(reloaded->transform()->localPosition().y, -195, 0.01);
}

// One wide, one tall and one 4:3 screen, so that both width and height get to be the tighter side.
INSTANTIATE_TEST_SUITE_P(Shapes, TownDrag,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{720, 1280},
                                           ScreenShape{2048, 1536}));

TEST_F(TownInput, AnArrivalGrabbedOnItsWayStopsWhereItIs) {
    ASSERT_TRUE(Load());
    WorldObject* sticker = manager->DoSpawnSticker("card");
    ASSERT_TRUE(sticker);
    // Out-bounce: on screen and still rising after a third of the way's time.
    testsupport::StepSeconds(app, 0.5);
    const Vec3 caught = sticker->transform()->localPosition();
    // With its centre above -340 the 40-unit card is wholly on screen and can be touched; below -5
    // it has not landed yet.
    ASSERT_GT(caught.y, -340.f);
    ASSERT_LT(caught.y, -5.f);
    // Pressing exactly at its centre makes the grab offset zero, so holding still must not shift
    // it.
    Press({caught.x, caught.y});
    Frames(10);
    Release();
    // Longer than the rest of the arrival: a tween still running would carry the sticker on to the
    // centre.
    testsupport::StepSeconds(app, 2.0);
    EXPECT_EQ(sticker->transform()->localPosition(), caught);
}

TEST_F(TownInput, ATransparentSpotPicksTheObjectBehindIt) {
    ASSERT_TRUE(Load());
    WorldObject* card = Place("card", {0, 0});
    WorldObject* corner = Place("corner", {0, 0});  // in front; its upper right is clear
    manager->ReleaseControlObject();

    struct Case {
        Vec2 at;
        bool mirrored;
        const WorldObject* picked;
    };
    // Both pictures are 40x40 and centred on the origin, so they reach 20 units each way and (30,
    // 30) misses them. The mirrored rows come last, so the sticker is flipped once and stays
    // mirrored for the tap after the loop.
    const Case cases[] = {
        {{10, 10}, false, card},                                  // the clear quarter
        {{-10, 10}, false, corner},                               // opaque
        {{-10, -10}, false, corner}, {{30, 30}, false, nullptr},  // off both
        {{-10, 10}, true, card},  // mirrored: the clear quarter is on the left
        {{10, 10}, true, corner},
    };
    for (const Case& c : cases) {
        const bool mirrored = corner->m_rtAnmation->localEulerAngles().y != 0;
        if (mirrored != c.mirrored) {
            // DoFlip() works on the selection, so the sticker is selected for the flip and let go
            // again afterwards.
            manager->SetControlObject(corner);
            manager->DoFlip();
            manager->ReleaseControlObject();
            app.Step();
        }
        // The picking call takes screen pixels from the top left: canvas (10, 10) becomes (650,
        // 350) on the 1280x720 screen.
        EXPECT_EQ(manager->getPickingWorldObject({Screen(c.at).x, Screen(c.at).y, 0}), c.picked)
            << "at " << c.at.x << ", " << c.at.y << (c.mirrored ? " mirrored" : "");
    }

    // Through the finger: the card behind is selected and comes to the front.
    Tap({-10, 10});
    EXPECT_EQ(manager->CurControlObject(), card);
    EXPECT_EQ(Children().back(), NameOf(card));
}

TEST_F(TownInput, ThePressOnAControlKeepsTheSelectionAndOnTheBackgroundClearsIt) {
    ASSERT_TRUE(Load());
    WorldObject* card = Place("card", {0, 0});
    ASSERT_EQ(manager->CurControlObject(), card);
    Tap(towntest::kButtonAt);
    EXPECT_EQ(manager->CurControlObject(), card);
    // An empty spot: the card reaches just 20 units from the centre, and the button is at (-500,
    // 250).
    Tap({-300, 200});
    EXPECT_FALSE(manager->CurControlObject());
    EXPECT_FALSE(card->m_object_outline->enabled());
}

// Dropping on the recycle area and the Delete key take the same way out.
TEST_F(TownInput, RecyclingDeletesTheRecordAndTheObject) {
    enum class How { DropOnArea, DeleteKey };
    for (How how : {How::DropOnArea, How::DeleteKey}) {
        SCOPED_TRACE(how == How::DropOnArea ? "drop on the area" : "Delete key");
        // Each round needs an empty town. Clearing the store is not enough, since the save data
        // singleton may still hold the last round's table; the log is cleared so that its count
        // starts at zero.
        store->DeleteAll();
        SaveWorldData::ResetInstance();
        log->Clear();
        ASSERT_TRUE(Load());
        Place("card", {-200, 0});
        WorldObject* doomed = Place("card", {0, 0});
        if (how == How::DropOnArea) {
            Press({0, 0});
            MoveTo({250, -125});
            MoveTo(towntest::kRecycleAt);
            // The mark is what the release acts on, so it must be set while the finger is still
            // down.
            EXPECT_TRUE(doomed->IsCollision());
            Release();
        } else {
            Tap({0, 0});
            input->Key(engine::KeyCode::Delete);
            Frames(2);
        }
        // The recycled object is destroyed by now, so doomed must not be used from here on.
        EXPECT_EQ(Children(), Names{"0001"});
        EXPECT_EQ(StoredIds(), Names{"1"});
        EXPECT_FALSE(manager->CurControlObject());
        EXPECT_EQ(Logged("ACT_Picking_Destroy"), 1);
    }
}

TEST_F(TownInput, ReleasingJustOffTheAreaKeepsTheObject) {
    ASSERT_TRUE(Load());
    WorldObject* card = Place("card", {0, 0});
    Press({0, 0});
    MoveTo(towntest::kRecycleAt);
    MoveTo({200, -100});
    // Leaving the area is handled at the end of a frame; this extra one makes sure the mark is
    // gone before the finger lifts.
    Frames(1);
    Release();
    EXPECT_FALSE(card->IsCollision());
    EXPECT_EQ(Children(), Names{"0001"});
    EXPECT_EQ(StoredIds(), Names{"1"});
}

TEST_F(TownInput, TheHundredAndFirstObjectIsRefused) {
    std::string records;
    for (int i = 0; i < 100; ++i) {
        // Builds records 0 to 99, with a comma before every one but the first. This fills the town
        // exactly, so the next object is the first over the limit.
        records +=
            (i ? "," : "") + std::string("\"") + std::to_string(i) + R"(": {"spr_name": "card"})";
    }
    AddAvatar(7, true);
    enum class What { Sticker, Avatar };
    for (What what : {What::Sticker, What::Avatar}) {
        SCOPED_TRACE(what == What::Sticker ? "sticker" : "avatar");
        store->SetString(towntest::kTown, R"({"worldObjects": {)" + records + "}}");
        // Drops the table held in memory, so that the second round loads the text just written.
        SaveWorldData::ResetInstance();
        ASSERT_TRUE(Load());
        ASSERT_EQ(Children().size(), 100u);
        // Comparing the whole text later shows that a refused object changes nothing in the store,
        // not even an id.
        const std::string before = Stored(towntest::kTown);
        if (what == What::Sticker) {
            EXPECT_FALSE(manager->DoSpawnSticker("card"));
        } else {
            WorldManager::DoSpawnAvatar(7);
        }
        // Stops the test when no box is up, as the next lines read through goBox.
        ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
        EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_title->text(), "FAILED");
        EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_msg->text(), "The limit has been exceeded!");
        EXPECT_EQ(Children().size(), 100u);
        EXPECT_EQ(Stored(towntest::kTown), before);
        // Closed before the next round, whose check would otherwise pass on this round's box.
        Tavokit::TavoMessageBox::Hide();
    }
}

// The object controls' buttons: flip and layer act on the selection and store at once.
TEST_F(TownInput, FlipAndLayerActOnTheSelectionAndAreStored) {
    ASSERT_TRUE(Load());
    WorldObject* lower = Place("card", {-100, 0});
    Place("card", {100, 0});
    manager->ReleaseControlObject();
    manager->DoFlip();
    manager->OnSetLayer();
    EXPECT_EQ(Children(), (Names{"0001", "0002"})) << "nothing selected: nothing happens";

    manager->SetControlObject(lower);
    // Raising the object first gives it id 3 behind id 2 in the table, so the reload below names
    // it 0001.
    manager->OnSetLayer();
    manager->DoFlip();
    EXPECT_EQ(Children(), (Names{"0002", "0003"}));
    ASSERT_TRUE(Load());
    WorldObject* flipped = Child("0001");
    ASSERT_TRUE(flipped);
    EXPECT_EQ(flipped->transform()->localPosition(), (Vec3{-100, 0, 0}));
    EXPECT_EQ(flipped->m_rtAnmation->localEulerAngles().y, 180.f);
    manager->SetControlObject(flipped);
    manager->DoFlip();
    EXPECT_EQ(flipped->m_rtAnmation->localEulerAngles().y, 0.f);
    // DoFlip() ran three times and OnSetLayer() twice, but the first call of each had no selection
    // and logged nothing.
    EXPECT_EQ(Logged("ACT_Picking_Flip"), 2);
    EXPECT_EQ(Logged("ACT_Picking_Layer"), 1);
}

TEST_F(TownInput, ResetAsksFirstThenEmptiesTheTownAndKeepsTheWallpaper) {
    ASSERT_TRUE(Load());
    Place("card", {-100, 0});
    Place("card", {100, 0});
    SaveWorldData::Instance()->wallpaper_back = "bg_sky";
    // Saved explicitly, since setting the field alone does not write the store.
    SaveWorldData::Instance()->SaveFile();

    manager->ClearAll();
    ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_title->text(), "CONFIRM");
    Tavokit::TavoMessageBox::goBox->m_btn_two_cancel->Press();
    Frames(1);
    // ClearAll() merely asks; the objects and records must outlive a cancelled question.
    EXPECT_EQ(Children().size(), 2u);
    EXPECT_EQ(StoredIds().size(), 2u);

    manager->ClearAll();
    Tavokit::TavoMessageBox::goBox->m_btn_two_ok->Press();
    Frames(1);
    auto* flash = app.FindObjectOfType<Tavokit::CameraFade>();
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->m_CurrentScreenOverlayColor, engine::Color::white) << "a white flash";
    // Twice the flash's length, so the overlay has surely faded out.
    testsupport::StepSeconds(app, 0.2);
    EXPECT_EQ(flash->m_CurrentScreenOverlayColor.a, 0.f) << "gone after a tenth of a second";
    EXPECT_TRUE(Children().empty());
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_FALSE(manager->CurControlObject());
    EXPECT_EQ(Logged("ACT_ClearAll"), 1);
    ASSERT_TRUE(Load());
    EXPECT_EQ(SaveWorldData::Instance()->wallpaper_back, "bg_sky");
}

// The scale control stands in for the panel's slider.
class WheelRecorder : public engine::Component, public IWorldScaleControl {
public:
    // One entry per call, so the tests see both the amount and how often the control was called.
    std::vector<float> notches;
    void WheelScale(float n) override { notches.push_back(n); }
};

TEST_F(TownInput, TheWheelAndDeleteActOnlyOnASelectionLeftToThem) {
    ASSERT_TRUE(Load());
    auto* wheel = canvas->AddComponent<WheelRecorder>();
    Place("card", {0, 0});
    manager->ReleaseControlObject();
    input->Scroll(0, 1);
    Frames(1);
    EXPECT_TRUE(wheel->notches.empty());
    Tap({0, 0});
    input->Scroll(0, -2);
    Frames(1);
    // A turn of two notches arrives as a single call with its sign kept, not as two calls of one.
    EXPECT_EQ(wheel->notches, std::vector<float>{-2});
    // Over a screen control the wheel is the control's.
    MoveTo(towntest::kButtonAt);
    input->Scroll(0, 1);
    Frames(1);
    EXPECT_EQ(wheel->notches, std::vector<float>{-2});
    // The Delete key leaves the object alone while a question is up.
    manager->ClearAll();
    input->Key(engine::KeyCode::Delete);
    Frames(2);
    // The object is also still selected, so the open question is what held the key back.
    EXPECT_EQ(Children().size(), 1u);
    EXPECT_TRUE(manager->CurControlObject());
}

}  // namespace world_manager_input_test
