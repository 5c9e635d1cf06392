/*
 * Drives the kit's small components inside a running app: a button, a list that rebuilds itself,
 * transform helpers, a timer, screen adaptation, animation control and the settings asset. The
 * tests on the shared fixture build objects, act on them and step frames where the effect needs
 * time, then read counters, object state or the captured log. Order matters around the settings,
 * whose instance outlives a single test: both settings tests forget it before the first read, so
 * neither sees what the other loaded.
 */
#include <gtest/gtest.h>

#include "kit/animation_ctrl.h"
#include "kit/auto_event_timer.h"
#include "kit/button_scroll.h"
#include "kit/extensions.h"
#include "kit/objeck_edit_mode.h"
#include "kit/safe_area_bounds.h"
#include "kit/setting.h"
#include "platform/resources/resource_catalogue.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace engine;
using uitest::UiFixture;

// The sink is attached in the constructor, so messages logged while a test body sets up its
// objects are captured too. A test that asserts silence has to clear the log first.
struct KitComponents : UiFixture {
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    KitComponents() { app.log().AddSink(log, true); }
};

TEST_F(KitComponents, ButtonScrollTapRaisesOnlyItsOwnEvent) {
    SceneObject* b = Box("b", nullptr, {0, 0}, {200, 100});
    auto* button = b->AddComponent<Tavokit::ButtonScroll>();
    // Two counters keep the button's own event apart from the toolkit's click, since a pointer
    // gesture may raise either one without the other.
    int own = 0, toolkit = 0;
    button->eventOnClick.Add([&] { ++own; });
    button->onClick.Add([&] { ++toolkit; });
    // With a mouse the pointer stays over the button after the release. (A finger's release
    // also ends its hover, and that exit runs the toolkit's click as well.)
    module->pointerMode = ui::PointerMode::Mouse;
    Vec2 p = Screen(0, 0);
    input->Tap(p.x, p.y);
    Frames(3);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(toolkit, 0);
}

TEST_F(KitComponents, ButtonScrollLeftWithoutDragRaisesToolkitClickOnly) {
    SceneObject* b = Box("b", nullptr, {0, 0}, {200, 100});
    auto* button = b->AddComponent<Tavokit::ButtonScroll>();
    int own = 0, toolkit = 0;
    button->eventOnClick.Add([&] { ++own; });
    button->onClick.Add([&] { ++toolkit; });
    // Slide off by less than the drag threshold (10 px), so no drag starts.
    Vec2 in = Screen(95, 0), out = Screen(103, 0);
    // The box is 200 wide around the origin, so its right edge lies at x = 100: 95 is inside and
    // 103 is outside. The pointer leaves while still held, and that exit is what raises the
    // toolkit's click.
    input->Press(in.x, in.y);
    Frames(2);
    input->Move(out.x, out.y);
    Frames(2);
    input->Release();
    Frames(2);
    EXPECT_EQ(toolkit, 1);
    EXPECT_EQ(own, 0);

    // Not interactable: leaving changes nothing.
    button->SetInteractable(false);
    // The same slide again. The counters are not reset, so staying at 1 and 0 means this round
    // added nothing.
    input->Press(in.x, in.y);
    Frames(2);
    input->Move(out.x, out.y);
    Frames(2);
    input->Release();
    Frames(2);
    EXPECT_EQ(toolkit, 1);
    EXPECT_EQ(own, 0);
}

class Item : public Component {};
// The using-declaration makes the base's objs reachable from the test, which needs to look at the
// list's entries directly.
class ItemList : public Tavokit::ObjeckEditMode<Item> {
public:
    using ObjeckEditMode::objs;
};

