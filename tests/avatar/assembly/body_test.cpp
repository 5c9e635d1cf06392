// The body: which type it is, and the pictures that follow it when it changes.
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

struct EqualBodyCase {
    const char* label;
    const char* shown;  // body value put on first; nullptr: the body picture is cleared
    const char* asked;
    bool withSet;
    bool equal;
};

void PrintTo(const EqualBodyCase& c, std::ostream* os) {
    *os << c.label;
}

class IsEqualBodyTest : public AvatarFixture,
                        public ::testing::WithParamInterface<EqualBodyCase> {};

TEST_P(IsEqualBodyTest, Answers) {
    const EqualBodyCase& c = GetParam();
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    if (c.shown) {
        avatar->ChangeParts(res.get(), eParts::Body, std::string(c.shown));
        ASSERT_EQ(Shown(avatar, eParts::Body), c.shown);
    } else {
        avatar->GetPivotParts(eParts::Body)->SetSpritePivot(nullptr);
    }
    EXPECT_EQ(avatar->IsEqualBody(c.withSet ? res.get() : nullptr, eParts::Body, c.asked), c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IsEqualBodyTest,
    ::testing::Values(EqualBodyCase{"SameType", "body_002", "body_002", true, true},
                      EqualBodyCase{"OtherType", "body_002", "body_001", true, false},
                      EqualBodyCase{"OtherTypeWithoutSet", "body_001", "body_002", false, false},
                      EqualBodyCase{"NothingAsked", "body_001", "", true, false},
                      EqualBodyCase{"NoBodyShown", nullptr, "body_001", true, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A body whose type sprite the set lacks is taken as matching: there is nothing to change to.
TEST_F(AvatarFixture, BodyTypeMissingFromTheSetCountsAsEqual) {
    folder.WritePng("avatar/001/body_003_x.png", 4, 4);
    auto odd = catalogue->Load<engine::Sprite>("avatar/001/body_003_x");
    ASSERT_NE(odd, nullptr);
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->GetPivotParts(eParts::Body)->SetSpritePivot(odd);

    EXPECT_TRUE(avatar->IsEqualBody(res.get(), eParts::Body, "body_001"));
    EXPECT_FALSE(avatar->IsEqualBody(nullptr, eParts::Body, "body_001"));
}

// Every follower must sit on its anchor after a body change; the new body's other size and
// pivot move the anchors, so a follower left behind is caught.
TEST_F(AvatarFixture, BodyChangeMovesTheFollowersOntoTheirAnchors) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), eParts::Ear, std::string("ear_001"));
    avatar->ChangeParts(res.get(), eParts::Hair_Back, std::string("hair_back_001"));
    avatar->ChangeParts(res.get(), eParts::Skirt, std::string("body_001_skirt_003"));

    std::vector<engine::Vec3> before;
    for (eParts parts : AvatarObject::FollowerParts()) {
        UISpritePivot* p = avatar->GetPivotParts(parts);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->m_parent_pivot) << Defines::ToString(parts);
        EXPECT_TRUE(Near(p->rtPivotMain()->position(), p->m_parent_pivot->position()));
        before.push_back(p->rtPivotMain()->position());
    }

    avatar->ChangeParts(res.get(), eParts::Body, std::string("body_002,255/224/189"));

    size_t i = 0;
    for (eParts parts : AvatarObject::FollowerParts()) {
        UISpritePivot* p = avatar->GetPivotParts(parts);
        engine::Vec3 now = p->rtPivotMain()->position();
        EXPECT_TRUE(Near(now, p->m_parent_pivot->position())) << Defines::ToString(parts);
        EXPECT_FALSE(Near(now, before[i++])) << Defines::ToString(parts) << " did not move";
    }
    EXPECT_EQ(avatar->GetPivotParts(eParts::Body)->GetColor(),
              (engine::Color{1, 224 / 255.0f, 189 / 255.0f, 1}));
}

// Parts in front of the body stand on its sprite's pivot, so they move with it too; and a
// follower's sprite pivot lands exactly where a front part's does.
TEST_F(AvatarFixture, FrontPartsAndFollowersShareTheBodyPivot) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), eParts::Ear, std::string("ear_001"));
    for (const char* body : {"body_001", "body_002"}) {
        avatar->ChangeParts(res.get(), eParts::Body, std::string(body));
        engine::Vec3 bodyPivot = avatar->GetPivotParts(eParts::Body)->m_child_pivot->position();
        engine::Vec3 head = avatar->GetPivotParts(eParts::Head)->rtPivotMain()->position();
        engine::Vec3 ear = avatar->GetPivotParts(eParts::Ear)->rtPivotMain()->position();
        EXPECT_TRUE(Near(head, bodyPivot)) << body;
        EXPECT_TRUE(Near(ear, bodyPivot)) << body;
    }
}

}  // namespace
}  // namespace assembly_test
