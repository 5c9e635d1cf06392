// The screen's modes: they follow the world manager's selection and dragging, wait for the
// first town, keep the avatar window across a visit elsewhere, and show the roots, the guide
// and the sticker buttons as the player expects.
#include "avatar/data/save_avatar_data.h"
#include "world_screen_fixture.h"

namespace screentest {
namespace {

using WorldScreenModes = WorldScreen;

// Which of the four roots show, as "avatar world select move" flags.
std::string Roots(const UIWorldManager& s) {
    std::string out;
    for (const auto* root : {&s.m_root_avatar, &s.m_root_world, &s.m_root_select, &s.m_root_move})
        out += (*root)->activeSelf() ? '1' : '0';
    return out;
}

TEST_F(WorldScreenModes, TheModeFollowsSelectionAndDraggingWithOneEventPerChange) {
    Build({Town::world_001});
    StepUntilLoaded();
    app.Step();
    ASSERT_EQ(screen->GetScreenMode(), Mode::world);
    EXPECT_EQ(Roots(*screen), "0100");
    WorldObject* obj = PlaceObject("0001");

    struct Step {
        const char* what;
        Mode mode;
        const char* roots;
    };
    const Step steps[] = {
        {"hold", Mode::move, "0001"},        {"release", Mode::select, "0010"},
        {"hold", Mode::move, "0001"},        {"release", Mode::select, "0010"},
        {"background", Mode::world, "0100"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string what = s.what;
        if (what == "hold") {
            world->SetControlObject(obj);
            world->SetIsDraggingObject(true);
        } else if (what == "release") {
            world->SetIsDraggingObject(false);
        } else {
            world->ReleaseControlObject();
        }
        screen->UpdateScreenMode();
        screen->UpdateScreenMode();  // unchanged: nothing more is sent
        EXPECT_EQ(screen->GetScreenMode(), s.mode);
        EXPECT_EQ(Roots(*screen), s.roots);
    }
    EXPECT_EQ(log->Count("ACT_SetScreenMode_move"), 2);
    EXPECT_EQ(log->Count("ACT_SetScreenMode_select"), 2);
    // Once when the town came, once on the tap on the background.
    EXPECT_EQ(log->Count("ACT_SetScreenMode_world"), 2);
    // The controls are pointed at the selected object each time the select mode comes.
    EXPECT_EQ(controls->targets, (std::vector<WorldObject*>{obj, obj}));
}

TEST_F(WorldScreenModes, NothingChangesBeforeTheFirstTownNorWhileOneLoads) {
    Build({Town::world_001, Town::world_002});
    WorldObject* obj = PlaceObject("0001");
    world->SetControlObject(obj);
    screen->UpdateScreenMode();  // before the menu has started: ready
    EXPECT_EQ(log->Count("ACT_SetScreenMode_"), 0);
    app.Step();
    ASSERT_EQ(menu->LoadingState(), State::loading);
    screen->UpdateScreenMode();
    EXPECT_EQ(log->Count("ACT_SetScreenMode_"), 0);
    EXPECT_EQ(Roots(*screen), "1111");  // as built: nothing applied yet
}

TEST_F(WorldScreenModes, AvatarAndWorldButtonsSwitchOnlyFromTheirMode) {
    Build({Town::world_001});
    StepUntilLoaded();
    app.Step();
    screen->OnButton_WorldMode();  // already in the town: nothing
    app.Step();
    EXPECT_EQ(screen->GetScreenMode(), Mode::world);

    screen->OnButton_AvatarMode();
    app.Step();
    EXPECT_EQ(screen->GetScreenMode(), Mode::avatar);
    EXPECT_EQ(Roots(*screen), "1000");
    // A selection does not take the avatar window away.
    world->SetControlObject(PlaceObject("0001"));
    app.Step();
    EXPECT_EQ(screen->GetScreenMode(), Mode::avatar);
    screen->OnButton_AvatarMode();  // not from the avatar window
    world->ReleaseControlObject();
    screen->OnButton_WorldMode();
    app.Step();
    EXPECT_EQ(screen->GetScreenMode(), Mode::world);
    EXPECT_EQ(Roots(*screen), "0100");

    // Closing the controls releases the selection; the next frame is back in the town.
    world->SetControlObject(PlaceObject("0002"));
    app.Step();
    ASSERT_EQ(screen->GetScreenMode(), Mode::select);
    screen->OnButton_CloseControl();
    EXPECT_FALSE(world->CurControlObject());
    app.Step();
    EXPECT_EQ(screen->GetScreenMode(), Mode::world);
}

TEST_F(WorldScreenModes, TheAvatarWindowIsShownAgainAfterAVisitElsewhere) {
    Build({Town::world_001});
    StepUntilLoaded();
    screen->OnButton_AvatarMode();
    app.Step();
    ASSERT_EQ(Roots(*screen), "1000");
    Leave();

    Build({Town::world_001});
    StepUntilLoaded();
    app.Step();
    EXPECT_EQ(screen->GetScreenMode(), Mode::avatar);
    EXPECT_EQ(Roots(*screen), "1000");
}

TEST_F(WorldScreenModes, AModeThatIsNoModeChangesNothing) {
    Build({Town::world_001});
    StepUntilLoaded();
    app.Step();
    for (Mode bad : {Mode::none, static_cast<Mode>(7)}) {
        screen->SetScreenMode(bad);
        EXPECT_EQ(screen->GetScreenMode(), Mode::world);
        EXPECT_EQ(Roots(*screen), "0100");
    }
}

TEST_F(WorldScreenModes, TheGuideShowsInTheTownWhileNoAvatarIsSaved) {
    Build({Town::world_001});
    StepUntilLoaded();
    app.Step();
    EXPECT_TRUE(Shown(screen->m_root_guide));
    SaveAvatarData::Instance()->AddAvatarObject(1, AvatarObjectBase());
    screen->SetScreenMode(Mode::world);
    EXPECT_FALSE(Shown(screen->m_root_guide));
}

TEST_F(WorldScreenModes, TheStickerButtonsFollowThePanel) {
    struct Case {
        bool hasItems;
        bool open;
        bool closeShown, openShown;  // btn_stickers_close, btn_stickers_open
    };
    const Case cases[] = {
        {true, true, true, false},
        {true, false, false, true},
        {false, true, false, false},
        {false, false, false, false},
    };
    Build({Town::world_001});
    StepUntilLoaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hasItems ? "items " : "empty ") + (c.open ? "open" : "close"));
        panel->hasItems = c.hasItems;
        if (c.open)
            screen->OnShowSubMenus();
        else
            screen->OnHideSubMenus();
        EXPECT_EQ(panel->enabled, c.open);
        EXPECT_EQ(Shown(screen->m_btn_show_sbumenus), c.closeShown);
        EXPECT_EQ(Shown(screen->m_btn_hide_sbumenus), c.openShown);
    }
}

}  // namespace
}  // namespace screentest
