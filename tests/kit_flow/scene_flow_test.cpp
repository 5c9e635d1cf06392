/*
 * Puts the scene controller through changes, restarts, adds and cuts, and checks which scenes end
 * up built, loaded and listed as added. Most tests switch the bar and the fade off, ask for a
 * scene and step until the controller settles on it; one switches both on and follows them by
 * frame. The build counts reveal a scene made twice or needlessly, while the log and the hook
 * notes show what happened on the way.
 */
#include "tests/kit_flow/scene_flow_fixture.h"

namespace {

using namespace flow_test;

TEST_F(SceneFlow, TwoChangesInOneFrameLoadOnlyTheSecond) {
    MakeController(false, false);
    EXPECT_EQ(flow->CurScene(), SceneListBase::None);
    EXPECT_EQ(flow->oldScene(), nullptr);
    EXPECT_FALSE(flow->backtoScene());  // nothing to go back to yet

    flow->gotoScene(&kA);
    flow->gotoScene(&kB);
    ASSERT_TRUE(SettleOn(kB));
    // Extra frames give a late load of the first scene the chance to show up in the counts. The
    // history still records that scene as the old one, although it was never built.
    Frames(3);
    EXPECT_EQ(builds["scene_a"], 0);
    EXPECT_EQ(builds["scene_b"], 1);
    EXPECT_EQ(flow->SucceedList, std::vector<std::string>{"scene_b"});
    EXPECT_EQ(flow->CurScene(), &kB);
    EXPECT_EQ(flow->oldScene(), &kA);
    ASSERT_FALSE(flow->notes.empty());
    EXPECT_EQ(flow->notes.front().rfind("start scene_a@", 0), 0u);  // the running change
}

TEST_F(SceneFlow, ChangeCutsTheOldSceneAndBackReturns) {
    MakeController(false, false);
    flow->gotoScene(&kA);
    ASSERT_TRUE(SettleOn(kA));
    flow->gotoScene(&kB);
    ASSERT_TRUE(SettleOn(kB));
    EXPECT_FALSE(Loaded(kA));
    EXPECT_EQ(flow->oldScene(), &kA);
    EXPECT_TRUE(flow->backtoScene());
    ASSERT_TRUE(SettleOn(kA));
    EXPECT_FALSE(Loaded(kB));
    // Going back builds the scene afresh, since the change away from it had unloaded it.
    EXPECT_EQ(builds["scene_a"], 2);
}

TEST_F(SceneFlow, RestartReAddsAfterTheCutEnds) {
    MakeController(false, false);
    flow->gotoScene(&kA);
    ASSERT_TRUE(SettleOn(kA));
    const SceneListBase* old = flow->oldScene();
    flow->restartScene();
    // SettleOn checks before it steps, so it could accept the scene that is about to be cut. One
    // frame first lets the restart get under way.
    Frames(1);
    ASSERT_TRUE(SettleOn(kA));
    Frames(3);
    EXPECT_EQ(builds["scene_a"], 2);
    EXPECT_EQ(flow->SucceedList, std::vector<std::string>{"scene_a"});
    EXPECT_EQ(flow->oldScene(), old);
    EXPECT_EQ(app.scenes().sceneCount(), 2);  // boot and A, once
}

TEST_F(SceneFlow, AddingAnAddedSceneNeverCompletes) {
    MakeController(false, false);
    flow->gotoScene(&kA);
    ASSERT_TRUE(SettleOn(kA));
    int completed = 0;
    // Adding a scene that is already in only logs; the callback is never called, so a caller must
    // not wait for it.
    flow->StartRoutine(flow->AddScene(&kA, [&](bool) { ++completed; }));
    Frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log->Contains("Already Add Scene:scene_a"));
    EXPECT_EQ(builds["scene_a"], 1);
}

TEST_F(SceneFlow, CutWaitsForAPendingAdd) {
    MakeController(false, false);
    bool done = false;
    // Without the progress bar the add completes in the request's own frame.
    flow->StartRoutine(flow->AddScene(&kC, [&](bool ok) { done = ok; }));
    // The callback has already reported success although the scene is not loaded yet, so the cut
    // that follows meets a load still pending.
    EXPECT_TRUE(done);
    EXPECT_FALSE(Loaded(kC));
    flow->CutScene(&kC);
    EXPECT_EQ(log->Count("Waitting Add Scene...1"), 1);
    Frames(10);
    EXPECT_FALSE(Loaded(kC));
    // The cut does not cancel the load: the scene is built once and then removed.
    EXPECT_EQ(builds["scene_c"], 1);
    EXPECT_TRUE(flow->SucceedList.empty());
    EXPECT_GE(log->Count("Waitting Add Scene...1"), 2);  // once a frame until the load landed
}

TEST_F(SceneFlow, ProgressBarAndFadeCoverTheAdd) {
    MakeController(true, true);
    EXPECT_TRUE(app.FindObjectOfType<Camera>(true)) << "background camera";
    flow->gotoScene(&kA);
    bool sawBar = false;
    for (int i = 0; i < 200 && !flow->IsLoadLevel(&kA); ++i) {
        app.Step();
        sawBar = sawBar || testsupport::FindNamed(app, "TavoProgressBar");
    }
    EXPECT_TRUE(sawBar);
    ASSERT_TRUE(flow->IsLoadLevel(&kA));
    EXPECT_TRUE(Loaded(kA));  // with the bar, the add waits for the load
    auto named = [&](const std::string& name) { return testsupport::FindNamed(app, name); };
    // One frame after the add counts as done, the bar has gone and the fade has taken over.
    Frames(1);
    EXPECT_FALSE(named("TavoProgressBar"));
    EXPECT_TRUE(named("CameraFade"));
    Frames(70);  // the fade-in lasts about a second
    EXPECT_FALSE(named("CameraFade"));
}

TEST_F(SceneFlow, WithoutBarTheHookRunsInTheRequestFrame) {
    MakeController(false, false);
    flow->gotoScene(&kA);
    ASSERT_TRUE(SettleOn(kA));
    // The hook runs in the frame the load is asked for, before the scene is even built.
    auto added = std::find_if(flow->notes.begin(), flow->notes.end(), [](const std::string& n) {
        return n.rfind("added scene_a@", 0) == 0;
    });
    ASSERT_NE(added, flow->notes.end());
    // A note reads like "added scene_a@12"; the digits after the '@' are the frame, here 12.
    long long addedAt = std::stoll(added->substr(added->find('@') + 1));
    EXPECT_LT(addedAt, builtAt["scene_a"]);
}

TEST_F(SceneFlow, NoneAndUnknownNamesChangeNothing) {
    MakeController(false, false);
    // Setup may have logged, so the log is emptied before checking that a request for None stays
    // silent.
    log->Clear();
    flow->gotoScene(SceneListBase::None);
    Frames(3);
    EXPECT_EQ(flow->CurScene(), SceneListBase::None);
    EXPECT_TRUE(log->lines().empty());
    flow->CutScene(std::string("never_added"));
    EXPECT_TRUE(log->Contains("Not Find Scene Name:never_added"));
    flow->SetActiveScene(std::string("never_added"));
    EXPECT_TRUE(log->Contains("Not Find Scene:never_added"));
}

}  // namespace
