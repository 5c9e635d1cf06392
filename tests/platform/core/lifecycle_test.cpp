/*
 * Pins down the order in which components receive their lifecycle steps. Each table case builds a
 * small scene, runs one frame and then, if it has one, a further action, and after each phase the
 * journal written by the recorders must match exactly. The journal is cleared between phases, so
 * each list holds only the steps of its own phase. Awake and OnEnable run as soon as a component
 * is active, Start waits for the next frame, and all Starts of a frame come before its Updates,
 * which come before its LateUpdates. Two separate tests cover an object that destroys itself in
 * Awake and a move under an inactive parent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/app.h"
#include "recorder.h"

using namespace engine;
using enginetest::AddRecorder;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Adds a recorder to an object when it first updates: a component added during Update.
class Spawner : public Component {
public:
    // Must be set before the first Update, which dereferences it.
    Journal* journal = nullptr;
    bool spawned = false;

protected:
    void Update() override {
        if (spawned) return;
        // Without this flag every later frame would add one more recorder.
        spawned = true;
        AddRecorder(sceneObject(), *journal, "late");
    }
};

// Deactivates another object from its Update.
class Deactivator : public Component {
public:
    // A plain pointer, so the target must not be freed while this component still updates.
    SceneObject* target = nullptr;

protected:
    void Update() override {
        if (target) target->SetActive(false);
    }
};

// One scenario with the exact journal expected after each phase. An empty list means that no step
// may run, not that the phase goes unchecked.
struct LifecycleCase {
    const char* name;
    // Runs the scenario; the journal is cleared before each phase's expectation.
    std::function<void(App&, Journal&)> setup;
    Journal afterSetup;
    Journal afterFirstFrame;
    // May be null, in which case the third phase and its expectation are skipped.
    std::function<void(App&, Journal&)> then;
    Journal afterThen;
};

// GoogleTest finds this by argument lookup and prints the case name. Without it a failure would
// show the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, StepsInOrder) {
    const LifecycleCase& c = GetParam();
    // Declared before the App so that it is destroyed after it, because teardown still writes
    // disable and destroy steps into it.
    Journal j;
    App app;
    c.setup(app, j);
    EXPECT_EQ(j, c.afterSetup) << "after setup";
    j.clear();
    app.Step();
    EXPECT_EQ(j, c.afterFirstFrame) << "first frame";
    j.clear();
    if (c.then) {
        c.then(app, j);
        EXPECT_EQ(j, c.afterThen) << "then";
    }
}

// Setup and then are separate lambdas without captures, so they share objects through these
// globals. The pointers dangle once a case's App is gone, so each setup must assign what its own
// then uses.
SceneObject* g_obj = nullptr;  // the scenario's object, per test
SceneObject* g_other = nullptr;

const LifecycleCase kCases[] = {
    {"created_on_active_object",
     [](App&, Journal& j) { AddRecorder(SceneObject::Create("a"), j, "a"); },
     {"a:Awake", "a:OnEnable"},
     {"a:Start", "a:Update", "a:LateUpdate"},
     [](App& app, Journal&) { app.Step(); },
     {"a:Update", "a:LateUpdate"}},
    {"created_on_inactive_object_waits_for_activation",
     [](App&, Journal& j) {
         g_obj = SceneObject::Create("a");
         // Deactivated before the recorder is added, so not even Awake runs during setup.
         g_obj->SetActive(false);
         AddRecorder(g_obj, j, "a");
     },
     {},
     {},
     [](App& app, Journal&) {
         g_obj->SetActive(true);
         app.Step();
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
    {"disable_then_destroy",
     [](App&, Journal& j) {
         g_obj = SceneObject::Create("a");
         AddRecorder(g_obj, j, "a");
     },
     {"a:Awake", "a:OnEnable"},
     {"a:Start", "a:Update", "a:LateUpdate"},
     [](App& app, Journal&) {
         auto* r = g_obj->GetComponent<Recorder>();
         // OnDisable runs here, so the Destroy below adds only OnDestroy.
         r->SetEnabled(false);
         app.Step();  // disabled: no steps
         Destroy(r);
     },
     {"a:OnDisable", "a:OnDestroy"}},
    {"subtree_activation_runs_in_tree_order",
     [](App&, Journal& j) {
         g_obj = SceneObject::Create("p");
         g_obj->SetActive(false);
         AddRecorder(g_obj, j, "p");
         auto* c1 = SceneObject::Create("c1", g_obj);
         AddRecorder(c1, j, "c1");
         // The order is depth first: "g" sits under "c1" and so wakes before "c2", though both are
         // added after "c1".
         AddRecorder(SceneObject::Create("g", c1), j, "g");
         AddRecorder(SceneObject::Create("c2", g_obj), j, "c2");
     },
     {},
     {},
     [](App&, Journal&) { g_obj->SetActive(true); },
     {"p:Awake", "p:OnEnable", "c1:Awake", "c1:OnEnable", "g:Awake", "g:OnEnable", "c2:Awake",
      "c2:OnEnable"}},
    {"deactivation_disables_the_subtree",
     [](App&, Journal& j) {
         g_obj = SceneObject::Create("p");
         AddRecorder(g_obj, j, "p");
         AddRecorder(SceneObject::Create("c", g_obj), j, "c");
     },
     {"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"},
     {"p:Start", "c:Start", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"},
     [](App& app, Journal&) {
         // The steps run inside this call. The frame after it adds nothing for either object.
         g_obj->SetActive(false);
         app.Step();
     },
     {"p:OnDisable", "c:OnDisable"}},
    {"component_added_during_update_starts_next_frame",
     [](App&, Journal& j) {
         g_obj = SceneObject::Create("a");
         // The recorder is added in the middle of the first frame's updates. It gets Awake and
         // OnEnable right there, but Start, Update and LateUpdate only in the next frame.
         g_obj->AddComponent<Spawner>()->journal = &j;
     },
     {},
     {"late:Awake", "late:OnEnable"},
     [](App& app, Journal&) { app.Step(); },
     {"late:Start", "late:Update", "late:LateUpdate"}},
    {"build_scope_runs_awake_after_fields_are_set",
     [](App&, Journal& j) {
         // Holds back Awake and OnEnable until the scope closes at the end of this lambda. Each
         // component then gets both steps before the next one gets its first.
         BuildScope scope;
         g_obj = SceneObject::Create("a");
         auto* r = AddRecorder(g_obj, j, "a");
         // Set after AddComponent has returned, yet Awake sees the 7 because it has not run yet.
         // Without the scope the "configured" line would be missing.
         r->configured = 7;
         AddRecorder(SceneObject::Create("b", g_obj), j, "b");
         EXPECT_TRUE(j.empty()) << "no step inside the build";
     },
     {"a:Awake", "a:configured=7", "a:OnEnable", "b:Awake", "b:OnEnable"},
     {"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"},
     nullptr,
     {}},
    {"never_activated_component_gets_no_destroy_step",
     [](App&, Journal& j) {
         g_obj = SceneObject::Create("a");
         g_obj->SetActive(false);
         // The component never woke, so destroying its object owes it neither OnDisable nor
         // OnDestroy.
         AddRecorder(g_obj, j, "a");
     },
     {},
     {},
     [](App&, Journal&) { Destroy(g_obj); },
     {}},
    {"tree_changes_between_frames_change_the_update_order",
     [](App&, Journal& j) {
         AddRecorder(SceneObject::Create("a"), j, "a");
         g_other = SceneObject::Create("b");
         AddRecorder(g_other, j, "b");
         g_obj = SceneObject::Create("c");
         AddRecorder(g_obj, j, "c");
     },
     {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake", "c:OnEnable"},
     {"a:Start", "b:Start", "c:Start", "a:Update", "b:Update", "c:Update", "a:LateUpdate",
      "b:LateUpdate", "c:LateUpdate"},
     [](App& app, Journal&) {
         g_obj->SetSiblingIndex(0);  // c, a, b
         // All three objects stay active, so the move runs no disable or enable steps and changes
         // only the order of updates.
         g_other->SetParent(g_obj);  // c (b), a
         app.Step();
     },
     {"c:Update", "b:Update", "a:Update", "c:LateUpdate", "b:LateUpdate", "a:LateUpdate"}},
    {"destroyed_and_freed_components_get_no_more_steps",
     [](App&, Journal& j) {
         AddRecorder(SceneObject::Create("a"), j, "a");
         g_obj = SceneObject::Create("b");
         AddRecorder(g_obj, j, "b");
     },
     {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"},
     {"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"},
     [](App& app, Journal& j) {
         // Writes b's OnDisable and OnDestroy at once, which is why they come before a's next
         // Update.
         Destroy(g_obj);
         app.Step();  // freed at its end
         app.Step();
         // Added after b's memory was freed. It wakes here, and in the next frame its Start comes
         // before a's Update, since starts go first.
         AddRecorder(SceneObject::Create("n"), j, "n");
         app.Step();
     },
     {"b:OnDisable", "b:OnDestroy", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate",
      "n:Awake", "n:OnEnable", "n:Start", "a:Update", "n:Update", "a:LateUpdate",
      "n:LateUpdate"}},
    {"object_deactivated_by_an_earlier_update_is_skipped_that_frame",
     [](App&, Journal& j) {
         // Created before "y", so its Update runs first. Both Starts still appear in the first
         // frame because they precede every Update.
         auto* first = SceneObject::Create("x")->AddComponent<Deactivator>();
         g_obj = SceneObject::Create("y");
         AddRecorder(g_obj, j, "y");
         AddRecorder(SceneObject::Create("z", g_obj), j, "z");
         first->target = g_obj;
     },
     {"y:Awake", "y:OnEnable", "z:Awake", "z:OnEnable"},
     {"y:Start", "z:Start", "y:OnDisable", "z:OnDisable"},
     [](App& app, Journal&) {
         // Enabling again does not repeat Start, which has already run once for both recorders.
         g_obj->SetActive(true);
         app.Step();  // deactivated again by x before its turn
     },
     {"y:OnEnable", "z:OnEnable", "y:OnDisable", "z:OnDisable"}},
    {"quit_steps_then_unload",
     [](App&, Journal& j) { AddRecorder(SceneObject::Create("a"), j, "a"); },
     {"a:Awake", "a:OnEnable"},
     {"a:Start", "a:Update", "a:LateUpdate"},
     [](App& app, Journal&) { app.RunQuitSteps(); },
     {"a:OnApplicationQuit", "a:OnDisable", "a:OnDestroy"}},
};

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Core, LifecycleTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, SelfDestroyingAwakeStopsTheRest) {
    // A duplicate singleton destroys its own object in its creation step.
    struct SelfDestroyer : Component {
        void Awake() override { Destroy(sceneObject()); }
    };
    Journal j;
    App app;
    auto* o = SceneObject::Create("dup");
    Ref<SceneObject> ref(o);
    {
        // Both components must be in place before either wakes. When this block closes, the first
        // Awake destroys the object, and the recorder behind it gets no step at all, not even
        // OnDestroy.
        BuildScope scope;
        o->AddComponent<SelfDestroyer>();
        AddRecorder(o, j, "after");
    }
    EXPECT_FALSE(ref);
    EXPECT_TRUE(j.empty());
    app.Step();
    EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisables) {
    Journal j;
    App app;
    auto* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    auto* o = SceneObject::Create("o");
    AddRecorder(o, j, "o");
    j.clear();
    // Only the parent is inactive. The object's own active setting is untouched, so leaving the
    // parent below is enough to enable it again.
    o->SetParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(j, Journal{"o:OnDisable"});
    j.clear();
    // A null parent makes it a root again. Awake is not repeated.
    o->SetParent(nullptr);
    EXPECT_EQ(j, Journal{"o:OnEnable"});
}

}  // namespace
