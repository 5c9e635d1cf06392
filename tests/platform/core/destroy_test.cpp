/*
 * Checks which effects of Destroy are immediate and which wait for the end of the frame, and how
 * searches by type treat destroyed and inactive objects. Destroy makes every Ref to the target
 * test false and runs its disable and destroy steps at once, while the memory is freed by the next
 * App::Step. The tests watch both halves: a journal filled by recorders shows the steps, and a
 * counter raised in a component's destructor shows the freeing. Raw pointers to destroyed objects
 * are therefore read only before the next Step.
 */
#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "recorder.h"

using namespace engine;
using enginetest::AddRecorder;
using enginetest::Journal;

namespace {

// Counts its own destruction, so a test can see when memory is freed.
class Tracked : public Component {
public:
    // Points to a counter owned by the test. It must outlive the App, whose teardown may still
    // destroy this component, so tests declare the counter first or leave this null.
    int* freed = nullptr;
    ~Tracked() override {
        if (freed) ++*freed;
    }
};

class DestroysInUpdate : public Component {
public:
    Ref<SceneObject> victim;

protected:
    // Runs on every frame, so from the second frame on it passes a Ref that already tests false.
    void Update() override { Destroy(victim); }
};

TEST(Destroy, RefTestsFalseAtOnceAndMemoryLastsToFrameEnd) {
    App app;
    int freed = 0;
    auto* o = SceneObject::Create("o");
    auto* t = o->AddComponent<Tracked>();
    t->freed = &freed;
    Ref<SceneObject> obj(o);
    Ref<Tracked> comp(t);

    Destroy(o);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(o->IsDestroyed());  // still readable: memory lives to the end of the frame
    EXPECT_EQ(freed, 0);
    app.Step();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(app.scenes().GetActiveScene()->rootCount(), 0u);
}

TEST(Destroy, DestroyedObjectGetsNoMoreSteps) {
    Journal j;
    App app;
    auto* killer = SceneObject::Create("killer")->AddComponent<DestroysInUpdate>();
    // Created after the killer, so it comes later in tree order and has not updated when it is
    // destroyed.
    auto* victim = SceneObject::Create("victim");
    AddRecorder(victim, j, "v");
    killer->victim = victim;
    // Drops the Awake and OnEnable lines written while the recorder was added.
    j.clear();
    app.Step();
    // The killer updates first (tree order), so the victim starts but never updates.
    EXPECT_EQ(j, (Journal{"v:Start", "v:OnDisable", "v:OnDestroy"}));
    j.clear();
    app.Step();
    EXPECT_TRUE(j.empty());
}

TEST(Destroy, ParentTakesTheSubtree) {
    Journal j;
    App app;
    int freed = 0;
    auto* parent = SceneObject::Create("p");
    auto* child = SceneObject::Create("c", parent);
    auto* grandchild = SceneObject::Create("g", child);
    AddRecorder(child, j, "c");
    AddRecorder(grandchild, j, "g");
    grandchild->AddComponent<Tracked>()->freed = &freed;
    Ref<SceneObject> c(child), g(grandchild);
    j.clear();

    Destroy(parent);
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
    // The whole subtree is disabled before any of it gets OnDestroy, parents first in both passes,
    // and all of it inside the Destroy call.
    EXPECT_EQ(j, (Journal{"c:OnDisable", "g:OnDisable", "c:OnDestroy", "g:OnDestroy"}));
    app.Step();
    EXPECT_EQ(freed, 1);
}

TEST(Destroy, ChildThenParentInOneFrameFreesOnce) {
    App app;
    int freed = 0;
    auto* parent = SceneObject::Create("p");
    auto* child = SceneObject::Create("c", parent);
    child->AddComponent<Tracked>()->freed = &freed;
    auto* loose = parent->AddComponent<Tracked>();
    loose->freed = &freed;
    Destroy(child);
    Destroy(loose);
    // The child and the loose component are already destroyed when the parent takes its subtree.
    // Two Tracked components exist, so the count must be 2, with neither freed twice.
    Destroy(parent);
    app.Step();
    EXPECT_EQ(freed, 2);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    App app;
    int freed = 0;
    auto* o = SceneObject::Create("o");
    auto* t = o->AddComponent<Tracked>();
    t->freed = &freed;
    Destroy(t);
    // The lookup skips the component at once, although its memory lasts until the Step below.
    EXPECT_EQ(o->GetComponent<Tracked>(), nullptr);
    app.Step();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(o->components().size(), 1u);  // the transform
    EXPECT_FALSE(o->IsDestroyed());
}

TEST(Find, ByTypeInTreeOrderAcrossScenes) {
    App app;
    app.scenes().Register("one", [](Scene&) {
        auto* a = SceneObject::Create("a");
        a->AddComponent<Tracked>();
        SceneObject::Create("a_child", a)->AddComponent<Tracked>();
    });
    app.scenes().Register("two", [](Scene&) {
        auto* b = SceneObject::Create("b");
        b->SetActive(false);
        b->AddComponent<Tracked>();
    });
    app.scenes().LoadScene("one");
    // Additive keeps scene "one" loaded, and its objects come first in the results.
    app.scenes().LoadScene("two", LoadSceneMode::Additive);
    auto active = app.FindObjectsOfType<Tracked>();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->name(), "a");
    EXPECT_EQ(active[1]->name(), "a_child");
    auto all = app.FindObjectsOfType<Tracked>(true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->name(), "b");

    auto* a = app.scenes().GetSceneByName("one")->GetRoot(0);
    // Both searches begin at the object itself, so each finds its own component before a child's
    // or a parent's.
    EXPECT_EQ(a->GetComponentInChildren<Tracked>()->name(), "a");
    EXPECT_EQ(a->GetChild(0)->GetComponentInParent<Tracked>()->name(), "a_child");
    EXPECT_EQ(a->Find("a_child"), a->GetChild(0));

    // The first alone, by a walk that stops there: destroyed ones never, inactive ones only
    // when asked.
    EXPECT_EQ(app.FindObjectOfType<Tracked>(), active[0]);
    // Destroys only the component on "a". The object stays, so its child can still be found.
    Destroy(active[0]);
    EXPECT_EQ(app.FindObjectOfType<Tracked>(), active[1]);
    // The parent is "a", and destroying it takes "a_child" along. No Step has run, so the pointers
    // in active and all are still readable.
    Destroy(active[1]->sceneObject()->parent());
    EXPECT_EQ(app.FindObjectOfType<Tracked>(), nullptr);
    EXPECT_EQ(app.FindObjectOfType<Tracked>(true), all[2]);
}

}  // namespace
