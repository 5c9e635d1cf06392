// Every shipped avatar type fully dressed on the game's own avatar template, headless: every
// part shows, every part stands on the one canvas anchor whatever layer it is drawn in, and
// the snapshot the editor's save writes is a standing avatar that fits the reference render.
#include <gtest/gtest.h>

#include <cmath>

#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/snap/avatar_snap.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/temp_folder.h"
#include "tools/avatar_sheet/avatar_outfits.h"
#include "tools/avatar_sheet/avatar_stage.h"

namespace content_test {
namespace {

using eParts = Defines::eParts;

class DressedAvatar : public ::testing::TestWithParam<int> {
protected:
    testsupport::TempFolder data{"tavo-dressed-avatar"};
    avatarsheet::AvatarStage stage{TAVO_RESOURCES_DIR, data.path()};
};

TEST_P(DressedAvatar, ShowsEveryPartOnTheAnchorAndSavesAStandingSnapshot) {
    ASSERT_TRUE(stage.ready()) << "no headless renderer";
    const int type = GetParam();
    auto res = stage.Load(AvatarResources::ResourceName(type));
    ASSERT_NE(res, nullptr);
    const AvatarObjectBase record = avatarsheet::FullyDressed(*res);
    stage.Show(*res, record);
    AvatarObject* avatar = stage.avatar();

    // The canvas anchor: where the body's sprite pivot fell.
    UISpritePivot* body = avatar->GetPivotParts(eParts::Body);
    ASSERT_TRUE(body->m_child_pivot);
    const engine::Vec3 anchor = body->m_child_pivot->position();

    int shown = 0;
    for (eParts parts : Defines::AllParts()) {
        SCOPED_TRACE(std::string(Defines::ToString(parts)));
        UISpritePivot* picture = avatar->GetPivotParts(parts);
        ASSERT_NE(picture, nullptr);
        const std::string worn = AvatarObjectBase::GetSpriteName(*record.Slot(parts));
        const std::string recorded = AvatarObjectBase::GetSpriteName(*avatar->m_base.Slot(parts));
        if (recorded.empty()) {
            // Only slots the set has nothing for, and the body set (kept off so the clothes
            // show) with its back layer.
            const auto* offered = res->GetSprites(*Defines::PartsToResourcePaths(parts));
            const bool none = !offered || offered->empty();
            EXPECT_TRUE(none || parts == eParts::BodySet || parts == eParts::Bodyset_Back)
                << "empty slot";
            continue;
        }
        if (!worn.empty()) {
            EXPECT_EQ(recorded, worn);
        }
        EXPECT_EQ(picture->SpriteName(), recorded) << "recorded but not shown";
        EXPECT_TRUE(picture->sceneObject()->activeInHierarchy());
        ++shown;
        if (parts == eParts::Body) continue;
        const engine::Vec3 at = picture->rtPivotMain()->position();
        EXPECT_NEAR(at.x, anchor.x, 1e-3f);
        EXPECT_NEAR(at.y, anchor.y, 1e-3f);
    }
    EXPECT_GE(shown, 35);

    stage.SaveSnapshot(type);
    auto snapshot = AvatarSnap::LoadPNG(type);
    ASSERT_NE(snapshot, nullptr) << stage.SnapshotFile(type);
    const engine::Rect r = snapshot->rect();
    EXPECT_LE(r.width, Defines::SCREEN_WIDTH);
    EXPECT_LE(r.height, Defines::SCREEN_HEIGHT);
    // A standing figure, big enough to read in the avatar window's 160-pixel-high box.
    EXPECT_GT(r.height, r.width);
    EXPECT_GT(r.height, 300.0f);
}

// The parts of a set share atlas pages in the order the template draws them, and masks cut
// their patterns without breaking a batch: a whole dressed avatar is a few draw calls.
TEST_P(DressedAvatar, IsDrawnInAtMostThreeCalls) {
    ASSERT_TRUE(stage.ready()) << "no headless renderer";
    auto res = stage.Load(AvatarResources::ResourceName(GetParam()));
    ASSERT_NE(res, nullptr);
    stage.Show(*res, avatarsheet::FullyDressed(*res));
    const auto* renderer = stage.app().Get<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::RenderStats& stats = renderer->stats();
    ASSERT_TRUE(stats.presented) << "the frame that shows the avatar was drawn";
    EXPECT_GE(stats.quads, 35) << "every worn part is a quad of the frame";
    EXPECT_GE(stats.geometryCalls, 1);
    EXPECT_LE(stats.geometryCalls, 3);
}

INSTANTIATE_TEST_SUITE_P(Types, DressedAvatar, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace content_test
