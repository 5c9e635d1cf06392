// The world frame's draw calls with the sticker panel open, in the shipped first town: the
// panel's cards, pictures and badges alternate textures piece by piece, and the batcher gathers
// each texture's pieces into one call.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "tests/game/root_flow_fixture.h"

namespace world_draw_calls_test {
namespace {

using testsupport::RootFlow;

// The most calls of `frames` frames, each drawn even when nothing moved.
int MostCalls(engine::App& app, int frames) {
    auto* renderer = app.Get<engine::Renderer>();
    int most = -1;
    for (int i = 0; renderer && i < frames; ++i) {
        renderer->RequestRedraw();
        app.Step();
        if (renderer->stats().presented) most = std::max(most, renderer->stats().geometryCalls);
    }
    return most;
}

// The textures the active, enabled images at or under `root` draw from (null: a plain colour).
std::set<const engine::Texture*> TexturesUnder(const engine::SceneObject* root) {
    std::vector<ui::Image*> images;
    root->GetComponentsInChildren(images);
    std::set<const engine::Texture*> textures;
    for (const ui::Image* image : images) {
        if (image->enabled()) textures.insert(image->sprite ? image->sprite->texture() : nullptr);
    }
    return textures;
}

// Each texture the open panel shows may cost the frame one call more than the closed panel, and
// no more: pieces of one texture share a call however their items interleave them.
TEST_F(RootFlow, TheOpenStickerPanelCostsAtMostACallPerTextureItShows) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    Frames(120);  // the start-up fade is over
    const int closed = MostCalls(app, 6);
    ASSERT_GT(closed, 0) << "no frame was drawn";

    ASSERT_TRUE(testsupport::TapCentre(*input, testsupport::FindNamed(app, "btn_stickers_open")));
    Frames(60);  // the panel has slid in
    engine::SceneObject* panel = testsupport::FindNamed(app, "sticker_menus");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(testsupport::FindNamed(app, "sticker_panel"), nullptr) << "the strip is open";
    const auto textures = TexturesUnder(panel);
    const int open = MostCalls(app, 6);

    EXPECT_GT(open, closed) << "the panel is drawn";
    EXPECT_LE(open - closed, int(textures.size()))
        << "the panel's pieces of one texture share a call (" << textures.size() << " textures)";
}

}  // namespace
}  // namespace world_draw_calls_test
