// A body set hides the ordinary clothes; taking it off brings them back and clears it.
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

// Collects the objects that a body set switches off, so the tests can check each one's own active
// flag.
std::vector<engine::SceneObject*> TakeOffGroups(AvatarObject* avatar) {
    std::vector<engine::SceneObject*> out;
    for (const auto& t : avatar->m_root_takeoffs) out.push_back(t->sceneObject());
    return out;
}

TEST_F(AvatarFixture, PuttingOnABodySetHidesTheTakeOffGroups) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    // Worn by name alone, the shirt is recorded with white appended, which is the text compared
    // further down.
    avatar->ChangeParts(res.get(), eParts::Shirt, std::string("shirt_001"));
    avatar->ChangeParts(res.get(), eParts::Skirt, std::string("body_001_skirt_003"));
    // With no groups the loops below would check nothing and still pass.
    ASSERT_FALSE(TakeOffGroups(avatar).empty());
    EXPECT_FALSE(avatar->IsActiveBodySet());

    avatar->ChangeParts(res.get(), eParts::BodySet, std::string("body_001_bodyset_001"));

    EXPECT_TRUE(avatar->IsActiveBodySet());
    for (engine::SceneObject* group : TakeOffGroups(avatar)) EXPECT_FALSE(group->activeSelf());
    // The groups are checked by their own flag, the pictures by activeInHierarchy, because a
    // picture is hidden through a parent while its own flag may stay on.
    EXPECT_FALSE(avatar->GetPivotParts(eParts::Shirt)->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(avatar->GetPivotParts(eParts::Skirt_Back)->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(avatar->GetPivotParts(eParts::BodySet)->sceneObject()->activeInHierarchy());
    // The clothes under the set are still worn: taking the set off shows them again.
    EXPECT_EQ(Recorded(avatar, eParts::Shirt), "shirt_001,255/255/255");

    avatar->SetActiveBodySet(false);

    EXPECT_FALSE(avatar->IsActiveBodySet());
    for (engine::SceneObject* group : TakeOffGroups(avatar)) EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(Shown(avatar, eParts::Shirt), "shirt_001");
    // An empty name means the picture object exists but shows no sprite; Shown gives "<no
    // picture>" if the object itself is absent.
    EXPECT_EQ(Shown(avatar, eParts::BodySet), "");
    EXPECT_EQ(Shown(avatar, eParts::Bodyset_Back), "");
    // Both record fields must hold an empty string. A field never written would not compare equal
    // to "".
    EXPECT_EQ(avatar->m_base.bodyset, "");
    EXPECT_EQ(avatar->m_base.bodyset_back, "");
}

TEST_F(AvatarFixture, AnEmptyBodySetValueTakesTheSetOff) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), eParts::BodySet, std::string("body_001_bodyset_001"));
    ASSERT_TRUE(avatar->IsActiveBodySet());

    // A colour alone names no set either.
    avatar->ChangeParts(res.get(), eParts::BodySet, std::string(",1/2/3"));

    EXPECT_FALSE(avatar->IsActiveBodySet());
    for (engine::SceneObject* group : TakeOffGroups(avatar)) EXPECT_TRUE(group->activeSelf());
    // Only the front slot was given a value, yet the back one is cleared with it. Recorded would
    // return "<missing>" for an unset field, so this also proves it was written.
    EXPECT_EQ(Recorded(avatar, eParts::Bodyset_Back), "");
}

TEST_F(AvatarFixture, ARecordWearingABodySetBuildsWithTheClothesHidden) {
    // BuildAvatar leaves out the setup that BuiltAvatar does, so the record with the set is the
    // first one applied.
    AvatarObject* avatar = BuildAvatar();
    ASSERT_NE(avatar, nullptr);
    AvatarObjectBase record = BasicRecord();
    record.bodyset = "body_001_bodyset_001,5/5/5";
    record.shirt = "shirt_001";

    avatar->SetupAvatarBone(res.get(), record);

    EXPECT_TRUE(avatar->IsActiveBodySet());
    for (engine::SceneObject* group : TakeOffGroups(avatar)) EXPECT_FALSE(group->activeSelf());
    // The record names just the front picture; the matching back one, body_001_bodyset_back_001,
    // is found from it during setup.
    EXPECT_EQ(Shown(avatar, eParts::Bodyset_Back), "body_001_bodyset_back_001");
}

}  // namespace
}  // namespace assembly_test
