// The editor inside the whole game: reached from the root's request, the back key asking the
// save question, a shown box closed by the back key alone, and the way out to the world.
#include "game/main.h"
#include "game/scene_list.h"
#include "tests/avatar_ui/editor/editor_fixture.h"
#include "tests/game/root_flow_fixture.h"
#include "userdata/i_audio.h"

namespace editortest {
namespace {

struct EditorInTheGame : testsupport::RootFlow {
    ~EditorInTheGame() override { EditorFixture::Forget(); }
    bool Ready() {
        for (int i = 0; i < 120; ++i) {
            if (UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance(); menu && menu->IsReady())
                return true;
            app.Step();
        }
        return false;
    }
};

TEST_F(EditorInTheGame, BackAsksToSaveAndAShownBoxOnlyCloses) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    main::GotoAvatarScene(2);
    ASSERT_TRUE(SettleOn(SceneList::avatar));
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(iAudio::Instance()->IsPlaying("bgm_avatar"));

    Back();
    EXPECT_EQ(EditorFixture::BoxText(), "Do you want to save changes?");
    Back();
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Root()->CurScene(), SceneList::avatar) << "the back key closed the box only";

    Back();
    engine::SceneObject* ok = testsupport::FindNamed(app, "btn_ok");
    ASSERT_NE(ok, nullptr);
    ok->GetComponent<ui::Button>()->onClick.Invoke();
    ASSERT_TRUE(SettleOn(SceneList::world));
    EXPECT_EQ(SaveAvatarData::Instance()->CountAvatar(), 1);
}

}  // namespace
}  // namespace editortest
