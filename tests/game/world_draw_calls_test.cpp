// The world frame's draw calls with the sticker panel open, in the shipped first town: the
// panel's cards, pictures and badges alternate textures piece by piece, and the batcher gathers
// each texture's pieces into one call, so the panel costs about one call per texture it shows.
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

// The open panel adds a few calls to the world frame, from the first frame that shows it: the
// strip, its cards and badges and the screen's own buttons come from one interface page, the
// items' pictures from the town's two pages (every wallpaper from its menu picture), and the
// badges sit in a layer of their own above the pictures.
TEST_F(RootFlow, TheOpenStickerPanelAddsAFewCalls) {
    constexpr int kMostExtraCalls = 3;
    ASSERT_TRUE(SettleOn(SceneList::world));
    Frames(120);  // the start-up fade is over
    const int closed = MostCalls(app, 6);
    ASSERT_GT(closed, 0) << "no frame was drawn";

    ASSERT_TRUE(testsupport::TapCentre(*input, testsupport::FindNamed(app, "btn_stickers_open")));
    const int open = MostCalls(app, 60);  // from the tap on
    engine::SceneObject* strip = testsupport::FindNamed(app, "sticker_panel");
    ASSERT_NE(strip, nullptr) << "the strip is open";
    std::set<const engine::Texture*> textures = TexturesUnder(strip);
    textures.erase(nullptr);  // the list's own clear viewport

    EXPECT_GT(open, closed) << "the panel is drawn";
    EXPECT_LE(open - closed, kMostExtraCalls) << closed << " calls closed, " << open << " open";
    EXPECT_LE(textures.size(), 3u) << "the interface page and the town's two pages";
}

}  // namespace
}  // namespace world_draw_calls_test
