// The editor's change effects: where they appear, their sounds in order, when the change
// (the callback) happens, and the effect templates removing themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "avatar/snap/avatar_snap.h"
#include "kit/sound_player.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "scenes/template_avatar_fx.h"

namespace {

using engine::SceneObject;

// Keeps one list for both calls, in the order they arrive. A stop gets a prefix, so an unexpected
// one breaks the exact comparisons in the tests.
class FakeSoundPlayer : public Tavokit::ISoundPlayer {
public:
    void Play(const std::string& clip) override { played.push_back(clip); }
    void Stop(const std::string& clip) override { played.push_back("stop " + clip); }
    std::vector<std::string> played;
};

// Builds the component with one parent object per effect, so a test can tell from the children
// which effect was started. The app owns the sound player; `sounds` is only a view of it and is
// valid as long as the app holds it.
class SnapFxTest : public ::testing::Test {
protected:
    SnapFxTest() {
        app.Add<engine::Tweens>(std::make_unique<engine::Tweens>());
        scenes::RegisterAvatarFxTemplates(app);
        engine::Screen::SetSize(1280, 720);
        sounds = static_cast<FakeSoundPlayer*>(
            &app.Add<Tavokit::ISoundPlayer>(std::make_unique<FakeSoundPlayer>()));

        engine::BuildScope scope;
        SceneObject* canvas = ui::CreateUIObject("canvas");
        fxEquip = ui::CreateUIObject("fx_equip_root", canvas);
        fxCovert = ui::CreateUIObject("fx_covert_root", canvas);
        snap = SceneObject::Create("AvatarSnap")->AddComponent<AvatarSnap>();
        snap->m_root_fxEquip = ui::RectOf(fxEquip);
        snap->m_root_fxCovert = ui::RectOf(fxCovert);
        snap->m_goFxEquip.path = scenes::kFxEquipTemplate;
        snap->m_goFxCovert.path = scenes::kFxCovertTemplate;
    }

    // Runs whole frames, so it can stop slightly past the given time. Tests therefore check a
    // little before and after a deadline, such as 2.9 and 3.05 for three seconds.
    void StepUntil(float seconds) {
        while (engine::Time::time() < seconds) app.Step();
    }
    // Null for several children as well as for none, so a test that requires a result also checks
    // that exactly one effect was created.
    static SceneObject* OnlyChild(SceneObject* parent) {
        return parent->childCount() == 1 ? parent->GetChild(0) : nullptr;
    }
    static bool Live(SceneObject* parent) {
        return parent->childCount() > 0 && !parent->GetChild(0)->IsDestroyed();
    }

    engine::App app;
    FakeSoundPlayer* sounds = nullptr;
    SceneObject* fxEquip = nullptr;
    SceneObject* fxCovert = nullptr;
    AvatarSnap* snap = nullptr;
};

TEST_F(SnapFxTest, EquipCallsBackAtOnceAndPlacesTheBurst) {
    int calls = 0;
    snap->OnFxEquip([&] { ++calls; });
    // No frame has run yet, so the callback must have been called inside `OnFxEquip` itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"sfx_equip", "sfx_equip_particle"}));

    SceneObject* fx = OnlyChild(fxEquip);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->localScale(), (engine::Vec3{100, 100, 1}));
    EXPECT_EQ(fx->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(fxCovert->childCount(), 0u);
}

TEST_F(SnapFxTest, EquipBurstFliesOutAndRemovesItselfAfterThreeSeconds) {
    snap->OnFxEquip({});
    SceneObject* fx = OnlyChild(fxEquip);
    ASSERT_NE(fx, nullptr);
    // Turns false once the object is gone, which the raw pointer could not show.
    engine::Ref<SceneObject> ref(fx);
    StepUntil(0.7f);
    SceneObject* sparkle = fx->Find("sparkle");
    ASSERT_NE(sparkle, nullptr);
    const engine::Vec3 p = sparkle->transform()->localPosition();
    EXPECT_GT(std::sqrt(p.x * p.x + p.y * p.y), 1.0f);  // thrown out from the centre

    StepUntil(2.9f);
    EXPECT_TRUE(ref);
    StepUntil(3.05f);
    EXPECT_FALSE(ref);
}

TEST_F(SnapFxTest, CovertCallsBackFourTenthsOfASecondLater) {
    int calls = 0;
    // Starts below zero, so a callback that never ran cannot pass the time check further down.
    float calledAt = -1;
    snap->OnFxCovert([&] {
        ++calls;
        calledAt = engine::Time::time();
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"sfx_equip_particle", "sfx_covert"}));
    SceneObject* fx = OnlyChild(fxCovert);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->localScale(), (engine::Vec3{2.4f, 2.4f, 1}));
    EXPECT_EQ(fx->transform()->localPosition(), (engine::Vec3{0, 0, 0}));

    // At 60 frames a second this stops before 0.397, still short of the 0.4 second wait.
    StepUntil(0.38f);
    EXPECT_EQ(calls, 0);
    StepUntil(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(calledAt, 0.4f);
    EXPECT_LT(calledAt, 0.4f + 2.0f / 60.0f);  // within a frame of the wait
    // Runs on well past the wait to see that the callback is not repeated.
    StepUntil(1.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SnapFxTest, CovertSwirlRemovesItselfAfterTwoSeconds) {
    snap->OnFxCovert({});
    // `OnlyChild` may give null; the reference is then false and the next check stops the test.
    engine::Ref<SceneObject> ref(OnlyChild(fxCovert));
    ASSERT_TRUE(ref);
    StepUntil(1.9f);
    EXPECT_TRUE(ref);
    StepUntil(2.05f);
    EXPECT_FALSE(ref);
}

// The callback carries the player's choice; a missing effect must not swallow it.
TEST_F(SnapFxTest, WithoutEffectTemplatesTheChangeStillHappensQuietly) {
    // An empty path means there is no template to create. Both callbacks must then run before
    // their calls return, so the covert change loses its 0.4 second wait too, and neither plays a
    // sound.
    snap->m_goFxEquip.path.clear();
    snap->m_goFxCovert.path.clear();
    int equip = 0, covert = 0;
    snap->OnFxEquip([&] { ++equip; });
    snap->OnFxCovert([&] { ++covert; });
    EXPECT_EQ(equip, 1);
    EXPECT_EQ(covert, 1);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(fxEquip->childCount(), 0u);
    EXPECT_EQ(fxCovert->childCount(), 0u);
}

// The app is never stepped here, so a count of 1 means that an inactive component skips the wait
// instead of holding the change back.
TEST_F(SnapFxTest, CovertOnAHiddenComponentChangesAtOnce) {
    snap->sceneObject()->SetActive(false);
    int calls = 0;
    snap->OnFxCovert([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
