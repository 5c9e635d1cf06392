// The main bar and the sub menus: one button per menu type, one open menu at a time, the marks
// of what is worn, the sub menus' resets and the whole avatar's reset.
#include "tests/avatar_ui/editor/editor_fixture.h"

namespace editortest {
namespace {

using MenuTest = EditorFixture;

// Walks the menu types by number, so it relies on them running from 0 to kMenuCount - 1. A type
// may have no sub menu: the last check only asks that the button and the main menu give the same
// answer, null included.
TEST_F(MenuTest, EveryMenuTypeHasItsButtonAndAnIndexOutsideAnswersNone) {
    ASSERT_TRUE(OpenNew(1));
    for (int t = 0; t < UIAvatarMainMenu::kMenuCount; ++t) {
        const auto type = static_cast<Menu>(t);
        ButtonScroll_AvatarMainItem* item = MainMenu()->GetMenu(type);
        ASSERT_NE(item, nullptr) << t;
        EXPECT_EQ(item->m_menu_type, type);
        EXPECT_EQ(item->sceneObject()->name(), "menu_" + std::string(Defines::ToString(type)));
        EXPECT_EQ(item->m_sub_menu.get(), MainMenu()->GetSubMenu(type));
    }
    // Cleared so that the two messages below can only come from the two failed lookups.
    log->Clear();
    EXPECT_EQ(MainMenu()->GetMenu(static_cast<Menu>(33)), nullptr);
    EXPECT_EQ(MainMenu()->GetMenu(Menu::None), nullptr);
    // The text is matched letter for letter, spelling included. A value outside the named types
    // appears as its number, None by its name.
    EXPECT_TRUE(log->Contains("Faild GetMenu - 33"));
    EXPECT_TRUE(log->Contains("Faild GetMenu - None"));
}

TEST_F(MenuTest, OneMenuIsOpenAndTappingItAgainOnlyCountsTheTap) {
    ASSERT_TRUE(OpenNew(1));
    EXPECT_EQ(MainMenu()->CurMenu(), nullptr) << "nothing is open at first";
    for (Menu m : {Menu::Hair, Menu::Eye}) {
        MainMenu()->OnButtonClick(m);
        // Counted afresh after each tap: on the second pass a count of 1 proves that opening Eye
        // also closed Hair.
        int open = 0;
        for (int t = 0; t < UIAvatarMainMenu::kMenuCount; ++t) {
            UIAvatarSubMenu* sub = MainMenu()->GetSubMenu(static_cast<Menu>(t));
            if (sub && sub->sceneObject()->activeSelf()) ++open;
        }
        EXPECT_EQ(open, 1);
        EXPECT_EQ(MainMenu()->CurMenu(), MainMenu()->GetMenu(m));
        EXPECT_TRUE(MainMenu()->GetMenu(m)->m_goSelect->activeSelf());
    }
    EXPECT_FALSE(MainMenu()->GetMenu(Menu::Hair)->m_goSelect->activeSelf());

    // Blue serves as a marker: if the second tap set the menu up again, the picker could lose it.
    Picker()->SetCurrentColor({0, 0, 1, 1});
    // The loop above has already tapped Eye once, so the check is on the increase and not on a
    // total.
    const int taps = log->Count("ACT_Avatar_MainMenu_Eye");
    MainMenu()->OnButtonClick(Menu::Eye);
    EXPECT_EQ(log->Count("ACT_Avatar_MainMenu_Eye"), taps + 1);
    EXPECT_TRUE(MainMenu()->GetSubMenu(Menu::Eye)->sceneObject()->activeSelf());
    EXPECT_EQ(Picker()->CurrentColor().b, 1.0f) << "the open menu's picker is left as it is";
}

TEST_F(MenuTest, ItemsAreNamedByTheirSpriteAndMarkWhatIsWorn) {
    ASSERT_TRUE(OpenNew(1));
    MainMenu()->OnButtonClick(Menu::Hair);
    auto* basic = Item("item_hair_001");
    auto* other = Item("item_hair_002");
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(basic->m_parts, eParts::Hair);
    EXPECT_EQ(basic->m_res_name, "res_avatar_001");
    EXPECT_TRUE(basic->IsSelectItem()) << "a new avatar wears the basic hair";
    EXPECT_FALSE(other->IsSelectItem());

    // A locked item would answer the tap with the advert question instead of being worn, and the
    // checks below would fail for the wrong reason.
    ASSERT_TRUE(other->IsUnlock());
    other->EventOnClick();
    Frames(2);
    EXPECT_EQ(Worn(eParts::Hair), "hair_002");
    EXPECT_TRUE(other->IsSelectItem());
    EXPECT_FALSE(basic->IsSelectItem());
    // Tapping the worn item takes it off; the hair falls back to the basic one.
    other->EventOnClick();
    Frames(2);
    EXPECT_EQ(Worn(eParts::Hair), "hair_001");
    EXPECT_FALSE(other->IsSelectItem());
    EXPECT_TRUE(basic->IsSelectItem());
}

TEST_F(MenuTest, TheBasicItemsAreNeverLockedAndShowNoBadge) {
    ASSERT_TRUE(OpenNew(1));
    for (const char* name : {"item_hair_001", "item_eye_001", "item_mouth_001"}) {
        auto* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        // Both advert types are forced onto each basic item and its button refreshed, so an item
        // that went by its video type alone would lock and show a badge here.
        for (int type : {1, 2}) {
            item->m_video_type = type;
            item->UpdateButton(false);
            EXPECT_TRUE(item->IsUnlock()) << name;
            EXPECT_FALSE(item->m_tr_video->sceneObject()->activeSelf()) << name;
            EXPECT_FALSE(item->m_tr_reward->sceneObject()->activeSelf()) << name;
        }
    }
}

TEST_F(MenuTest, ASubMenusResetEmptiesItsSlotsOnly) {
    ASSERT_TRUE(OpenNew(1));
    MainMenu()->OnButtonClick(Menu::Accessory_Cap);
    ButtonScroll_AvatarSubItem* cap = nullptr;
    for (auto* item : PartItems()) {
        // There is no break, so the last unlocked cap is taken; any unlocked one would do.
        if (item->m_parts == eParts::Accessory_Cap && item->IsUnlock()) cap = item;
    }
    ASSERT_NE(cap, nullptr);
    cap->EventOnClick();
    Frames(2);
    ASSERT_EQ(Worn(eParts::Accessory_Cap), cap->m_spr_name);

    engine::SceneObject* reset = Named("btn_sub_reset");
    ASSERT_NE(reset, nullptr);
    reset->GetComponent<ButtonScroll_AvatarSubReset>()->OnClick();
    // An empty name means the slot is still there without a sprite; Worn() gives "<no picture>"
    // when the slot itself is missing.
    EXPECT_EQ(Worn(eParts::Accessory_Cap), "");
    EXPECT_FALSE(cap->IsSelectItem());
    EXPECT_EQ(Worn(eParts::Hair), "hair_001");
}

TEST_F(MenuTest, TheResetAsksFirstAndBringsBackWhatABodySetHid) {
    ASSERT_TRUE(OpenNew(1));
    MainMenu()->OnButtonClick(Menu::BodySet);
    ButtonScroll_AvatarSubItem* set = nullptr;
    for (auto* item : PartItems()) {
        // Keeps the first unlocked body set, since later matches fail on !set.
        if (item->m_parts == eParts::BodySet && item->IsUnlock() && !set) set = item;
    }
    ASSERT_NE(set, nullptr);
    set->EventOnClick();
    Frames(40);  // the change effect's wait
    ASSERT_TRUE(Avatar()->IsActiveBodySet());
    ASSERT_TRUE(set->IsSelectItem());

    // The reset is asked for twice: Cancel must leave the body set on, and only OK may take it
    // off.
    Screen()->OnButtonResetAvatar();
    EXPECT_EQ(BoxText(), "Are you sure you want to reset?");
    Answer(false);
    EXPECT_TRUE(Avatar()->IsActiveBodySet()) << "Cancel keeps the avatar";

    // Read before the confirmed reset, to compare with the colour after it.
    const engine::Color body = Screen()->ColorBody();
    Screen()->OnButtonResetAvatar();
    Answer(true);
    EXPECT_FALSE(Avatar()->IsActiveBodySet());
    for (const auto& group : Avatar()->m_root_takeoffs)
        EXPECT_TRUE(group && group->sceneObject()->activeSelf()) << "a clothing group stays hidden";
    EXPECT_EQ(Worn(eParts::BodySet), "");
    EXPECT_EQ(Worn(eParts::Hair), "hair_001");
    EXPECT_EQ(Screen()->ColorBody().r, body.r) << "the channels keep their colours";
}

// Follows the name from the field to the avatar in the editor, through the save, and back into the
// field when the saved avatar is opened.
TEST_F(MenuTest, TheNameFieldNamesTheAvatarThatIsSaved) {
    ASSERT_TRUE(OpenNew(1));
    auto* field = Named("input_nickname")->GetComponent<ui::InputField>();
    field->SetText("Momo");
    EXPECT_EQ(Avatar()->m_base.nick_name.value_or(""), "Momo");
    // Going home asks the save question, and OK stores the avatar.
    Screen()->OnButtonHome();
    Answer(true);
    // Drops the data held in memory, so the name checked next has to come from what was stored.
    SaveAvatarData::ResetInstance();
    // The data folder is new for each test, so the first avatar saved is expected under id 1.
    AvatarObjectBase* saved = SaveAvatarData::Instance()->GetAvatarObject(1);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->nick_name.value_or(""), "Momo");

    ASSERT_TRUE(OpenSaved(1));
    // The field is looked up again because OpenSaved() loads the scene anew; the earlier pointer
    // belongs to the previous load.
    EXPECT_EQ(Named("input_nickname")->GetComponent<ui::InputField>()->text(), "Momo");
}

}  // namespace
}  // namespace editortest
