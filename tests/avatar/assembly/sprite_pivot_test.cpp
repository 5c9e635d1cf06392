// One part picture on its own: placing a sprite by its pivot, the child anchor, the soft mask,
// clearing, following a parent anchor, and the tint.
#include "platform/ui/soft_mask.h"
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

// Builds a single picture by hand, with or without a child anchor and a soft mask, and checks how
// SetSpritePivot places a sprite. Without a child the picture's own pivot takes the sprite's; with
// one, the picture stays centred and the child moves to the pivot point instead. The remaining
// tests cover clearing, following an anchor and the tint. MakePicture has to run first in a test
// that uses owner.
class SpritePivotTest : public AvatarFixture {
protected:
    // A picture at (5, 7) under a canvas-less root, built the way a template builds it.
    UISpritePivot* MakePicture(bool withChild, bool withMask) {
        // Stays open until the return, so it covers the assignments to parts, child anchor and
        // mask as well as the creation of the objects.
        engine::BuildScope scope;
        engine::SceneObject* root = ui::CreateUIObject("root");
        owner = root->AddComponent<AvatarObject>();
        engine::SceneObject* o = ui::CreateUIObject("picture", root);
        ui::RectOf(o)->SetAnchoredPosition({5, 7});
        o->AddComponent<ui::Image>();
        auto* pivot = o->AddComponent<UISpritePivot>();
        pivot->parts = eParts::Head;
        if (withChild) {
            engine::SceneObject* child = ui::CreateUIObject("child", o);
            // With both anchors at the lower-left corner, the child's anchored position counts
            // pixels from that corner, the same way a sprite's pivot is measured.
            ui::RectOf(child)->SetAnchors({0, 0}, {0, 0});
            // Starts away from zero, so a reset to (0, 0) is visible.
            ui::RectOf(child)->SetAnchoredPosition({3, 3});
            pivot->m_child_pivot = ui::RectOf(child);
        }
        if (withMask) {
            engine::SceneObject* m = ui::CreateUIObject("mask", o);
            pivot->m_softMask = m->AddComponent<ui::SoftMask>();
        }
        return pivot;
    }
    std::shared_ptr<engine::Sprite> Sprite(const char* name) {
        return catalogue->Load<engine::Sprite>(std::string("avatar/001/") + name);
    }
    // Set by MakePicture and overwritten on each call, so it belongs to the latest picture. It
    // does not own the object.
    AvatarObject* owner = nullptr;
};

// The helper sets neither the image, the main transform nor the parent avatar on the picture, so
// all three must have been found from the object and its parents.
TEST_F(SpritePivotTest, InitFillsWhatWasNotConfigured) {
    UISpritePivot* p = MakePicture(false, false);
    EXPECT_EQ(p->GetImage(), p->image());
    ASSERT_NE(p->image(), nullptr);
    EXPECT_FALSE(p->image()->raycastTarget);
    EXPECT_EQ(p->rtPivotMain(), ui::RectOf(p));
    EXPECT_EQ(p->m_parentAvatarObject.get(), owner);
}

TEST_F(SpritePivotTest, PlacesTheSpritesPivotOnThePosition) {
    UISpritePivot* p = MakePicture(false, false);
    auto body = Sprite("body_002");  // 30x60, pivot (0.3, 0.8)
    ASSERT_NE(body, nullptr);

    p->SetSpritePivot(body);

    EXPECT_EQ(p->SpriteName(), "body_002");
    EXPECT_TRUE(p->image()->enabled());
    ui::RectTransform* rt = p->rtPivotMain();
    // The pivot is a fraction of the size: 0.3 * 30 = 9 and 0.8 * 60 = 48 pixels. The anchored
    // position stays at (5, 7), which puts that point of the sprite there.
    EXPECT_NEAR(rt->pivot().x, 0.3f, 1e-4f);
    EXPECT_NEAR(rt->pivot().y, 0.8f, 1e-4f);
    EXPECT_EQ(rt->sizeDelta().x, 30);
    EXPECT_EQ(rt->sizeDelta().y, 60);
    EXPECT_EQ(rt->anchoredPosition().x, 5);
    EXPECT_EQ(rt->anchoredPosition().y, 7);
}

TEST_F(SpritePivotTest, ChildAnchorTakesThePivotAndOwnPivotStays) {
    UISpritePivot* p = MakePicture(true, false);
    auto body = Sprite("body_001");  // 20x40, pivot (0.5, 0.25): (10, 10) in pixels

    p->SetSpritePivot(body);

    // The picture keeps its centre pivot, and the child gets 20 * 0.5 = 10 and 40 * 0.25 = 10. In
    // world space the lower-left corner is (5 - 10, 7 - 20) = (-5, -13), so the child stands at
    // (5, -3).
    EXPECT_EQ(p->rtPivotMain()->pivot().x, 0.5f);
    EXPECT_EQ(p->rtPivotMain()->pivot().y, 0.5f);
    EXPECT_EQ(p->m_child_pivot->anchoredPosition().x, 10);
    EXPECT_EQ(p->m_child_pivot->anchoredPosition().y, 10);
    // Lower-left corner of the picture plus the pivot's pixels.
    EXPECT_TRUE(Near(p->m_child_pivot->position(), {5 - 10 + 10, 7 - 20 + 10, 0}));
}

