/*
 * Drives the engine's scene loading, object templates and unused-asset requests through an App,
 * moving time on by hand with Step(). Asynchronous requests return an operation first and do their
 * work in later steps, so the tests check state both before and after a step. The preload
 * operations are completed by the test itself, which lets it hold a load half done and read its
 * progress. Handles of type Ref are taken before an unload or a load, because they can still be
 * asked afterwards whether the object lives.
 */
#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "recorder.h"

using namespace engine;

namespace {

// Shared set-up with two scenes: "boot", which has only a build function, and "town", which also
// has preload work. Each test gets a new fixture, so registrations, preloads and the loaded list
// do not carry over.
struct Scenes : ::testing::Test {
    App app;
    std::vector<std::shared_ptr<AsyncOperation>> preloads;
    std::vector<std::string> loaded;

    void SetUp() override {
        app.scenes().Register("boot", [](Scene&) { SceneObject::Create("root"); });
        app.scenes().Register(
            "town", SceneDefinition{[](Scene&) { SceneObject::Create("town_root"); },
                                    [this] {
                                        preloads = {std::make_shared<AsyncOperation>(),
                                                    std::make_shared<AsyncOperation>()};
                                        // The operations are returned to the loader and also kept
                                        // in the fixture, so both share them and the test can
                                        // finish them when it likes. The list is filled only when
                                        // the loader calls this function, so preloads[0] must not
                                        // be read before then.
                                        return preloads;
                                    }});
        // Records scene names in the order their loads finish, whichever way they were loaded.
        app.scenes().sceneLoaded.Add(
            [this](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    }
};

TEST_F(Scenes, AdditiveLoadTakesFramesAndReportsProgress) {
    app.scenes().LoadScene("boot");
    auto op = app.scenes().LoadSceneAsync("town");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    app.Step();  // starts the preloads
    // The preloads now exist but neither has moved, so the load stands at exactly zero.
    EXPECT_EQ(op->progress(), 0.0f);
    preloads[0]->Complete();
    preloads[1]->SetProgress(0.5f);
    app.Step();
    // Progress is the mean of the preloads scaled to 0.9: one at 1.0 and one at 0.5 give 0.75, so
    // 0.675 is reported. The last tenth is reached only when the scene itself is in place.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f * 0.75f);
    EXPECT_FALSE(op->isDone());
    // Until the load finishes, looking the scene up by name gives null, so callers can't reach a
    // half-loaded scene.
    EXPECT_EQ(app.scenes().GetSceneByName("town"), nullptr);
    preloads[1]->Complete();
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"boot", "town"}));

    Scene* town = app.scenes().GetSceneByName("town");
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->GetRoot(0)->name(), "town_root");
    EXPECT_EQ(app.scenes().GetActiveScene()->name(), "boot");  // additive keeps the active scene
    EXPECT_EQ(app.scenes().sceneCount(), 2);
}

TEST_F(Scenes, UnloadDestroysItsObjectsOnALaterFrame) {
    app.scenes().LoadScene("boot");
    app.scenes().LoadScene("town", LoadSceneMode::Additive);
    // The Ref must be made while the scene is still there. It turns false once its object is
    // destroyed, which a raw pointer could not show.
    Ref<SceneObject> townRoot(app.scenes().GetSceneByName("town")->GetRoot(0));
    auto op = app.scenes().UnloadSceneAsync("town");
    ASSERT_TRUE(op);
    // Asking for the unload destroys nothing yet; the objects live until the next step.
    EXPECT_TRUE(townRoot);
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(townRoot);
    EXPECT_EQ(app.scenes().GetSceneByName("town"), nullptr);
    EXPECT_EQ(app.scenes().sceneCount(), 1);
}

TEST_F(Scenes, KeptObjectSurvivesSingleLoad) {
    app.scenes().LoadScene("boot");
    auto* keeper = SceneObject::Create("keeper");
    // Moves the object out of "boot" so that the single load below does not take it along with
    // that scene.
    app.scenes().DontDestroyOnLoad(keeper);
    Ref<SceneObject> bootRoot(app.scenes().GetSceneByName("boot")->GetRoot(0));
    Ref<SceneObject> kept(keeper);
    app.scenes().LoadScene("town", LoadSceneMode::Single);
    // The old scene's objects are looked at only after a full step, not straight after LoadScene
    // returns.
    app.Step();
    EXPECT_FALSE(bootRoot);
    EXPECT_TRUE(kept);
    EXPECT_EQ(app.scenes().GetActiveScene()->name(), "town");
    EXPECT_EQ(app.scenes().sceneCount(), 1);  // the kept scene is not counted
    EXPECT_EQ(kept->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(Scenes, UnknownSceneIsAnErrorNotACrash) {
    auto capture = std::make_shared<CaptureSink>();
    // The sink is added before the failing calls so that it catches their messages.
    app.log().AddSink(capture, true);
    EXPECT_EQ(app.scenes().LoadSceneAsync("nowhere"), nullptr);
    EXPECT_EQ(app.scenes().UnloadSceneAsync("nowhere"), nullptr);
    // Two failed requests leave two lines in total; a null result without a message would fail
    // here.
    EXPECT_EQ(capture->lines().size(), 2u);
}

TEST_F(Scenes, NewObjectsGoToTheActiveScene) {
    app.scenes().LoadScene("boot");
    app.scenes().LoadScene("town", LoadSceneMode::Additive);
    // The additive load left "boot" active, so a new object still lands there although "town" was
    // loaded last.
    EXPECT_EQ(SceneObject::Create("x")->scene()->name(), "boot");
    app.scenes().SetActiveScene(app.scenes().GetSceneByName("town"));
    EXPECT_EQ(SceneObject::Create("y")->scene()->name(), "town");
}

TEST(Templates, InstantiateBuildsUnderParentThenWakes) {
    // Declared before the app so that it is destroyed after it: the registered factory, which the
    // app holds, refers to this journal.
    enginetest::Journal j;
    App app;
    app.templates().Register("prefabs/thing", [&j](SceneObject* parent) {
        auto* root = SceneObject::Create("thing", parent);
        auto* r = enginetest::AddRecorder(root, j, "thing");
        // Set after the recorder is attached, yet the journal below shows 3 ahead of OnEnable.
        // Instantiate therefore has to let the factory finish before the new objects wake.
        r->configured = 3;
        return root;
    });
    auto* parent = SceneObject::Create("parent");
    SceneObject* inst = Instantiate("prefabs/thing", parent);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->parent(), parent);
    EXPECT_EQ(j, (enginetest::Journal{"thing:Awake", "thing:configured=3", "thing:OnEnable"}));
    auto capture = std::make_shared<CaptureSink>();
    app.log().AddSink(capture, true);
    EXPECT_EQ(Instantiate("prefabs/missing"), nullptr);
    EXPECT_TRUE(capture->Contains("Object template not found: prefabs/missing"));
}

TEST(UnloadUnusedAssets, AsksServicesOnTheNextFrame) {
    struct Counting : Service {
        int unloads = 0;
        void OnUnloadUnusedAssets() override { ++unloads; }
    };
    App app;
    // The app takes ownership and hands back a reference, which stays usable as long as the app
    // does.
    auto& svc = app.Add(std::make_unique<Counting>());
    auto op = app.UnloadUnusedAssets();
    // The request only schedules the work, so the service has not been asked yet.
    EXPECT_EQ(svc.unloads, 0);
    app.Step();
    EXPECT_EQ(svc.unloads, 1);
    EXPECT_TRUE(op->isDone());
}

}  // namespace
