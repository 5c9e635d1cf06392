// Build: the editor's reset clears the pictures, not the record.
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

TEST_F(AvatarFixture, BuildClearsShownPicturesButBodyAndHead) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), eParts::Shirt, std::string("shirt_001"));
    avatar->ChangeParts(res.get(), eParts::Skirt, std::string("body_001_skirt_003"));
    std::string record = RecordText(avatar->m_base);

    avatar->Build();

    EXPECT_EQ(Shown(avatar, eParts::Body), "body_001");
    EXPECT_EQ(Shown(avatar, eParts::Head), "head_001");
    for (eParts parts : {eParts::Hair, eParts::Eye, eParts::EyeBack, eParts::Mouth, eParts::Shirt,
                         eParts::Skirt, eParts::Skirt_Back}) {
        EXPECT_EQ(Shown(avatar, parts), "") << Defines::ToString(parts);
    }
    EXPECT_EQ(RecordText(avatar->m_base), record);
}

TEST_F(AvatarFixture, BuildLeavesHiddenPicturesAlone) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), eParts::Shirt, std::string("shirt_001"));
    avatar->ChangeParts(res.get(), eParts::BodySet, std::string("body_001_bodyset_001"));

    avatar->Build();

    // Under the body set the shirt is hidden, so it is not visited and still shows when the
    // set comes off.
    EXPECT_EQ(Shown(avatar, eParts::BodySet), "");
    EXPECT_EQ(Shown(avatar, eParts::Shirt), "shirt_001");
}

}  // namespace
}  // namespace assembly_test