TEST_F(KitComponents, ObjeckEditModeRebuildsFromTheTemplate) {
    // The builder attaches an Item because the list is typed on it and its entries are Item
    // references.
    app.templates().Register("item", [](SceneObject* parent) {
        auto* o = SceneObject::Create("item", parent);
        o->AddComponent<Item>();
        return o;
    });
    auto tmpl = app.templates().Get("item");
    SceneObject* parent = SceneObject::Create("list");
    auto* list = parent->AddComponent<ItemList>();
    std::vector<Item*> handed;
    // The pointer is recorded before its object is destroyed. Later checks only compare these
    // addresses and never dereference them.
    auto destroy = [&](Item* i) {
        handed.push_back(i);
        Destroy(i->sceneObject());
    };
    // Five entries against a later build of three show that Build replaces the whole list: all
    // five are handed to the callback, not just the two surplus ones.
    for (int i = 0; i < 5; ++i) list->AddObject(parent->transform(), *tmpl, i);
    std::vector<Item*> old;
    for (auto& r : list->objs()) old.push_back(r.get());

    list->Build(parent->transform(), *tmpl, 3, destroy);
    ASSERT_EQ(handed.size(), 5u);
    EXPECT_EQ(handed.front(), old.back());  // last first
    EXPECT_EQ(list->objs().size(), 3u);
    // This compares addresses, so it relies on the old Items still being allocated while the new
    // ones are made; storage freed earlier could be reused and match by chance.
    for (auto& r : list->objs()) EXPECT_TRUE(std::find(old.begin(), old.end(), r.get()) == old.end());
    EXPECT_TRUE(log->Contains("Build To list - (3)"));

    // Cleared so that the line logged for the build of three cannot be mistaken for output of the
    // empty build, which must log nothing.
    log->Clear();
    handed.clear();
    list->Build(parent->transform(), *tmpl, 0, destroy);
    EXPECT_EQ(handed.size(), 3u);
    EXPECT_TRUE(list->objs().empty());
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(KitComponents, ExtensionsHelpers) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    leaf->AddComponent<Item>();
    // The leaf has an Item itself, yet the answer is null: the search begins above the object it
    // is given. Once the root has one, the search passes over mid, which has none, and reaches it.
    EXPECT_EQ(Tavokit::Extensions::FindParentWithType<Item>(leaf->transform()), nullptr);
    root->AddComponent<Item>();
    EXPECT_EQ(Tavokit::Extensions::FindParentWithType<Item>(leaf->transform()),
              root->GetComponent<Item>());

    // From (5, 6, 7), X is replaced by 1, Y grows by 4 to 10 and Z stays 7. The root was never
    // moved, so world and local positions agree here.
    mid->transform()->SetLocalPosition({5, 6, 7});
    Tavokit::Extensions::SetXPosition(mid->transform(), 1);
    Tavokit::Extensions::AddYPosition(mid->transform(), 4);
    EXPECT_EQ(mid->transform()->position(), (Vec3{1, 10, 7}));
    Tavokit::Extensions::Reset(mid->transform());
    EXPECT_EQ(mid->transform()->localPosition(), (Vec3{0, 0, 0}));

    // A Ref turns false once its object is destroyed, so it shows that Clear removed the child
    // without a frame being stepped, while the root itself survives.
    Ref<SceneObject> child(mid);
    Tavokit::Extensions::Clear(root->transform());
    EXPECT_FALSE(child);
    EXPECT_TRUE(Ref<SceneObject>(root));
}

