// The colour picker's eight channels: which slots each colours, which colour each keeps, and
// which menus point the picker where, set by set.
#include "tests/avatar_ui/editor/editor_fixture.h"

namespace editortest {
namespace {

// One channel and the full list of slots its colour reaches. The tests also use the numeric value
// of `mode` as an index into the colours they record per channel.
struct ChannelCase {
    Mode mode;
    std::vector<eParts> slots;
};

// Every slot some channel colours, to see that a pick leaves the other channels' alone.
const std::vector<eParts> kColouredSlots = {
    eParts::Body,           eParts::Head,           eParts::Ear,
    eParts::Accessory_Tail, eParts::Attach_Body,    eParts::Hair,
    eParts::Hair_Back,      eParts::Hair_Front,     eParts::Eye,
    eParts::Eyebrow,        eParts::Accessory_Wing, eParts::Face_Beard,
    eParts::BodyPattern,    eParts::HeadPattern};

// Body colours five slots, hair three and the other six channels one each. Together they name each
// of the 14 slots above exactly once. A slot added here must be added to `kColouredSlots` as well,
// or the test never looks at it.
const ChannelCase kChannels[] = {
    {Mode::BodyColor,
     {eParts::Body, eParts::Head, eParts::Ear, eParts::Accessory_Tail, eParts::Attach_Body}},
    {Mode::HairColor, {eParts::Hair, eParts::Hair_Back, eParts::Hair_Front}},
    {Mode::EyeColor, {eParts::Eye}},
    {Mode::EyeBrowColor, {eParts::Eyebrow}},
    {Mode::WingColor, {eParts::Accessory_Wing}},
    {Mode::BeardColor, {eParts::Face_Beard}},
    {Mode::BodyPatternColor, {eParts::BodyPattern}},
    {Mode::HeadPatternColor, {eParts::HeadPattern}},
};

// Compares exactly, alpha included, with no tolerance: a slot has to hold the very colour that was
// picked.
bool Same(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

using ChannelTest = EditorFixture;

// Goes through the channels on one open avatar. Each round records all slots and channels, picks a
// colour, and expects changes only where the current channel reaches.
TEST_F(ChannelTest, APickColoursExactlyItsChannelsSlotsAndKeepsTheColour) {
    ASSERT_TRUE(OpenNew(1));
    const engine::Color picked{0.2f, 0.6f, 0.4f, 1};
    for (const ChannelCase& c : kChannels) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Selects the channel directly, without a menu click, so this test does not depend on
        // which menus the set offers.
        Screen()->SetColorPickerMenu(c.mode);
        ASSERT_TRUE(Picker()->sceneObject()->activeSelf());
        std::vector<engine::Color> before;
        for (eParts p : kColouredSlots) before.push_back(SlotColour(p));
        std::vector<engine::Color> channelsBefore;
        for (int m = 0; m < UIAvatarManager::kChannelCount; ++m)
            channelsBefore.push_back(Screen()->Channel(static_cast<Mode>(m)));

        Picker()->SetCurrentColor(picked);

        for (std::size_t i = 0; i < kColouredSlots.size(); ++i) {
            const eParts p = kColouredSlots[i];
            // For the hair channel, for example, `Hair`, `Hair_Back` and `Hair_Front` must hold
            // the picked colour and the other 11 slots must equal what was recorded before the
            // pick.
            const bool mine = std::find(c.slots.begin(), c.slots.end(), p) != c.slots.end();
            EXPECT_TRUE(Same(SlotColour(p), mine ? picked : before[i]))
                << Defines::ToString(p)
                << (mine ? " not coloured" : " coloured by another channel");
        }
        // Channels are numbered from 0 to `kChannelCount - 1`, so `m` serves both as the mode and
        // as the index into `channelsBefore`.
        for (int m = 0; m < UIAvatarManager::kChannelCount; ++m) {
            const Mode other = static_cast<Mode>(m);
            EXPECT_TRUE(
                Same(Screen()->Channel(other), other == c.mode ? picked : channelsBefore[m]))
                << "channel " << m;
        }
        // Back to each channel's own colour before the next one is tried.
        Picker()->SetCurrentColor(channelsBefore[static_cast<int>(c.mode)]);
    }
    // The record keeps the body colour a save would store.
    Screen()->SetColorPickerMenu(Mode::BodyColor);
    Picker()->SetCurrentColor({1, 0, 0, 1});
    // The record holds the colour as text, with components from 0 to 255 after a comma: red {1, 0,
    // 0} is found as ",255/0/0".
    EXPECT_NE(Avatar()->m_base.body->find(",255/0/0"), std::string::npos) << *Avatar()->m_base.body;
}

// Two different colours go through the same picker, so a pick sent to the previous menu's channel
// would turn the hair blue or leave the eyes unchanged.
TEST_F(ChannelTest, AfterSwitchingFromHairToEyesAPickChangesOnlyTheEyes) {
    ASSERT_TRUE(OpenNew(1));
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    MainMenu()->OnButtonClick(Menu::Hair);
    Picker()->SetCurrentColor(red);
    MainMenu()->OnButtonClick(Menu::Eye);
    EXPECT_EQ(Screen()->CurPickerMode(), Mode::EyeColor);
    Picker()->SetCurrentColor(blue);

    EXPECT_TRUE(Same(SlotColour(eParts::Eye), blue));
    EXPECT_TRUE(Same(SlotColour(eParts::Hair), red));
    EXPECT_TRUE(Same(Screen()->ColorHair(), red));
    EXPECT_TRUE(Same(Screen()->ColorEye(), blue));
    // Back to the hair: the picker shows the hair's last colour and recolours nothing else.
    MainMenu()->OnButtonClick(Menu::Hair);
    // Returning to a menu loads that channel's colour into the picker. The eyes must stay blue, so
    // this loading must not count as a pick for the channel just left.
    EXPECT_TRUE(Same(Picker()->CurrentColor(), red));
    EXPECT_TRUE(Same(SlotColour(eParts::Eye), blue));
}

TEST_F(ChannelTest, ANewAvatarStartsOnItsSetsColoursAndASavedOneOnItsOwn) {
    ASSERT_TRUE(OpenNew(2));
    const auto* res = Session()->GetResources();
    EXPECT_TRUE(Same(Screen()->ColorBody(), res->GetColorBody()));
    EXPECT_TRUE(Same(Screen()->ColorHair(), res->GetColorHair()));
    EXPECT_TRUE(Same(Screen()->ColorEye(), res->GetColorEye()));
    EXPECT_FALSE(Picker()->sceneObject()->activeSelf()) << "the picker waits for a menu";

    MainMenu()->OnButtonClick(Menu::Hair);
    Picker()->SetCurrentColor({0, 1, 0, 1});
    // Reporting the ad as finished is what completes the save here; the stored count confirms it
    // before the avatar is reopened.
    Screen()->HandleShowResult(TavoSDK::AdShowResult::Finished);  // saved as avatar 1
    ASSERT_EQ(StoredAvatarCount(), 1);

    ASSERT_TRUE(OpenSaved(1));
    // Green was picked before the save, so it can only come from the stored avatar, while the
    // untouched body still has the set's own colour.
    EXPECT_TRUE(Same(Screen()->ColorHair(), {0, 1, 0, 1}));
    EXPECT_TRUE(Same(Screen()->ColorBody(), res->GetColorBody()));
}

// Menus the sets switch on or off, and the picker each one shows.
struct MenuCase {
    // The set number given to `OpenNew`.
    int type;
    Menu menu;
    bool shown;
    Mode picker;  // None: hidden
};

// Each menu appears twice, with different sets, because the set decides both answers separately.
// Hair is shown in sets 1 and 3, but only set 1 gives it a picker. A row with `shown` false has
// `None` as its picker, and that value is not checked.
const MenuCase kMenus[] = {
    {1, Menu::Skin, true, Mode::BodyColor},
    {3, Menu::Skin, false, Mode::None},
    {1, Menu::Nose, false, Mode::None},
    {3, Menu::Nose, true, Mode::None},
    {2, Menu::Ear, true, Mode::BodyColor},
    {1, Menu::Ear, false, Mode::None},
    {1, Menu::Hair, true, Mode::HairColor},
    {3, Menu::Hair, true, Mode::None},
    {1, Menu::Eyebrow, true, Mode::EyeBrowColor},
    {2, Menu::Eyebrow, false, Mode::None},
    {1, Menu::Face_Beard, true, Mode::BeardColor},
    {2, Menu::Face_Beard, true, Mode::None},
    {3, Menu::Accessory_Wing, true, Mode::WingColor},
    {1, Menu::Accessory_Wing, true, Mode::None},
    {3, Menu::Body, true, Mode::None},
    {1, Menu::Body, false, Mode::None},
    {1, Menu::BodyPattern, false, Mode::None},  // no patterns in the set: nothing to show
    {3, Menu::BodyPattern, true, Mode::BodyPatternColor},
};

// Each row of the table runs as a test of its own, with a freshly built editor, so no menu or
// picker state carries over between rows.
class MenuSwitchTest : public EditorFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuSwitchTest, TheSetDecidesTheButtonAndThePicker) {
    const MenuCase& c = GetParam();
    ASSERT_TRUE(OpenNew(c.type));
    ButtonScroll_AvatarMainItem* item = MainMenu()->GetMenu(c.menu);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sceneObject()->activeSelf(), c.shown);
    // A hidden button cannot be clicked by a player, so such a row ends here.
    if (!c.shown) return;
    // Another menu with a picker first, so a hidden picker is this menu's doing.
    MainMenu()->OnButtonClick(c.menu == Menu::Mouth ? Menu::Eye : Menu::Mouth);
    // Leaves the picker on the eye channel, which no row of the table expects. A click that failed
    // to switch the channel would therefore be noticed.
    Screen()->SetColorPickerMenu(Mode::EyeColor);
    MainMenu()->OnButtonClick(c.menu);
    EXPECT_EQ(Picker()->sceneObject()->activeSelf(), c.picker != Mode::None);
    if (c.picker != Mode::None) {
        EXPECT_EQ(Screen()->CurPickerMode(), c.picker);
    }
    // The submenu must open whether or not the menu has a picker.
    EXPECT_TRUE(Named("submenu_" + std::string(Defines::ToString(c.menu))));
}

