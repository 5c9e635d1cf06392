// The avatar window's list: its order and pictures, placing an avatar, deleting and editing
// one after the question, and the two add buttons.
#include "platform/ui/image.h"
#include "tests/world/avatar_window/avatar_window_fixture.h"

namespace avatarwindowtest {
namespace {

using AvatarList = AvatarWindow;

// The display orders 5, 9 and 7 put avatar 2 first, then 3, then 1; neither the ids nor the order
// of adding gives that sequence.
TEST_F(AvatarList, ListsTheMostRecentFirstEachPictureAtTheBoxHeight) {
    AddAvatar(1, 5);
    AddAvatar(2, 9, true, 90, 80);
    AddAvatar(3, 7);
    OpenWindow();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"avatar_2", "avatar_3", "avatar_1"}));
    const auto& first = window.list->items().front();
    EXPECT_EQ(first->GetAid(), 2);
    ui::Image* img = first->m_img_avatar.get();
    ASSERT_NE(img->sprite, nullptr);
    EXPECT_TRUE(img->isActiveAndEnabled());  // shown once it has its snapshot
    const engine::Vec2 box = window.list->m_sizeDelta;
    EXPECT_FLOAT_EQ(ui::RectOf(img)->sizeDelta().y, box.y);
    // The width follows the picture's own proportions: for a 90 x 80 snapshot, a box 160 high
    // would give a width of 180.
    EXPECT_FLOAT_EQ(ui::RectOf(img)->sizeDelta().x, 90 * box.y / 80);
}

// Avatar 4 has a record but no picture file. Its higher display order puts it first, so the front
// item is the empty one.
TEST_F(AvatarList, AnAvatarWithoutSnapshotStaysAnEmptyItemThatPlacesNothing) {
    AddAvatar(1, 5);
    AddAvatar(4, 8, false);
    OpenWindow();
    ASSERT_EQ(window.list->items().size(), 2u);
    const auto& empty = window.list->items().front();
    EXPECT_EQ(empty->GetAid(), 0);
    EXPECT_FALSE(empty->m_img_avatar->isActiveAndEnabled());
    // The item keeps its other name, so looking up avatar_4 would not find it.
    EXPECT_NE(empty->sceneObject()->name(), "avatar_4");
    EXPECT_TRUE(log->Contains("Failed LoadPNG - 4"));
    // An empty item still takes the tap, but it must neither put an object in the town nor write a
    // record.
    Tap(empty->sceneObject());
    EXPECT_TRUE(town->children().empty());
    EXPECT_TRUE(StoredRecords().empty());
}

TEST_F(AvatarList, TappingAnAvatarPlacesItAtTheTownsAvatarScaleAndSelectsIt) {
    // Set to a value of the test's own, so the check below shows that the scale came from the
    // manager.
    manager->m_avatar_scale_factor = 0.6f;
    AddAvatar(7, 1);
    OpenWindow();
    Tap(Named("avatar_7"));
    ASSERT_EQ(town->children().size(), 1u);
    engine::SceneObject* placed = town->children().front().get();
    EXPECT_FLOAT_EQ(placed->transform()->localScale().x, 0.6f);
    // The new object must be the one under control at once, without a second tap.
    EXPECT_EQ(manager->CurControlObject(), placed->GetComponent<WorldObject>());
    const nlohmann::json records = StoredRecords();
    // The town's text is read back from the store, so this also shows that placing saves without a
    // separate call.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.begin().value()["aid"], 7);
    EXPECT_EQ(EventCount("ACT_Spawn_Avatar"), 1);
}

// Fills the town to its limit of 100 and checks that a tap then shows a message and leaves both
// the scene and the stored records at 100.
TEST_F(AvatarList, AFullTownRefusesTheAvatar) {
    nlohmann::json full;
    for (int i = 0; i < 100; ++i) full["worldObjects"][std::to_string(i)] = {{"spr_name", "bus"}};
    store.SetString(kTown, full.dump());
    // The town's text must be in the store before this reload, which reads it. The reload also
    // resets the avatar table, so the avatar is added afterwards.
    Tables(true);
    table->LoadWorldData(nullptr);  // as a town load does
    ASSERT_TRUE(table->IsMaxWorldObject());
    AddAvatar(7, 1);
    OpenWindow();
    Tap(Named("avatar_7"));
    ASSERT_TRUE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Tavokit::TavoMessageBox::goBox->txt_title->text(), "FAILED");
    EXPECT_EQ(MessageText(), "The limit has been exceeded!");
    EXPECT_EQ(town->children().size(), 100u);
    EXPECT_EQ(StoredRecords().size(), 100u);
}

