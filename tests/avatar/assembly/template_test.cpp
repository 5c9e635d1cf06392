// The avatar object template: one picture per slot under the root, followers on anchors, the
// clothes a body set takes off.
#include <map>
#include <set>

#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

// Inspects the avatar as the template builds it, before a record is applied, by walking pivotParts
// and the scene tree. The tests check that the pictures match the slots one to one, that only
// followers have a parent anchor, which clothes lie under the take-off groups, and which pictures
// draw behind others. A change to the template's tree can break the last two without touching a
// single picture.
TEST_F(AvatarFixture, TemplateHasOnePicturePerSlot) {
    AvatarObject* avatar = BuildAvatar();
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(avatar->m_root);

    std::map<eParts, int> count;
    for (UISpritePivot* p : avatar->pivotParts()) {
        ++count[p->parts];
        EXPECT_TRUE(p->sceneObject()->IsChildOf(avatar->m_root->sceneObject()));
        EXPECT_EQ(p->m_parentAvatarObject.get(), avatar);
        EXPECT_FALSE(p->image()->raycastTarget);
    }
    // The total and the count of one per slot work together: the total rules out extras, the
    // counts rule out a duplicate standing in for an absent slot.
    EXPECT_EQ(avatar->pivotParts().size(), static_cast<size_t>(Defines::PartsCount));
    for (eParts parts : Defines::AllParts()) {
        // Indexing the map adds a zero for an absent slot, so the check fails with its name. The
        // check for None uses count, which adds nothing.
        EXPECT_EQ(count[parts], 1) << Defines::ToString(parts);
    }
    EXPECT_EQ(count.count(eParts::None), 0u);
}

TEST_F(AvatarFixture, TemplateFollowersHaveAnchorsAndOthersDoNot) {
    AvatarObject* avatar = BuildAvatar();
    ASSERT_NE(avatar, nullptr);
    const auto& followers = AvatarObject::FollowerParts();
    std::set<eParts> followerSet(followers.begin(), followers.end());
    // The set drops duplicates, so this demands ten different followers. It has to be raised along
    // with the list when a follower is added.
    ASSERT_EQ(followerSet.size(), 10u);

    for (UISpritePivot* p : avatar->pivotParts()) {
        bool follows = followerSet.count(p->parts) > 0;
        // Checked both ways: a follower without an anchor fails, and so does another part that has
        // one.
        EXPECT_EQ(static_cast<bool>(p->m_parent_pivot), follows) << Defines::ToString(p->parts);
        // An anchor must not move with the follower itself, or following it would drift.
        if (follows) {
            EXPECT_FALSE(p->m_parent_pivot->sceneObject()->IsChildOf(p->sceneObject()));
        }
    }
    // The body needs this child because parts in front stand on it. Without it SetSpritePivot
    // would move the body's own pivot instead.
    EXPECT_TRUE(avatar->GetPivotParts(eParts::Body)->m_child_pivot);
}

TEST_F(AvatarFixture, TemplateTakeOffGroupsHoldTheOrdinaryClothes) {
    AvatarObject* avatar = BuildAvatar();
    ASSERT_NE(avatar, nullptr);
    ASSERT_FALSE(avatar->m_root_takeoffs.empty());

    std::set<eParts> takenOff;
    for (UISpritePivot* p : avatar->pivotParts()) {
        // Being under one of the groups at any depth is enough, and the set keeps a part once even
        // if groups are nested.
        for (const auto& group : avatar->m_root_takeoffs) {
            if (p->sceneObject()->IsChildOf(group->sceneObject())) takenOff.insert(p->parts);
        }
    }
    std::set<eParts> clothes = {eParts::Tights,     eParts::Socks,    eParts::Shoes, eParts::Pants,
                                eParts::Skirt,      eParts::Top,      eParts::Shirt, eParts::Coat,
                                eParts::Skirt_Back, eParts::Coat_Back};
    // Comparing whole sets catches a garment left outside the groups as well as a part wrongly put
    // inside. BodySet and Bodyset_Back are not in the list, so they must lie outside.
    EXPECT_EQ(takenOff, clothes);
}

// Drawing order is tree order: the documented layers must hold, back layers behind the body
// and the front hair over the face.
TEST_F(AvatarFixture, TemplateDrawsInLayerOrder) {
    AvatarObject* avatar = BuildAvatar();
    ASSERT_NE(avatar, nullptr);
    std::map<eParts, size_t> position;
    auto pictures = avatar->pivotParts();  // collected in tree order
    // A higher index is drawn later and so lies on top. If a slot had two pictures, the later one
    // would count.
    for (size_t i = 0; i < pictures.size(); ++i) position[pictures[i]->parts] = i;

    // The pairs chain together: body, shirt, coat, head, eye, front hair, glasses must come in
    // that order. Slots not linked by a chain of pairs, such as the wing and the back skirt, may
    // be in either order.
    std::vector<std::pair<eParts, eParts>> behind = {
        {eParts::Accessory_Wing, eParts::Body},
        {eParts::Skirt_Back, eParts::Body},
        {eParts::Hair_Back, eParts::Head},
        {eParts::Ear, eParts::Head},
        {eParts::Body, eParts::Shirt},
        {eParts::Shirt, eParts::Coat},
        {eParts::Coat, eParts::Head},
        {eParts::EyeBack, eParts::Eye},
        {eParts::Head, eParts::Eye},
        {eParts::Eye, eParts::Hair_Front},
        {eParts::Hair, eParts::Accessory_Cap},
        {eParts::Hair_Front, eParts::Accessory_Glass},
    };
    for (auto [back, front] : behind) {
        // A slot absent from the map would read as 0, the very back, and could pass as a back
        // layer. The test for one picture per slot covers that case.
        EXPECT_LT(position[back], position[front])
            << Defines::ToString(back) << " should draw behind " << Defines::ToString(front);
    }
}

}  // namespace
}  // namespace assembly_test