TEST_F(SpritePivotTest, NoSpriteShowsNothingAndResetsThePlacement) {
    UISpritePivot* p = MakePicture(true, true);
    p->SetSpritePivot(Sprite("body_002"));
    // With a child anchor the pivot is already centred, so it is moved away by hand. Otherwise the
    // check for 0.5 below would prove nothing.
    p->rtPivotMain()->SetPivot({0.1f, 0.9f});

    p->SetSpritePivot(nullptr);

    EXPECT_EQ(p->SpriteName(), "");
    EXPECT_FALSE(p->image()->enabled());
    EXPECT_EQ(p->image()->sprite, nullptr);
    EXPECT_EQ(p->rtPivotMain()->pivot().x, 0.5f);
    EXPECT_EQ(p->rtPivotMain()->pivot().y, 0.5f);
    EXPECT_EQ(p->rtPivotMain()->sizeDelta().x, 0);
    EXPECT_EQ(p->rtPivotMain()->sizeDelta().y, 0);
    EXPECT_EQ(p->m_child_pivot->anchoredPosition().x, 0);
    EXPECT_EQ(p->m_child_pivot->anchoredPosition().y, 0);
    EXPECT_FALSE(p->m_softMask->isMaskingEnabled);
    EXPECT_EQ(p->m_softMask->sprite, nullptr);
    EXPECT_EQ(ui::RectOf(p->m_softMask.get())->sizeDelta().x, 0);
}

TEST_F(SpritePivotTest, MaskTakesTheSpritesShapeAndSize) {
    UISpritePivot* p = MakePicture(false, true);
    auto head = Sprite("head_002");  // 18x14
    // Switched off beforehand, so SetSpritePivot has to turn it on again.
    p->m_softMask->isMaskingEnabled = false;

    p->SetSpritePivot(head);

    EXPECT_TRUE(p->m_softMask->isMaskingEnabled);
    EXPECT_EQ(p->m_softMask->sprite, head);
    EXPECT_EQ(ui::RectOf(p->m_softMask.get())->sizeDelta().x, 18);
    EXPECT_EQ(ui::RectOf(p->m_softMask.get())->sizeDelta().y, 14);
}

TEST_F(SpritePivotTest, ClearPivotImageKeepsPlacement) {
    for (bool clearImage : {false, true}) {
        UISpritePivot* p = MakePicture(false, true);
        p->SetSpritePivot(Sprite("body_002"));

        // The mask goes off either way; the flag only decides whether the image is emptied too.
        // Unlike SetSpritePivot(nullptr), this leaves pivot and size as body_002 set them.
        p->ClearPivotImage(clearImage);

        EXPECT_FALSE(p->m_softMask->isMaskingEnabled);
        EXPECT_EQ(p->SpriteName(), clearImage ? "" : "body_002");
        EXPECT_EQ(p->image()->enabled(), !clearImage);
        EXPECT_NEAR(p->rtPivotMain()->pivot().x, 0.3f, 1e-4f);
        EXPECT_EQ(p->rtPivotMain()->sizeDelta().y, 60);
    }
}

TEST_F(SpritePivotTest, FollowsItsParentAnchorInWorldSpace) {
    UISpritePivot* p = MakePicture(false, false);
    engine::SceneObject* anchor = ui::CreateUIObject("anchor");
    // The scale sets local and world positions apart: (11, -4) under a scale of 2 is (22, -8) in
    // the world. Copying the anchor's local position would fail here.
    ui::RectOf(anchor)->SetLocalScale({2, 2, 1});
    engine::SceneObject* point = ui::CreateUIObject("point", anchor);
    ui::RectOf(point)->SetAnchoredPosition({11, -4});
    p->UpdateParentPivot();  // no anchor: stays
    EXPECT_EQ(p->rtPivotMain()->anchoredPosition().x, 5);

    p->m_parent_pivot = ui::RectOf(point);
    p->UpdateParentPivot();

    EXPECT_TRUE(Near(p->rtPivotMain()->position(), {22, -8, 0}));

    // Showing a sprite catches up with an anchor that moved since.
    ui::RectOf(point)->SetAnchoredPosition({-3, 6});
    // No UpdateParentPivot call is made this time, so SetSpritePivot must do the following itself:
    // (-3, 6) doubled is (-6, 12).
    p->SetSpritePivot(Sprite("head_001"));
    EXPECT_TRUE(Near(p->rtPivotMain()->position(), {-6, 12, 0}));
}

TEST_F(SpritePivotTest, TintIsTheImagesColour) {
    UISpritePivot* p = MakePicture(false, false);
    // Four channels with mixed values, alpha below 1 included, so a swapped colour channel or a
    // dropped alpha shows up.
    engine::Color c{0.25f, 0.5f, 0.75f, 0.5f};
    p->SetColor(c);
    EXPECT_EQ(p->image()->color, c);
    EXPECT_EQ(p->GetColor(), c);

    // Without an image there is nothing to tint, and the colour reads white.
    engine::SceneObject* bare = ui::CreateUIObject("bare");
    auto* colour = bare->AddComponent<ColorObject>();
    // The red is not remembered for later: without an image the read below gives white.
    colour->SetColor(engine::Color::red);
    EXPECT_EQ(colour->GetColor(), engine::Color::white);
}

}  // namespace
}  // namespace assembly_test