// Goes through the question twice, first cancelling and then agreeing. After cancel the record,
// snapshot and placed objects must all remain; after agreeing those of avatar 2 must go while
// avatar 1 keeps its own.
TEST_F(AvatarList, DeletingAsksFirstThenRemovesRecordSnapshotAndPlacedObjects) {
    AddAvatar(1, 5);
    AddAvatar(2, 9);
    SaveAvatarData::Instance()->SaveFile();
    // A second town, not loaded here, also holds avatar 2. Its text must come out unchanged.
    store.SetString("res_world_002", R"({"worldObjects":{"0":{"aid":2}}})");
    OpenWindow();
    Tap(Named("avatar_2"));  // placed once in this town
    Tap(Named("avatar_1"));
    ASSERT_EQ(town->children().size(), 2u);

    // Items have remove buttons of the same name, so the button is looked up under its own avatar.
    Tap(NamedUnder("avatar_2", "btn_remove_avatar"));
    EXPECT_EQ(MessageText(), "Are you sure you want to delete it?");
    Tap(Named("btn_cancel"));
    EXPECT_NE(SaveAvatarData::Instance()->GetAvatarObject(2), nullptr);
    EXPECT_TRUE(std::filesystem::exists(SnapshotFile(2)));
    // Still two: the tap on the button did not also count as a tap on the item, which would have
    // placed a third object.
    EXPECT_EQ(town->children().size(), 2u);

    Tap(NamedUnder("avatar_2", "btn_remove_avatar"));
    Tap(Named("btn_ok"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"avatar_1"}));
    EXPECT_EQ(SaveAvatarData::Instance()->GetAvatarObject(2), nullptr);
    const nlohmann::json avatars = nlohmann::json::parse(StoredText("SaveAvatarData"));
    EXPECT_FALSE(avatars["avatarObjects"].contains("2"));
    EXPECT_TRUE(avatars["avatarObjects"].contains("1"));
    EXPECT_FALSE(std::filesystem::exists(SnapshotFile(2)));
    EXPECT_TRUE(std::filesystem::exists(SnapshotFile(1)));
    // Only avatar 1's object stays in this town; another town drops its own when loaded.
    const nlohmann::json records = StoredRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.begin().value()["aid"], 1);
    int live = 0;
    // Destroyed objects can still be among the children, so they are skipped instead of trusting
    // the size of the list.
    for (const auto& c : town->children()) live += !c->IsDestroyed();
    EXPECT_EQ(live, 1);
    EXPECT_EQ(StoredText("res_world_002"), R"({"worldObjects":{"0":{"aid":2}}})");
    EXPECT_EQ(EventCount("ACT_AvatarWindow_Remove"), 1);
}

// Calls the handler directly, since no item exists for ids 0 and 9. The stored text is compared as
// a whole, so a rewrite that changed anything would show.
TEST_F(AvatarList, RemovingAnUnknownAvatarOrWithoutATownDoesNothing) {
    AddAvatar(1, 5);
    SaveAvatarData::Instance()->SaveFile();
    OpenWindow();
    const std::string before = StoredText("SaveAvatarData");
    window.list->onRemoveAvatar(0);
    window.list->onRemoveAvatar(9);
    SaveWorldData::ResetInstance();  // no town loaded
    // Avatar 1 does exist, so it is the missing town alone that makes this call do nothing.
    window.list->onRemoveAvatar(1);
    EXPECT_EQ(StoredText("SaveAvatarData"), before);
    EXPECT_TRUE(std::filesystem::exists(SnapshotFile(1)));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"avatar_1"}));
}

TEST_F(AvatarList, EditingAsksFirstThenOpensTheAvatarInTheEditor) {
    AddAvatar(3, 1);
    OpenWindow();
    Tap(NamedUnder("avatar_3", "btn_edit_avatar"));
    EXPECT_EQ(MessageText(), "Do you want to edit it?");
    Tap(Named("btn_cancel"));
    // Cancelling must leave no trace of a scene change, so the single call recorded later comes
    // from the second round.
    EXPECT_TRUE(ways.calls.empty());
    Tap(NamedUnder("avatar_3", "btn_edit_avatar"));
    Tap(Named("btn_ok"));
    // The call carries the avatar's id, which shows that the question remembered which item it was
    // asked for.
    EXPECT_EQ(ways.calls, (std::vector<std::string>{"edit 3"}));
    EXPECT_EQ(EventCount("ACT_AvatarWindow_Edit"), 1);
    EXPECT_TRUE(town->children().empty());  // the item's own tap did not place it
}

TEST_F(AvatarList, BothAddButtonsLeadToTheAvatarSelectionOnlyTheWindowsIsCounted) {
    OpenWindow();
    Tap(Named("btn_avatar_window_add"));
    EXPECT_EQ(EventCount("ACT_AvatarWindow_Add"), 1);
    // The guide shows in the world mode, where the window does not.
    engine::Destroy(window.root);
    // The window was destroyed just before, so the guide's button is the one left to tap on the
    // same canvas.
    scenes::BuildAvatarGuide(canvas);
    Frames();
    Tap(Named("btn_avatar_add"));
    // Both taps reach the same way out, yet the event count below stays at the 1 from the window's
    // button.
    EXPECT_EQ(ways.calls, (std::vector<std::string>{"select", "select"}));
    EXPECT_EQ(EventCount("ACT_AvatarWindow_Add"), 1);
}

}  // namespace
}  // namespace avatarwindowtest
