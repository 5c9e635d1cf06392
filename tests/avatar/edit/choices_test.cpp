// The menus' taps: recolouring, an item toggled off or on behind the snapshot's change
// effects, and a menu's slots emptied together.
#include <string>
#include <vector>

#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/snap/avatar_snap.h"
#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "scenes/template_avatar_fx.h"
#include "tests/avatar/edit/edit_fixture.h"
#include "tests/support/step_time.h"

namespace edit_test {
namespace {

// Drives the manager's menu calls on an open avatar and compares what is shown, what the record
// holds and how often the sub menu was refreshed. AddSnap supplies the tweens, effect templates
// and snapshot component that putting an item on goes through; tests that only recolour or take
// off do without it. CountRefreshes installs its own callback in the view, so it is called after
// the starting look is built and counts only the tap under test. Delayed changes are reached by
// stepping the app.
struct Choices : EditFixture {
    // The snapshot component, with the real change effects when `effects`.
    AvatarSnap* AddSnap(bool effects) {
        engine::Screen::SetSize(1280, 720);
        app.Add<engine::Tweens>(std::make_unique<engine::Tweens>());
        scenes::RegisterAvatarFxTemplates(app);
        engine::BuildScope scope;
        AvatarSnap* snap = engine::SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
        snap->m_root_fxEquip = ui::RectOf(ui::CreateUIObject("fx_equip_root"));
        snap->m_root_fxCovert = ui::RectOf(ui::CreateUIObject("fx_covert_root"));
        if (effects) {
            snap->m_goFxEquip.path = scenes::kFxEquipTemplate;
            snap->m_goFxCovert.path = scenes::kFxCovertTemplate;
        }
        return snap;
    }
    // How often the open sub menu was refreshed, and with which avatar last.
    int refreshed = 0;
    AvatarObject* refreshedWith = nullptr;
    void CountRefreshes() {
        // The callback writes to the fixture through this, and the avatar is kept as a bare
        // address that is only compared, never followed.
        View().onUpdateSubMenu = [this](AvatarObject& a) {
            ++refreshed;
            refreshedWith = &a;
        };
    }
};

TEST_F(Choices, ANewHairKeepsTheColourThePlayerPicked) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    // Pure green is recorded as "0/255/0", a colour the new avatar's hair does not start with, so
    // a reset to the default would be noticed below.
    manager->UpdateColor(eParts::Hair, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Recorded(avatar, eParts::Hair), "hair_001,0/255/0");

    manager->UpdateParts(eParts::Hair, "hair_002");

    EXPECT_EQ(Shown(avatar, eParts::Hair), "hair_002");
    EXPECT_EQ(Recorded(avatar, eParts::Hair), "hair_002,0/255/0");
    // The drawn part is checked besides the record, since the new sprite could be recorded in
    // green and still be drawn in another colour.
    EXPECT_EQ(avatar->GetPivotParts(eParts::Hair)->GetColor(), engine::Color(0, 1, 0, 1));
}

TEST_F(Choices, TakingTheHairOffShowsTheBasicHairInTheSameColour) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    manager->UpdateParts(eParts::Hair, "hair_002");

    // For hair an empty name means the basic hair, not a bare head, whereas an empty name for
    // pants leaves the slot empty.
    manager->UpdateParts(eParts::Hair, "");

    EXPECT_EQ(Shown(avatar, eParts::Hair), "hair_001");
    EXPECT_EQ(Recorded(avatar, eParts::Hair), std::string("hair_001,") + kHairColour);
}

TEST_F(Choices, AWornItemTappedComesOffAtOnceAndTheMenuIsRefreshed) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    manager->UpdateParts(eParts::Pants, "body_002_pants_003");
    CountRefreshes();

    // No snapshot component needed to take an item off.
    manager->ToogleSubItem(true, "body_002_pants_003", eParts::Pants);

    // Passing true says that the item is worn now, so the tap removes it; the body that came with
    // the pants goes back to body_001 in the same call.
    EXPECT_EQ(Shown(avatar, eParts::Pants), "");
    EXPECT_EQ(Shown(avatar, eParts::Body), "body_001");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(refreshedWith, avatar);
}

