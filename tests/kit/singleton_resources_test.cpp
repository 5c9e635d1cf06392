/*
 * Checks three small helpers: a component that keeps one live instance, a resource cache shared by
 * the whole process, and a value that tells listeners about assignments. The first two run inside
 * an app, with scenes built by registered functions and resources read from a temporary folder. A
 * log sink lets the tests count messages that must appear once only.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kit/notification_object.h"
#include "kit/resources_ex.h"
#include "kit/singleton.h"
#include "platform/core/app.h"
#include "platform/resources/image_data.h"
#include "platform/resources/text_asset.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace engine;

class Manager : public Tavokit::Singleton<Manager> {};

// The resource cache is static, so it is cleared before and after each test to keep results from
// leaking into the next. The destructor body runs before the members are destroyed, so cached
// resources are let go while the app still exists.
struct Kit : ::testing::Test {
    App app;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    Kit() {
        app.log().AddSink(log, true);
        Tavokit::ResourcesEx::ClearForTests();
    }
    ~Kit() override { Tavokit::ResourcesEx::ClearForTests(); }
};

// The scene builds "first" before "second", and the later one gives way. Its whole object goes,
// not just the component, so the search finds a single Manager.
TEST_F(Kit, SingletonFirstWinsAndDuplicatesRemoveThemselves) {
    app.scenes().Register("s", [](Scene&) {
        SceneObject::Create("first")->AddComponent<Manager>();
        SceneObject::Create("second")->AddComponent<Manager>();
    });
    app.scenes().LoadScene("s");
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->name(), "first");
    EXPECT_EQ(app.FindObjectsOfType<Manager>().size(), 1u);  // "second" destroyed its object
    // Both woke in one build, so the first lookup saw two and said so once.
    EXPECT_EQ(log->Count("[Singleton] Something went really wrong  - there should never be more "
                         "than 1 singleton! Reopening the scene might fix it.first"),
              1);
}

TEST_F(Kit, SingletonLooksAgainAfterItsSceneUnloads) {
    app.scenes().Register("s", [](Scene&) { SceneObject::Create("m")->AddComponent<Manager>(); });
    app.scenes().Register("other", [](Scene&) {});
    // "other" stays loaded throughout, because "s" is added beside it and can then be unloaded on
    // its own.
    app.scenes().LoadScene("other");
    app.scenes().LoadScene("s", LoadSceneMode::Additive);
    ASSERT_NE(Manager::Instance(), nullptr);
    app.scenes().UnloadSceneAsync("s");
    // The unload is asynchronous; this step lets it finish before the lookup.
    app.Step();
    // The lookup must give null here, not the destroyed component, and must find the new one once
    // the scene is loaded again.
    EXPECT_EQ(Manager::Instance(), nullptr);
    app.scenes().LoadScene("s", LoadSceneMode::Additive);
    EXPECT_NE(Manager::Instance(), nullptr);
}

TEST_F(Kit, ResourceCacheAsksOnceAndRefusesASecondType) {
    testsupport::TempFolder folder{"tavo-resex"};
    const std::filesystem::path& dir = folder.path();
    std::ofstream(dir / "hello.txt") << "hi";
    app.Add(std::make_unique<ResourceCatalogue>(dir));

    auto a = Tavokit::ResourcesEx::Load<TextAsset>("hello");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "hi");
    // With the file gone, only the cache can answer the next request, and it must return the same
    // object.
    std::filesystem::remove(dir / "hello.txt");
    EXPECT_EQ(Tavokit::ResourcesEx::Load<TextAsset>("hello"), a);  // cached for the process

    EXPECT_FALSE(Tavokit::ResourcesEx::Load<TextAsset>("missing"));
    std::ofstream(dir / "missing.txt") << "late";
    EXPECT_FALSE(Tavokit::ResourcesEx::Load<TextAsset>("missing"));  // never looked for again
    // Said once, with the path and the folder it was looked for in.
    EXPECT_EQ(log->Count("ResourcesEx: missing resource 'missing' (in " +
                         app.Get<ResourceCatalogue>()->folder().string() + ")"),
              1);

    // "hello" is already held as text, so asking for it as an image throws instead of returning
    // empty as a missing resource does.
    EXPECT_THROW(Tavokit::ResourcesEx::Load<ImageData>("hello"), Tavokit::InvalidCastError);

    // Object templates come from registration with the app and not from a file, yet load through
    // the same call.
    app.templates().Register("TavoThing",
                             [](SceneObject* p) { return SceneObject::Create("t", p); });
    auto tmpl = Tavokit::ResourcesEx::Load<ObjectTemplate>("TavoThing");
    ASSERT_TRUE(tmpl);
    EXPECT_NE(tmpl->Instantiate(), nullptr);
}

TEST(NotificationObject, ListenersHearEveryAssignment) {
    Tavokit::NotificationObject<int> n(5);
    EXPECT_EQ(n.Value(), 5);
    // No assignment has happened yet, so the old value is still int's zero and not the starting 5.
    EXPECT_EQ(n.OldValue(), 0);
    std::vector<int> heard;
    n.action.Add([&](const int& v) { heard.push_back(v); });
    n.SetValue(7);
    // Assigning an equal value still notifies. It also moves 7 into the old value, which is why
    // old and current match below.
    n.SetValue(7);
    EXPECT_EQ(heard, (std::vector<int>{7, 7}));
    EXPECT_EQ(n.OldValue(), n.Value());
    n.Dispose();
    // After Dispose the listener hears nothing, but the assignment still works: the old value
    // becomes 7.
    n.SetValue(9);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(n.OldValue(), 7);
}

}  // namespace
