// Building a whole avatar from a record.
#include <set>

#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

TEST_F(AvatarFixture, BuildsFromACopyOfTheRecord) {
    AvatarObject* avatar = BuildAvatar();
    ASSERT_NE(avatar, nullptr);
    AvatarObjectBase record = BasicRecord();
    record.nick_name = "Momo";
    record.sorting = 7;
    record.skirt = "body_001_skirt_003,1/2/3";
    record.skirt_back = "stale_value,4/5/6";

    avatar->SetupAvatarBone(res.get(), record);

    EXPECT_EQ(Shown(avatar, eParts::Body), "body_001");
    EXPECT_EQ(Shown(avatar, eParts::Head), "head_001");
    EXPECT_EQ(Shown(avatar, eParts::Hair), "hair_001");
    EXPECT_EQ(avatar->GetPivotParts(eParts::Hair)->GetColor(),
              (engine::Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}));
    // Slots the record never wrote fall back or show nothing, and are recorded either way.
    EXPECT_EQ(Recorded(avatar, eParts::Mouth), "mouth_001,255/255/255");
    EXPECT_EQ(Recorded(avatar, eParts::Shirt), "");
    // Back layers follow their fronts whatever the record said about them.
    EXPECT_EQ(Recorded(avatar, eParts::Skirt_Back), "body_001_skirt_back_003,255/255/255");
    EXPECT_EQ(Recorded(avatar, eParts::EyeBack), "eyeback_001,255/255/255");
    EXPECT_EQ(Shown(avatar, eParts::EyeBack), "eyeback_001");
    // The rest of the record comes along; the caller's record is not touched.
    EXPECT_EQ(avatar->m_base.nick_name, "Momo");
    EXPECT_EQ(avatar->m_base.sorting, 7);
    EXPECT_EQ(record.skirt_back, "stale_value,4/5/6");
    EXPECT_FALSE(record.mouth.has_value());
}

TEST_F(AvatarFixture, RebuildingReplacesEverySlot) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), eParts::Shirt, std::string("shirt_001"));
    avatar->ChangeParts(res.get(), eParts::Coat, std::string("body_001_coat_001"));
    AvatarObjectBase other = BasicRecord();
    other.body = "body_002";
    other.hair = "hair_002,0/0/0";

    avatar->SetupAvatarBone(res.get(), other);

    EXPECT_EQ(Shown(avatar, eParts::Body), "body_002");
    EXPECT_EQ(Shown(avatar, eParts::Hair), "hair_002");
    EXPECT_EQ(Shown(avatar, eParts::Shirt), "");
    EXPECT_EQ(Shown(avatar, eParts::Coat_Back), "");
    EXPECT_EQ(Recorded(avatar, eParts::Coat), "");
}

TEST(SetupOrder, FillsEverySlotOnce) {
    const auto& order = AvatarObject::SetupOrder();
    ASSERT_EQ(order.size(), static_cast<size_t>(Defines::PartsCount));
    std::set<eParts> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), order.size());
    EXPECT_EQ(seen.count(eParts::None), 0u);
    // The body first: its sprite places every other part.
    EXPECT_EQ(order.front(), eParts::Body);
}

}  // namespace
}  // namespace assembly_test
