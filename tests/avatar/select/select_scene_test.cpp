// The real select scene in the booted game, at the screen sizes it is laid out for: the type
// buttons, each with its avatar, on screen and clear of each other and of the corner buttons;
// a tap on a type and on start enters the editor with a new avatar of that type.
#include <string>
#include <vector>

#include "avatar/edit/avatar_manager.h"
#include "avatar/select/ui_select_avatar.h"
#include "avatar/select/ui_select_avatar_portrait.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_query.h"
#include "tests/game/root_flow_fixture.h"

namespace select_scene_test {

struct ScreenSize {
    int width, height;
};

class SelectScene : public testsupport::RootFlow, public ::testing::WithParamInterface<ScreenSize> {
protected:
    SelectScene() : RootFlow(GetParam().width, GetParam().height) {}

    engine::Rect ScreenRect(const std::string& name) {
        engine::Rect r;
        engine::SceneObject* o = testsupport::FindNamed(app, name);
        EXPECT_TRUE(o && ui::ScreenRectOf(o, r)) << name;
        return r;
    }
    bool Tap(const std::string& name) {
        if (!testsupport::TapCentre(*input, testsupport::FindNamed(app, name))) return false;
        Frames(3);
        return true;
    }
};

TEST_P(SelectScene, TheTypesStandOnScreenAsAvatarsAndStartOpensTheEditorForTheChosenOne) {
    // Straight on from the boot, as the town's avatar button goes there.
    Frames(1);
    main::GotoSelectAvatarScene();
    ASSERT_TRUE(SettleOn(SceneList::select_avatar));
    Frames(60);  // the fade-in
    ASSERT_NE(UISelectAvatar::Instance(), nullptr);
    EXPECT_FALSE(Named("btn_start"));

    const engine::Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
    std::vector<std::string> names = {"btn_type_1", "btn_type_2", "btn_type_3", "btn_setting",
                                      "btn_home"};
    std::vector<engine::Rect> rects;
    for (const std::string& name : names) {
        const engine::Rect r = ScreenRect(name);
        EXPECT_GE(r.xMin(), screen.xMin()) << name;
        EXPECT_LE(r.xMax(), screen.xMax()) << name;
        EXPECT_GE(r.yMin(), screen.yMin()) << name;
        EXPECT_LE(r.yMax(), screen.yMax()) << name;
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_FALSE(r.Overlaps(rects[i])) << name << " over " << names[i];
        rects.push_back(r);
    }
    // A finger-sized card on every screen: at least a sixth of the short side.
    const float shortSide = float(std::min(GetParam().width, GetParam().height));
    EXPECT_GE(rects[0].width, shortSide / 6) << "type buttons too small to tap";

    std::vector<UISelectAvatarPortrait*> portraits =
        app.FindObjectsOfType<UISelectAvatarPortrait>();
    ASSERT_EQ(portraits.size(), 3u);
    for (UISelectAvatarPortrait* p : portraits) EXPECT_TRUE(p->IsBuilt()) << p->m_aid;

    ASSERT_TRUE(Tap("btn_type_2"));
    EXPECT_EQ(UISelectAvatar::Instance()->SelectAid(), 2);
    ASSERT_TRUE(Named("btn_start"));
    const engine::Rect start = ScreenRect("btn_start");
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(start.Overlaps(rects[i])) << names[i];
    ASSERT_TRUE(Tap("btn_start"));
    // The editor's own screen is not drawn at every size; entering it once is enough.
    if (GetParam().width != 1280) return;
    ASSERT_TRUE(SettleOn(SceneList::avatar));
    EXPECT_EQ(AvatarManager::s_type, 2);
    EXPECT_TRUE(AvatarManager::s_res_name.empty());
    EXPECT_NE(Analytics().find("\"ACT_SelectAvatar_2\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectScene,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace select_scene_test
