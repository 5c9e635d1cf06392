// The select screen's own rules: what the configured type offers, a tap moving the one
// selection, start going to the editor only with a controller, the type buttons laid out to
// fit, and each type's new avatar standing inside its button.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "avatar/edit/avatar_manager.h"
#include "platform/ui/image.h"
#include "tests/avatar/select/select_fixture.h"

namespace select_screen_test {

using select_test::SelectFixture;
using eParts = Defines::eParts;

struct OfferCase {
    const char* what;
    bool controller;
    std::int32_t configured;
    const char* shown;
    std::int32_t selected;
    bool start;
};

class SelectOffer : public SelectFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SelectOffer, TheConfiguredTypeDecidesWhatIsOfferedAndSelected) {
    const OfferCase& c = GetParam();
    route().configured = c.configured;
    if (c.controller) MakeController();
    Build();
    app.Step();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(screen->SelectAid(), c.selected);
    EXPECT_EQ(SelectedLooks(), c.selected ? std::to_string(c.selected) : "");
    EXPECT_EQ(StartShown(), c.start);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectOffer,
                         ::testing::Values(OfferCase{"no controller: the setting is not read",
                                                     false, 3, "1,2,3", 0, false},
                                           OfferCase{"every type", true, 0, "1,2,3", 0, false},
                                           OfferCase{"only type 3", true, 3, "3", 3, true},
                                           OfferCase{"only type 1", true, 1, "1", 1, true}),
                         [](const auto& info) {
                             return std::string(info.param.controller ? "Controller"
                                                                      : "NoController") +
                                    "Type" + std::to_string(info.param.configured);
                         });

TEST_F(SelectFixture, ATapMovesTheOneSelectionAndStartOpensTheEditorForIt) {
    route();
    MakeController();
    Build();
    app.Step();
    ASSERT_FALSE(StartShown());

    Tap(2);
    EXPECT_EQ(screen->SelectAid(), 2);
    EXPECT_EQ(SelectedLooks(), "2");
    EXPECT_TRUE(StartShown());
    Tap(1);
    EXPECT_EQ(screen->SelectAid(), 1);
    EXPECT_EQ(SelectedLooks(), "1");
    Tap(3);
    EXPECT_EQ(SelectedLooks(), "3");
    EXPECT_EQ(Shown(), "1,2,3");  // selecting hides no other type

    screen->OnButtonStart();
    EXPECT_EQ(route().started, std::vector<std::int32_t>{3});
}

TEST_F(SelectFixture, StartGoesNowhereWithoutAController) {
    route();
    Build();
    app.Step();
    Tap(2);
    screen->OnButtonStart();
    EXPECT_TRUE(route().started.empty());
}

// The screen rect of every shown type button, in order.
std::vector<engine::Rect> ButtonRects(const std::vector<ButtonScroll_SelectAvatar*>& types) {
    std::vector<engine::Rect> out;
    for (ButtonScroll_SelectAvatar* t : types) {
        if (!t->sceneObject()->activeInHierarchy()) continue;
        engine::Vec3 c[4];
        ui::RectOf(t)->GetWorldCorners(c);
        out.push_back(engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y));
    }
    return out;
}

struct LayoutCase {
    engine::Vec2 area;
    std::int32_t configured;
    bool row;
};

TEST_F(SelectFixture, TheShownButtonsFitTheirRootInARowOrAColumn) {
    const LayoutCase cases[] = {
        {{1200, 450}, 0, true},   // room for full-size buttons in a row
        {{700, 300}, 0, true},    // a row, shrunk
        {{640, 1100}, 0, false},  // tall: a column
        {{900, 500}, 2, true},    // one type: alone in the middle
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.x << "x" << c.area.y << " type " << c.configured);
        route().configured = c.configured;
        if (!Tavokit::TavoScene::Instance()) MakeController();
        types.clear();
        portraits.clear();
        Build(c.area);
        app.Step();
        const engine::Rect area =
            engine::Rect::MinMax(-c.area.x / 2, -c.area.y / 2, c.area.x / 2, c.area.y / 2);
        std::vector<engine::Rect> rects = ButtonRects(types);
        ASSERT_EQ(rects.size(), c.configured ? 1u : 3u);
        for (size_t i = 0; i < rects.size(); ++i) {
            const engine::Rect& r = rects[i];
            EXPECT_NEAR(r.width / r.height, 330.0f / 440.0f, 1e-3f);
            EXPECT_LE(r.width, 330.0f + 1e-3f);
            EXPECT_GE(r.xMin(), area.xMin() - 1e-3f);
            EXPECT_LE(r.xMax(), area.xMax() + 1e-3f);
            EXPECT_GE(r.yMin(), area.yMin() - 1e-3f);
            EXPECT_LE(r.yMax(), area.yMax() + 1e-3f);
            // Centred across, and in order along without touching.
            EXPECT_NEAR(c.row ? r.center().y : r.center().x, 0, 1e-3f);
            if (i > 0) {
                if (c.row) {
                    EXPECT_GT(r.xMin(), rects[i - 1].xMax());
                } else {
                    EXPECT_LT(r.yMax(), rects[i - 1].yMin());  // top to bottom
                }
            }
        }
        // The group is centred along too, and a full row is as large as the room lets it be.
        const float first = c.row ? rects.front().xMin() : rects.back().yMin();
        const float last = c.row ? rects.back().xMax() : rects.front().yMax();
        EXPECT_NEAR(first + last, 0, 1e-2f);
        const float limit = c.row ? std::min(330.0f, 440.0f * c.area.y / 440.0f) : 330.0f;
        if (c.configured == 0 && c.area.x >= 1200) {
            EXPECT_NEAR(rects[0].width, limit, 1e-2f);
        }
        Destroy(root->parent());
        app.Step();
    }
}