INSTANTIATE_TEST_SUITE_P(Sets, MenuSwitchTest, ::testing::ValuesIn(kMenus));

TEST_F(ChannelTest, ASwatchColoursTheSkinAndATapOnTheMarkedOneRestoresTheStoredColour) {
    ASSERT_TRUE(OpenNew(1));
    MainMenu()->OnButtonClick(Menu::Skin);
    auto* swatch = Item("swatch_6");
    ASSERT_NE(swatch, nullptr);
    // Read from the swatch's own image before the tap, so the test follows whatever colours the
    // set offers.
    const engine::Color tone = swatch->m_img_obj->color;
    swatch->EventOnClick();

    EXPECT_TRUE(Same(SlotColour(eParts::Body), tone));
    EXPECT_TRUE(Same(SlotColour(eParts::Head), tone));
    EXPECT_TRUE(Same(Screen()->ColorBody(), tone));
    EXPECT_TRUE(swatch->IsSelectItem());
    EXPECT_FALSE(Item("swatch_0")->IsSelectItem());

    // A picked colour unmarks it; the marked swatch keeps the stored colour and sends nothing.
    Picker()->SetHsv({0.5f, 0.5f, 0.5f});
    // The mark means that the current colour came from this swatch, so a colour chosen in the
    // picker has to remove it.
    EXPECT_FALSE(swatch->IsSelectItem());
    Item("swatch_0")->EventOnClick();
    EXPECT_TRUE(Item("swatch_0")->IsSelectItem());
    const engine::Color first = Screen()->ColorBody();
    // Counted after the tap that marked the swatch, so an event from that tap is already included
    // and only the second tap could raise the number.
    const int events = log->Count("ACT_SkinColor");
    Item("swatch_0")->EventOnClick();
    EXPECT_TRUE(Same(Picker()->CurrentColor(), first));
    EXPECT_EQ(log->Count("ACT_SkinColor"), events) << "a marked swatch sends no usage event";
}

}  // namespace
}  // namespace editortest
