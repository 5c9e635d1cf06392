// Items behind an advert: the badge they show, what each advert result does to them, and the
// unlock kept in the player's data.
#include "shell/popups/popup_result_video.h"
#include "tests/avatar_ui/editor/editor_fixture.h"

namespace editortest {
namespace {

struct LockCase {
    int videoType;
    TavoSDK::AdShowResult result;
    bool unlocks;
};

using R = TavoSDK::AdShowResult;
// A rewarded video must be watched to the end; a plain video counts even when skipped.
const LockCase kLockCases[] = {
    {2, R::Skipped, false}, {2, R::Failed, false}, {2, R::Finished, true},
    {1, R::Failed, false},  {1, R::Skipped, true}, {1, R::Finished, true},
};

class LockedItemTest : public EditorFixture, public ::testing::WithParamInterface<LockCase> {
protected:
    // The first locked item of that video type in the opened set.
    ButtonScroll_AvatarSubItem* Locked(int videoType) {
        for (auto* item : PartItems()) {
            if (item->m_video_type == videoType && !item->IsUnlock()) return item;
        }
        return nullptr;
    }
};

TEST_P(LockedItemTest, TheAdvertsResultDecidesAndAnUnlockIsKept) {
    const LockCase& c = GetParam();
    SCOPED_TRACE(::testing::Message()
                 << "video type " << c.videoType << ", result " << static_cast<int>(c.result));
    ASSERT_TRUE(OpenNew(1));
    ButtonScroll_AvatarSubItem* item = Locked(c.videoType);
    ASSERT_NE(item, nullptr) << "the set has no locked item of this type";
    const std::string res = item->m_res_name, spr = item->m_spr_name;
    const eParts parts = item->m_parts;
    engine::Transform* badge = c.videoType == 2 ? item->m_tr_reward.get() : item->m_tr_video.get();
    engine::Transform* otherBadge =
        c.videoType == 2 ? item->m_tr_video.get() : item->m_tr_reward.get();
    EXPECT_TRUE(badge->sceneObject()->activeSelf());
    EXPECT_FALSE(otherBadge->sceneObject()->activeSelf());

    // A tap asks first; with no ads manager OK does nothing more.
    item->EventOnClick();
    EXPECT_EQ(BoxText(), "Watch video ad to get reward?");
    Answer(true);
    EXPECT_FALSE(item->IsUnlock());

    if (c.videoType == 2) {
        item->HandleRewardResult(c.result);
    } else {
        item->HandleVideoResult(c.result);
    }
    Frames(2);
    auto* popup = app.FindObjectOfType<PopupResultVideo>();
    if (!c.unlocks) {
        EXPECT_TRUE(popup == nullptr || !popup->sceneObject()->activeInHierarchy());
        EXPECT_EQ(BoxText(), "Video is not available, please try again later");
        EXPECT_FALSE(item->IsUnlock());
        EXPECT_TRUE(badge->sceneObject()->activeSelf());
        EXPECT_NE(Worn(parts), spr);
    } else {
        // The reward popup shows the item; it is the player's once the popup is closed.
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(item->IsUnlock()) << "unlocked before the popup closed";
        popup->CloseWindow();
        Frames(2);
        EXPECT_TRUE(item->IsUnlock());
        EXPECT_TRUE(item->IsSelectItem());
        EXPECT_FALSE(badge->sceneObject()->activeSelf());
        EXPECT_EQ(Worn(parts), spr);
    }
    // What the next start reads.
    SaveUserData::ResetInstance();
    EXPECT_EQ(SaveUserData::Instance()->IsUnlockItem(res, spr), c.unlocks);
}

INSTANTIATE_TEST_SUITE_P(Results, LockedItemTest, ::testing::ValuesIn(kLockCases));

}  // namespace
}  // namespace editortest