TEST_F(Choices, PuttingOnNeedsTheSnapshotComponent) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    CountRefreshes();

    manager->ToogleSubItem(false, "pants_001", eParts::Pants);

    // Without the component the request is dropped whole: the item stays off, and the menu is not
    // refreshed for a change that did not happen.
    EXPECT_EQ(Shown(avatar, eParts::Pants), "");
    EXPECT_EQ(refreshed, 0);
}

TEST_F(Choices, AnItemGoesOnWithTheEquipEffectAtOnce) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    AddSnap(true);
    CountRefreshes();

    manager->ToogleSubItem(false, "body_002_pants_003", eParts::Pants);

    // No step runs between the tap and these checks, so the item, its body and the refresh must
    // all be done when the call returns.
    EXPECT_EQ(Shown(avatar, eParts::Pants), "body_002_pants_003");
    EXPECT_EQ(Shown(avatar, eParts::Body), "body_002");
    EXPECT_EQ(refreshed, 1);
}

TEST_F(Choices, ABodySetGoesOnAfterItsEffectsWait) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    AddSnap(true);
    app.Step();
    CountRefreshes();

    manager->ToogleSubItem(false, "body_001_bodyset_001", eParts::BodySet);
    // Unlike pants, a body set waits for its effects: it is still off right after the tap and
    // after 0.3 seconds, and on by 0.5 seconds. The menu is refreshed with the change, not with
    // the tap.
    EXPECT_EQ(Shown(avatar, eParts::BodySet), "");
    testsupport::StepSeconds(app, 0.3);
    EXPECT_EQ(Shown(avatar, eParts::BodySet), "");
    EXPECT_EQ(refreshed, 0);

    testsupport::StepSeconds(app, 0.2);
    EXPECT_EQ(Shown(avatar, eParts::BodySet), "body_001_bodyset_001");
    EXPECT_FALSE(TakeOffsShown(avatar));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(Choices, ABodySetTappedAsTheSceneEndsChangesNothingLater) {
    ASSERT_NE(OpenNew(), nullptr);
    AddSnap(true);
    app.Step();
    CountRefreshes();

    manager->ToogleSubItem(false, "body_001_bodyset_001", eParts::BodySet);
    // The manager's object is destroyed while the set is still waiting. Stepping 0.6 seconds
    // passes the 0.5 by which the test above sees the set go on, so a wait that outlived its owner
    // would raise the count.
    engine::Destroy(manager->sceneObject());
    testsupport::StepSeconds(app, 0.6);

    EXPECT_EQ(refreshed, 0);
}

TEST_F(Choices, EmptyingAMenuTakesEachSlotOffWithTheBodyRulesAndRefreshesOnce) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    // Hair is put on but left out of the reset below, to show that slots outside the list keep
    // their item.
    Apply({{eParts::Pants, "body_002_pants_003"},
           {eParts::Socks, "socks_001"},
           {eParts::Hair, "hair_002"}});
    CountRefreshes();

    manager->ResetSubItem({eParts::Pants, eParts::Socks});

    EXPECT_EQ(Shown(avatar, eParts::Pants), "");
    EXPECT_EQ(Shown(avatar, eParts::Socks), "");
    // The body and attach body were not in the list either; they change because emptying the pants
    // applies the rule for clothing made for body_002.
    EXPECT_EQ(Shown(avatar, eParts::Body), "body_001");
    EXPECT_EQ(Shown(avatar, eParts::Attach_Body), "");
    EXPECT_EQ(Shown(avatar, eParts::Hair), "hair_002");
    EXPECT_EQ(Recorded(avatar, eParts::Socks), "");
    // Two slots were emptied but the menu is refreshed once, after the group and not per slot.
    EXPECT_EQ(refreshed, 1);
}

}  // namespace
}  // namespace edit_test