// What a portrait's shown pictures cover, in world space.
engine::Rect Covered(UISelectAvatarPortrait* portrait) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (UISpritePivot* part : portrait->m_avatar->pivotParts()) {
        ui::Image* image = part->image();
        if (!image || !image->enabled() || !image->sprite ||
            !part->sceneObject()->activeInHierarchy())
            continue;
        engine::Vec3 c[4];
        ui::RectOf(part)->GetWorldCorners(c);
        for (const engine::Vec3& p : c) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    return engine::Rect::MinMax(x0, y0, x1, y1);
}

engine::Rect Frame(UISelectAvatarPortrait* portrait) {
    engine::Vec3 c[4];
    ui::RectOf(portrait)->GetWorldCorners(c);
    return engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_F(SelectFixture, EachTypeShowsItsNewAvatarStandingInsideItsButton) {
    Build({1200, 450});
    app.Step();
    std::vector<float> heights;
    for (int aid = 1; aid <= select_test::kTypes; ++aid) {
        SCOPED_TRACE(aid);
        UISelectAvatarPortrait* portrait = portraits[aid - 1];
        ASSERT_TRUE(portrait->IsBuilt());
        auto set = AvatarResources::Load(AvatarResources::ResourceName(aid));
        ASSERT_NE(set, nullptr);
        // The set's new-avatar look: its name, and the basic parts in its colours.
        const AvatarObjectBase basic = AvatarManager::BasicRecord(*set);
        EXPECT_EQ(portrait->m_avatar->m_base.resources, AvatarResources::ResourceName(aid));
        for (eParts slot : {eParts::Body, eParts::Head, eParts::Eye, eParts::Mouth, eParts::Hair})
            EXPECT_EQ(Recorded(portrait->m_avatar.get(), slot), **basic.Slot(slot)) << int(slot);
        EXPECT_EQ(AvatarFixture::Shown(portrait->m_avatar.get(), eParts::Body), "body_001");
        EXPECT_EQ(AvatarFixture::Shown(portrait->m_avatar.get(), eParts::Hair), "hair_001");

        // Centred in its frame at the configured share of the height (the tiny avatar is
        // taller than wide, so the height decides).
        const engine::Rect covered = Covered(portrait), frame = Frame(portrait);
        EXPECT_NEAR(covered.center().x, frame.center().x, 0.05f);
        EXPECT_NEAR(covered.center().y, frame.center().y, 0.05f);
        EXPECT_NEAR(covered.height, frame.height * 0.8f, 0.05f);
        EXPECT_LE(covered.width, frame.width);
        heights.push_back(covered.height);
    }
    // Every record names its own set, with that set's skin.
    EXPECT_NE(portraits[0]->m_avatar->m_base.body, portraits[1]->m_avatar->m_base.body);

    // A smaller screen shrinks the buttons; the avatars follow within the frame.
    ui::RectOf(root)->Place({0, 0}, {600, 250});
    app.Step();
    for (UISelectAvatarPortrait* portrait : portraits) {
        const engine::Rect covered = Covered(portrait), frame = Frame(portrait);
        EXPECT_NEAR(covered.height, frame.height * 0.8f, 0.05f);
        EXPECT_NEAR(covered.center().y, frame.center().y, 0.05f);
        EXPECT_LT(covered.height, heights[0]);
    }
}

TEST_F(SelectFixture, AMissingSetLeavesItsButtonWithoutAnAvatarAndSaysSo) {
    std::filesystem::remove(folder.path() / "res_avatar_002.asset.json");
    Build();
    app.Step();
    EXPECT_TRUE(portraits[0]->IsBuilt());
    EXPECT_FALSE(portraits[1]->IsBuilt());
    bool said = false;
    for (const auto& line : log->lines())
        said = said || line.text == "Failed Load AvatarResources - res_avatar_002";
    EXPECT_TRUE(said);
}

}  // namespace select_screen_test
