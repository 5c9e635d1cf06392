// The reset: body and head stay, the face's basic parts come back in white, everything else
// goes, and the record goes with the screen, so a save after a reset stores what was seen.
#include <string>

#include "avatar/assembly/ui_sprite_pivot.h"
#include "kit/camera_fade.h"
#include "tests/avatar/edit/edit_fixture.h"
#include "tests/support/step_time.h"

namespace edit_test {
namespace {

// The tests dress a new avatar with Dressed(), reset it through the manager, and compare what the
// sprites show (Shown) with what the record m_base holds (Recorded, as "name,r/g/b"). Others carry
// the reset look into a save, a body set and the white flash. Dressed() returns null when the
// session did not open, so its result must be checked before going on.
struct Reset : EditFixture {
    // A new avatar dressed in a bit of everything, its hair recoloured.
    AvatarObject* Dressed() {
        AvatarObject* avatar = OpenNew();
        if (!avatar) return nullptr;
        // The pieces go on in this order through UpdateParts, each acting on what the earlier ones
        // left. No step names the body, yet it ends as body_002 where a new avatar starts on
        // body_001.
        Apply({{eParts::Skirt, "body_001_skirt_003"},
               {eParts::Shirt, "body_002_shirt_001"},
               {eParts::Pants, "pants_001"},
               {eParts::Socks, "socks_001"},
               {eParts::Accessory_Cap, "accessory_cap_001"},
               {eParts::Hair, "hair_002"},
               {eParts::Eye, "eye_004"}});
        // Green differs from both the set's hair colour and white, so the white expected after the
        // reset proves a change.
        manager->UpdateColor(eParts::Hair, engine::Color(0, 1, 0, 1));
        return avatar;
    }

    // The slots still filled after a reset. Each other slot is expected to be empty, so a part
    // added to eParts without a case here must be cleared by the reset.
    static bool Kept(eParts parts) {
        switch (parts) {
            case eParts::Body:
            case eParts::Head:
            case eParts::Hair:
            case eParts::Mouth:
            case eParts::Eye:
            case eParts::EyeBack:  // follows the eye
                return true;
            default:
                return false;
        }
    }
};

TEST_F(Reset, BodyAndHeadStayTheFaceIsBasicAndWhiteAndTheRestIsOff) {
    AvatarObject* avatar = Dressed();
    ASSERT_NE(avatar, nullptr);
    ASSERT_EQ(Shown(avatar, eParts::Body), "body_002");

    manager->ResetAvatar();

    EXPECT_EQ(Shown(avatar, eParts::Body), "body_002");
    EXPECT_EQ(Shown(avatar, eParts::Head), "head_001");
    EXPECT_EQ(Recorded(avatar, eParts::Body), std::string("body_002,") + kSkin);
    for (eParts parts : {eParts::Hair, eParts::Mouth, eParts::Eye}) {
        EXPECT_EQ(avatar->GetPivotParts(parts)->GetColor(), engine::Color::white)
            << Defines::ToString(parts);
    }
    EXPECT_EQ(Recorded(avatar, eParts::Hair), "hair_001,255/255/255");
    EXPECT_EQ(Recorded(avatar, eParts::Mouth), "mouth_001,255/255/255");
    EXPECT_EQ(Recorded(avatar, eParts::Eye), "eye_001,255/255/255");
    EXPECT_EQ(Shown(avatar, eParts::EyeBack), "eyeback_001");
    for (int slot = 0; slot < Defines::PartsCount; ++slot) {
        auto parts = static_cast<eParts>(slot);
        if (!Kept(parts)) {
            EXPECT_EQ(Shown(avatar, parts), "") << Defines::ToString(parts);
        }
    }
}

TEST_F(Reset, TheRecordLosesWhatTheScreenLost) {
    AvatarObject* avatar = Dressed();
    ASSERT_NE(avatar, nullptr);

    manager->ResetAvatar();

    for (int slot = 0; slot < Defines::PartsCount; ++slot) {
        auto parts = static_cast<eParts>(slot);
        // Only the names are compared: GetSpriteName cuts the colour off, so
        // "hair_001,255/255/255" has to match a shown "hair_001".
        EXPECT_EQ(AvatarObjectBase::GetSpriteName(*avatar->m_base.Slot(parts)),
                  Shown(avatar, parts))
            << Defines::ToString(parts);
    }
}

TEST_F(Reset, ASaveAfterAResetStoresTheResetLook) {
    AvatarObject* avatar = Dressed();
    ASSERT_NE(avatar, nullptr);
    manager->ResetAvatar();

    manager->CloseAvatarWindow(true);

    const AvatarObjectBase* stored = SaveAvatarData::Instance()->GetAvatarObject(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->shirt, "");
    EXPECT_EQ(stored->socks, "");
    EXPECT_EQ(stored->accessory_cap, "");
    EXPECT_EQ(stored->skirt_back, "");
    EXPECT_EQ(stored->hair, "hair_001,255/255/255");
    // Dressed() put on body_002_shirt_001, which contains "shirt_001", so this search would find
    // it anywhere in the stored text.
    EXPECT_EQ(StoredText().find("shirt_001"), std::string::npos);
}

TEST_F(Reset, AResetUnderABodySetShowsTheTakeOffGroupsWithNothingLeftInThem) {
    AvatarObject* avatar = Dressed();
    ASSERT_NE(avatar, nullptr);
    manager->UpdateParts(eParts::BodySet, "body_001_bodyset_001");
    // The body set must have hidden a take-off group first, or the check after the reset would
    // pass on groups that never changed.
    ASSERT_FALSE(TakeOffsShown(avatar));

    manager->ResetAvatar();

    EXPECT_TRUE(TakeOffsShown(avatar));
    EXPECT_FALSE(avatar->IsActiveBodySet());
    for (eParts parts : {eParts::Shirt, eParts::Pants, eParts::Socks, eParts::Skirt,
                         eParts::Skirt_Back, eParts::BodySet, eParts::Bodyset_Back}) {
        EXPECT_EQ(Shown(avatar, parts), "") << Defines::ToString(parts);
        EXPECT_EQ(Recorded(avatar, parts), "") << Defines::ToString(parts);
    }
    // A piece of clothing chosen next brings back nothing from before the reset.
    manager->UpdateParts(eParts::Pants, "pants_001");
    EXPECT_EQ(Shown(avatar, eParts::Shirt), "");
    EXPECT_TRUE(TakeOffsShown(avatar));
}

TEST_F(Reset, TheResetFlashesWhite) {
    ASSERT_NE(Dressed(), nullptr);

    manager->ResetAvatar();
    app.Step();

    // Held as a Ref because the fade may be gone once it has finished: the last check accepts
    // either an empty Ref or a fade that no longer covers the screen.
    engine::Ref<Tavokit::CameraFade> fade(Tavokit::CameraFade::instance());
    EXPECT_TRUE(fade->CoversScreen());
    EXPECT_EQ(fade->m_CurrentScreenOverlayColor, engine::Color::white);
    testsupport::StepSeconds(app, 0.2);
    EXPECT_TRUE(!fade || !fade->CoversScreen());
}

}  // namespace
}  // namespace edit_test
