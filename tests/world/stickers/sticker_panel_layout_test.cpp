// The strip at both phone shapes: items big enough for a finger, the strip clear of the sticker
// that has just arrived, and a list longer than the strip scrolls with a finger and the wheel.
#include "stickers_fixture.h"

namespace stickers_layout_test {

using namespace stickers_test;

class StickerPanelLayout : public StickersFixture {
protected:
    // A town with a big sticker first and more items than any strip shows.
    void WriteLongTown() {
        std::string sprites = "\"world/t/big\"";
        folder.WritePng("world/t/big.png", 300, 220);
        for (int i = 0; i < 14; ++i) {
            std::string name = "item_" + std::to_string(i);
            folder.WritePng("world/t/" + name + ".png", 50, 50);
            sprites += ", \"world/t/" + name + "\"";
        }
        folder.Write("res_world_004.asset.json",
                     "{\"type\": \"WorldResources\", \"m_res\": {\"m_sprits\": [" + sprites +
                         "]}}");
    }
    Rect ScreenRect(const SceneObject* o) {
        Rect r;
        EXPECT_TRUE(o && ui::ScreenRectOf(o, r));
        return r;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    ui::RectTransform* Content() {
        return panel.subMenus->GetSubMenu(Town::world_004)->m_root.get()->sceneObject()
                   ->GetComponent<ui::RectTransform>();
    }
};

TEST_F(StickerPanelLayout, FingerSizedItemsClearOfTheArrivedSticker) {
    WriteLongTown();
    const Vec2 screens[] = {{1280, 720}, {720, 1280}, {1920, 1080}, {1080, 1920}};
    for (Vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Screen::SetSize(int(screen.x), int(screen.y));
        if (!manager) BuildScreen();
        LoadTown(Town::world_004);
        ASSERT_TRUE(TapSticker("big"));
        Seconds(2);  // the arrival ends at the screen's centre
        Rect strip = ScreenRect(panel.subMenus->m_root->sceneObject());
        Rect sticker = ScreenRect(manager->CurControlObject()->sceneObject());
        EXPECT_GT(sticker.width, 0);
        EXPECT_FALSE(Overlap(strip, sticker));
        EXPECT_LE(strip.y + strip.height, screen.y);  // on screen
        Rect item = ScreenRect(Find("sticker_item_0"));
        EXPECT_GE(std::min(item.width, item.height), 96.f);

        for (const char* button : {"btn_stickers_open", "btn_stickers_close"}) {
            Rect b = ScreenRect(Find(button, true));
            EXPECT_FALSE(Overlap(b, sticker)) << button;
            EXPECT_GE(b.width, 96.f) << button;
        }
    }
}

TEST_F(StickerPanelLayout, ALongListScrollsWithAFingerAndTheWheel) {
    WriteLongTown();
    BuildScreen();
    LoadTown(Town::world_004);
    const float start = Content()->anchoredPosition().x;
    Rect first = ScreenRect(Find("sticker_item_1"));
    const float y = first.y + first.height / 2;

    // A finger drags the list to the left: it follows, and nothing is placed.
    input->Press(first.x + first.width / 2, y);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
        input->Move(first.x + first.width / 2 - 30.f * step, y);
        Frames(1);
    }
    input->Release();
    Frames(3);
    const float dragged = Content()->anchoredPosition().x;
    EXPECT_LT(dragged, start - 200);
    EXPECT_TRUE(Placed().empty());
    Seconds(4);  // inertia runs out
    const float rested = Content()->anchoredPosition().x;

    // The wheel over the strip scrolls it back, a step a notch.
    input->Move(first.x, y);
    input->Scroll(0, -2);  // towards the player: the list moves right
    Frames(1);
    EXPECT_NEAR(Content()->anchoredPosition().x, rested + 2 * look::kSkin.stickerPanel.wheelStep,
                1.f);

    // The next visit of the town starts the list at its first item again.
    LoadTown(Town::world_004);
    EXPECT_EQ(Content()->anchoredPosition().x, start);
}

}  // namespace stickers_layout_test
