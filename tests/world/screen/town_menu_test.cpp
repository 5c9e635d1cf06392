// The town menu: the first run's start town is saved before anything loads, the remembered
// town comes back, the arrows walk the reachable towns without wrapping and hide at the ends,
// the list shows exactly the reachable towns, and failed or overlapping loads leave things as
// the player had them.
#include "world_screen_fixture.h"

namespace screentest {
namespace {

using WorldScreenTowns = WorldScreen;

TEST_F(WorldScreenTowns, FirstRunSavesTheStartTownBeforeLoadingIt) {
    Build({Town::world_001, Town::world_002, Town::world_003}, Town::world_003);
    // Nothing is stored yet, which reads as -1. Towns are stored by their enum number, one below
    // the number in the name, so world_003 becomes 2.
    ASSERT_EQ(StoredTown(), -1);
    app.Step();  // the world manager starts the menu
    EXPECT_EQ(StoredTown(), 2);
    EXPECT_EQ(menu->LoadingState(), State::loading);
    // The stored number is already the new town's, but the current town changes only when the load
    // completes.
    EXPECT_EQ(menu->CurMenu(), Town::none);
    EXPECT_TRUE(WaitingShown());

    StepUntilLoaded();
    EXPECT_EQ(menu->LoadingState(), State::completed);
    EXPECT_EQ(menu->CurMenu(), Town::world_003);
    ASSERT_TRUE(world->CurWorldResources());
    EXPECT_EQ(world->CurWorldResources()->name(), "res_world_003");
    EXPECT_FALSE(WaitingShown());
    // The loaded town's stickers are rebuilt and shown, then the panel is closed.
    const std::vector<std::string> calls{"build world_003", "set world_003", "hide"};
    // Only the last three calls are compared, so earlier calls to the panel do not matter. There
    // must be at least three, or the range would begin before the vector.
    EXPECT_EQ(std::vector<std::string>(panel->calls.end() - 3, panel->calls.end()), calls);
}

TEST_F(WorldScreenTowns, TheRememberedTownIsLoadedAndItsButtonSelected) {
    // 4 stands for world_005. It wins over the start town world_001 given to Build, which counts
    // only when nothing is stored.
    StoreTown(4);
    Build({Town::world_001, Town::world_005}, Town::world_001);
    StepUntilLoaded();
    EXPECT_EQ(menu->CurMenu(), Town::world_005);
    EXPECT_EQ(StoredTown(), 4);
    list->SetActive(true);  // the player opens the list: its buttons wake now
    app.Step();
    for (const auto& button : menu->m_buttons) {
        SCOPED_TRACE(button->sceneObject()->name());
        const bool selected = button->m_type == Town::world_005;
        // The buttons were asleep while the town loaded, so they must take their mark on waking.
        // Both pictures are checked, so that no button shows both or neither.
        EXPECT_EQ(button->m_goSelect->activeSelf(), selected);
        EXPECT_EQ(button->m_goUnSelect->activeSelf(), !selected);
    }
}

TEST_F(WorldScreenTowns, ArrowsWalkTheReachableTownsWithoutWrapping) {
    StoreTown(4);
    // The order of this list counts, not the town numbers: world_005 stands in the middle, so its
    // next town is world_002.
    Build({Town::world_001, Town::world_005, Town::world_002});
    StepUntilLoaded();
    app.Step();  // the arrows follow after the frame's updates

    struct Step {
        const char* press;  // "prev", "next" or "" (look only)
        Town loaded, prevTown, nextTown;
    };
    // Each row gives the state after its press. From world_005 at index 1, "next" reaches index 2,
    // the last entry, so no next town remains. The two "prev" presses then walk back to index 0,
    // where no previous town remains.
    const Step walk[] = {
        {"", Town::world_005, Town::world_001, Town::world_002},
        {"next", Town::world_002, Town::world_005, Town::none},
        {"prev", Town::world_005, Town::world_001, Town::world_002},
        {"prev", Town::world_001, Town::none, Town::world_005},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(std::string(s.press) + " -> " + FakeStickerPanel::Name(s.loaded));
        // Invoked through the button's own click event, so the wiring from arrow to menu is tested
        // as well.
        if (std::string(s.press) == "next") next->m_button->onClick.Invoke();
        if (std::string(s.press) == "prev") prev->m_button->onClick.Invoke();
        StepUntilLoaded();
        app.Step();
        EXPECT_EQ(menu->CurMenu(), s.loaded);
        EXPECT_EQ(StoredTown(), static_cast<int>(s.loaded));
        EXPECT_EQ(menu->PrevMenu(), s.prevTown);
        EXPECT_EQ(menu->NextMenu(), s.nextTown);
        // The type each arrow last took over. It trails the menu until the frame's updates are
        // done, hence the extra step above.
        EXPECT_EQ(prev->m_old_type, s.prevTown);
        EXPECT_EQ(next->m_old_type, s.nextTown);
        EXPECT_EQ(ArrowShown(prev), s.prevTown != Town::none);
        EXPECT_EQ(ArrowShown(next), s.nextTown != Town::none);
    }
    EXPECT_EQ(log->Count("ACT_SelectTown_world_002"), 1);
    // world_005 was loaded twice, at the start and by the first "prev", yet it counts once: events
    // come from the presses, not from loading the remembered town.
    EXPECT_EQ(log->Count("ACT_SelectTown_world_005"), 1);
    EXPECT_EQ(log->Count("ACT_SelectTown_world_001"), 1);
}

TEST_F(WorldScreenTowns, NeighboursAreTakenFromTheListWithoutWrapping) {
    const std::vector<Town> list{Town::world_001, Town::world_005, Town::world_002};
    struct Case {
        Town cur;
        int step;
        Town expected;
    };
    // A town outside the list has no neighbour on either side. The +1 case for world_003 matters
    // most: a failed search taken as index -1 would step to index 0 and wrongly give world_001.
    const Case cases[] = {
        {Town::world_001, -1, Town::none},      {Town::world_001, +1, Town::world_005},
        {Town::world_005, -1, Town::world_001}, {Town::world_005, +1, Town::world_002},
        {Town::world_002, +1, Town::none},      {Town::world_003, -1, Town::none},
        {Town::world_003, +1, Town::none},      {Town::none, +1, Town::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FakeStickerPanel::Name(c.cur) + " " + std::to_string(c.step));
        EXPECT_EQ(UIWorldManager::NeighbourMenu(list, c.cur, c.step), c.expected);
    }
    // An empty list gives none as well, without reading an entry.
    EXPECT_EQ(UIWorldManager::NeighbourMenu({}, Town::world_001, 1), Town::none);
}

TEST_F(WorldScreenTowns, TheListShowsExactlyTheReachableTownsInTheirOrder) {
    Build({Town::world_001, Town::world_005, Town::world_002});
    StepUntilLoaded();
    EXPECT_EQ(ShownTownButtons(),
              (std::vector<std::string>{"town_world_001", "town_world_005", "town_world_002"}));
    // The menu still knows all six buttons. Those of unreachable towns are hidden, not removed.
    EXPECT_EQ(menu->m_buttons.size(), 6u);
}

TEST_F(WorldScreenTowns, ARememberedTownOutsideTheListStillLoadsWithoutArrows) {
    // 3 stands for world_004, which the list below does not contain.
    StoreTown(3);
    Build({Town::world_001, Town::world_005, Town::world_002});
    StepUntilLoaded();
    app.Step();
    EXPECT_EQ(menu->CurMenu(), Town::world_004);
    EXPECT_TRUE(list->Find("town_world_004")->activeSelf());
    // The message says in Korean that this menu is inactive and has been forced active, which is
    // why its button shows above.
    EXPECT_EQ(
        log->Count("[LOG] 해당메뉴는 비활성화 되어 있습니다, 강제로 활성화 되었습니다 - world_004"),
        1);
    // The arrows take their towns from the list, and a town that is not in it has no neighbours
    // there.
    EXPECT_FALSE(ArrowShown(prev));
    EXPECT_FALSE(ArrowShown(next));
}

TEST_F(WorldScreenTowns, PressingTheRememberedTownLoadsNothing) {
    Build({Town::world_001, Town::world_002});
    StepUntilLoaded();
    // Counted after the first load, so any later growth can come only from the press below.
    const size_t panelCalls = panel->calls.size();
    list->Find("town_world_001")->GetComponent<ButtonScroll_WorldMainItem>()->OnClick();
    EXPECT_EQ(log->Count("Already SetMenu - world_001"), 1);
    // No load routine was started, and the step that follows gives a wrongly started one the
    // chance to show itself in the panel's calls.
    EXPECT_FALSE(menu->coLoadMenu);
    app.Step();
    EXPECT_EQ(panel->calls.size(), panelCalls);

    list->Find("town_world_002")->GetComponent<ButtonScroll_WorldMainItem>()->OnClick();
    EXPECT_EQ(menu->LoadingState(), State::loading);
    StepUntilLoaded();
    EXPECT_EQ(menu->CurMenu(), Town::world_002);
}

TEST_F(WorldScreenTowns, ASwitchAskedForWhileLoadingIsDropped) {
    Build({Town::world_001, Town::world_002, Town::world_003});
    StepUntilLoaded();
    menu->SetMenu(Town::world_002);
    // The first call has already put the menu into loading, so this one returns without effect.
    // The saved number stays 1, for world_002, which shows that a dropped request is not
    // remembered either.
    menu->SetMenu(Town::world_003);
    StepUntilLoaded();
    app.Step();
    EXPECT_EQ(menu->CurMenu(), Town::world_002);
    EXPECT_EQ(StoredTown(), 1);
    EXPECT_EQ(world->CurWorldResources()->name(), "res_world_002");
    // Dropped silently: no second routine ran into the first one.
    EXPECT_EQ(log->Count("Not Completed Loading"), 0);
}

TEST_F(WorldScreenTowns, ATownWithoutItsSetFailsAndKeepsThePreviousTown) {
    Build({Town::world_005, Town::world_006});
    // Stored after Build and still in time, because the menu reads the number only when the first
    // step starts it.
    StoreTown(4);
    StepUntilLoaded();
    ASSERT_EQ(menu->CurMenu(), Town::world_005);
    app.Step();
    // The next town after world_005 in this list is world_006, whose resources cannot be loaded.
    next->m_button->onClick.Invoke();
    StepUntilLoaded();
    EXPECT_EQ(menu->LoadingState(), State::failed);
    EXPECT_EQ(log->Count("Faild LoadMenu:LoadAsync - world_006"), 1);
    EXPECT_FALSE(WaitingShown());
    // A failed load leaves both the current town and its resources in place, and the waiting
    // display is taken down as after a success.
    EXPECT_EQ(menu->CurMenu(), Town::world_005);
    EXPECT_EQ(world->CurWorldResources()->name(), "res_world_005");
    // Remembered all the same: the next start tries it again.
    EXPECT_EQ(StoredTown(), 5);
    // A later switch goes through again.
    menu->SetMenu(Town::world_001);
    // The failed state does not block a new request the way loading does. world_001 is not in this
    // test's list, but asking the menu directly loads it all the same.
    StepUntilLoaded();
    EXPECT_EQ(menu->CurMenu(), Town::world_001);
}

TEST_F(WorldScreenTowns, ATownLeftBehindIsReleasedAndLoadsAgainOnReturn) {
    StoreTown(1);
    Build({Town::world_001, Town::world_002});
    StepUntilLoaded();
    // A weak pointer watches the set without holding it, so the test itself does not keep it
    // alive.
    std::weak_ptr<WorldResources> first = catalogue->Load<WorldResources>("res_world_001");
    ASSERT_FALSE(first.expired());

    next->m_button->onClick.Invoke();
    StepUntilLoaded();
    app.Step();
    app.Step();
    EXPECT_EQ(menu->CurMenu(), Town::world_002);
    EXPECT_TRUE(first.expired()) << "the first town's set is still held after leaving it";

    prev->m_button->onClick.Invoke();
    StepUntilLoaded();
    EXPECT_EQ(menu->CurMenu(), Town::world_001);
    EXPECT_EQ(menu->LoadingState(), State::completed);
}

}  // namespace
}  // namespace screentest