TEST_F(KitComponents, AutoEventTimerWithZeroFiresTheNextFrame) {
    auto* timer = SceneObject::Create("t")->AddComponent<Tavokit::AutoEventTimer>();
    int fired = 0;
    long long at = -1;
    // The callback notes the frame it runs in, which must be one after the call and not the call's
    // own. Three frames are stepped so that a second firing would show in the count.
    timer->DoEventTimer([&] {
        ++fired;
        at = app.time().frameCount;
    });
    long long started = app.time().frameCount;
    Frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(at, started + 1);

    timer->EventTimer = 0.5f;  // 30 frames at 1/60 s; fires once past the end
    fired = 0;
    timer->DoEventTimer([&] { ++fired; });
    // Thirty frames of 1/60 s reach 0.5 s but do not pass it, so nothing has fired yet; the two
    // after them go past the limit.
    Frames(30);
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(KitComponents, SafeAreaAndDragThreshold) {
    Screen::SetSafeArea({0, 0, 1280, 720 * 0.95f});  // a notch takes the top 5 %
    SceneObject* panel = ui::CreateUIObject("panel", canvasObject);
    // The safe area is 684 of 720 high, so the top anchor drops from 1 to 0.95. It spans the full
    // width, so the left anchor keeps its 0.2.
    ui::RectOf(panel)->SetAnchors({0.2f, 0}, {1, 1});
    {
        // The inner block ends the scope before the anchors are read, because a component added
        // within a BuildScope wakes only when the scope closes.
        BuildScope scope;
        panel->AddComponent<Tavokit::SafeAreaBounds>();
    }
    EXPECT_FLOAT_EQ(ui::RectOf(panel)->anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(ui::RectOf(panel)->anchorMin().x, 0.2f);

    Screen::SetDpi(320);
    eventSystem->sceneObject()->AddComponent<Tavokit::PixelDragThreshold>();
    EXPECT_EQ(eventSystem->pixelDragThreshold, 62);
    Screen::SetDpi(0);
    // A second component is added because the new DPI has to be picked up by a fresh one. A DPI of
    // zero gives a threshold of zero.
    eventSystem->sceneObject()->AddComponent<Tavokit::PixelDragThreshold>();
    EXPECT_EQ(eventSystem->pixelDragThreshold, 0);
}

TEST_F(KitComponents, AnimationCtrlPlaysAndReturnsToRest) {
    SceneObject* o = SceneObject::Create("anim");
    auto* anim = o->AddComponent<Animation>();
    auto clip = [](std::string name, float length, float scale) {
        auto c = std::make_shared<AnimationClip>();
        c->name = std::move(name);
        c->length = length;
        // The scale is captured by value, since the sampler outlives the call that made it.
        c->sample = [scale](SceneObject& s, float t) {
            s.transform()->SetLocalScale({scale * t, 1, 1});
        };
        return c;
    };
    anim->AddClip(clip("idle", 1.0f, 1));
    anim->AddClip(clip("jump", 0.1f, 10));
    auto* ctrl = o->AddComponent<Tavokit::AnimationCtrl>();

    ctrl->PlayAnimation("fly", false);
    EXPECT_TRUE(log->Contains("Not Define Animation Clip - fly"));
    EXPECT_FALSE(ctrl->IsPlaying("fly"));

    ctrl->PlayAnimation("idle", true);  // rewound: from the end, backwards
    EXPECT_EQ((*anim)["idle"]->speed, -1);
    EXPECT_FLOAT_EQ((*anim)["idle"]->time, 1.0f);

    // The two-name form returns a routine: it plays the second clip first and then goes back to
    // the first. Its opening part runs inside StartRoutine, so jump is already playing before a
    // frame is stepped.
    ctrl->StartRoutine(ctrl->PlayAnimation("idle", "jump"));
    EXPECT_TRUE(anim->IsPlaying("jump"));
    // At 1/60 s a frame, 0.1 s is six frames; the other two leave room to notice the end and start
    // idle, whose speed must be back at 1 after the rewind left it at -1.
    Frames(8);  // jump lasts 0.1 s
    EXPECT_FALSE(anim->IsPlaying("jump"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_EQ((*anim)["idle"]->speed, 1);
}

// A one-shot clip keeps automation waiting until it ends; a looping one never would end, so it
// does not count.
TEST_F(KitComponents, AnimationIsBusyOnlyWhileAOneShotClipPlays) {
    auto* anim = SceneObject::Create("anim")->AddComponent<Animation>();
    auto clip = [](std::string name, float length, WrapMode mode) {
        auto c = std::make_shared<AnimationClip>();
        c->name = std::move(name);
        c->length = length;
        c->wrapMode = mode;
        return c;
    };
    // Both clips have the same length, so the wrap mode alone decides which one counts as busy.
    anim->AddClip(clip("idle", 0.1f, WrapMode::Loop));
    anim->AddClip(clip("jump", 0.1f, WrapMode::Once));
    anim->Play("idle");
    Frames(2);
    EXPECT_EQ(anim->BusyReason(), "");
    anim->Play("jump");
    EXPECT_EQ(anim->BusyReason(), "playing jump");
    Frames(8);
    EXPECT_EQ(anim->BusyReason(), "");
}

TEST_F(KitComponents, SettingLoadsFromThePackageOrLogs) {
    Tavokit::Setting::ForgetInstance();
    auto& catalogue = app.Add(std::make_unique<ResourceCatalogue>(TAVO_RESOURCES_DIR));
    // The loader has to be registered before Instance() is first called, or there would be nothing
    // to load the asset with.
    Tavokit::Setting::Register(catalogue);
    auto setting = Tavokit::Setting::Instance();
    ASSERT_TRUE(setting);
    EXPECT_FLOAT_EQ(setting->Error_Retry_Time, 2.0f);
    EXPECT_EQ(setting->Output_Path, "/../Build");
    // The result is the resource directory, then Output_Path, then "/Android".
    EXPECT_EQ(setting->GetOutputPath(), std::string(TAVO_RESOURCES_DIR) + "/../Build/Android");
    setting->Output_Path = "/elsewhere";
    setting->Reset();
    EXPECT_EQ(setting->Output_Path, "/../Build");
    EXPECT_TRUE(log->Contains("Setting.Reset():" + setting->GetOutputPath()));
    // Dropped so that the setting loaded through this app's catalogue does not carry over into a
    // later test.
    Tavokit::Setting::ForgetInstance();
}

// Uses a bare App with no catalogue, so the asset cannot be found. Two reads giving two log lines
// show that a failed load is not remembered: each call tries again.
TEST(KitSetting, MissingAssetLogsEveryRead) {
    Tavokit::Setting::ForgetInstance();
    App app;
    auto log = std::make_shared<CaptureSink>();
    app.log().AddSink(log, true);
    EXPECT_FALSE(Tavokit::Setting::Instance());
    EXPECT_FALSE(Tavokit::Setting::Instance());
    EXPECT_EQ(log->Count("Not Define Resources/Tavo.Setting.asset"), 2);
}

}  // namespace
