// Async loads: decoded on the worker, finished and completed by the frame loop.
#include "catalogue_fixture.h"
#include "platform/resources/image_data.h"

using engine::ImageData;
using engine::ResourceRequest;
using engine::TextAsset;

namespace testres {
namespace {

// WaitForDecodes blocks until the worker has nothing left to decode, so the test does not depend
// on thread timing. What remains is the hand-over, which is the frame loop's job: one Step marks
// the request done, sets its asset and calls its listeners.
TEST_F(CatalogueTest, AsyncLoadCompletesOnALaterFrame) {
    folder.WritePng("big.png", 64, 64, Solid(64, 64, 10, 20, 30, 255));
    int completions = 0;
    auto request = catalogue->LoadAsync<ImageData>("big");
    request->completed.Add([&](engine::AsyncOperation&) { ++completions; });
    EXPECT_FALSE(request->isDone());
    EXPECT_LT(request->progress(), 1.0f);

    // Even with the decode finished, nothing completes outside the frame loop.
    catalogue->WaitForDecodes();
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(request->asset());

    // This single Step is the first chance to complete. The listener count of exactly 1 below also
    // rules out a second call for the same request.
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    auto image = request->Get<ImageData>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->pixels()[0], 10);
    EXPECT_EQ(image->name(), "big");
    // Now cached: a sync load gives the same asset.
    EXPECT_EQ(catalogue->Load<ImageData>("big"), image);
}

// Asks for a load during a frame, before the catalogue's async step, and waits for the worker,
// so the answer is ready within the same frame.
class RequestDuringFrame : public engine::Service {
public:
    // Holds the catalogue by reference, so the catalogue must outlive this service.
    RequestDuringFrame(engine::ResourceCatalogue& catalogue, std::string path, long long frame)
        : catalogue_(catalogue), path_(std::move(path)), frame_(frame) {}
    // Asks in exactly one frame, the one numbered frame_. In other frames it returns early, so a
    // request once made is not replaced.
    void OnPollInput() override {
        if (engine::App::Current().time().frameCount != frame_) return;
        request = catalogue_.LoadAsync<TextAsset>(path_);
        catalogue_.WaitForDecodes();
    }
    // Null until the frame numbered frame_ has polled its input.
    std::shared_ptr<ResourceRequest> request;

private:
    engine::ResourceCatalogue& catalogue_;
    std::string path_;
    long long frame_;
};

TEST_F(CatalogueTest, RequestMadeInAFrameCompletesInTheNextOne) {
    folder.Write("fresh.txt", "F");
    folder.Write("cached.txt", "C");
    ASSERT_TRUE(catalogue->Load<TextAsset>("cached"));
    // A fresh path goes through the worker and a cached one needs no decode, yet both must take
    // equally long, so callers see one timing whatever the cache holds.
    for (const std::string path : {"fresh", "cached"}) {
        // Two ahead, so that the first Step passes without asking and the second asks. With
        // frameCount at 5, the Steps run as frames 6 and 7, the request is made in 7 and must be
        // done after 8.
        const long long askFrame = app.time().frameCount + 2;
        // The asker from the first pass stays in the app, but its frame number has gone by, so it
        // does not ask again during the second pass.
        auto& asker = app.Add<RequestDuringFrame>(
            std::make_unique<RequestDuringFrame>(*catalogue, path, askFrame));
        app.Step();
        app.Step();  // asked, and for a fresh path decoded, in this frame
        ASSERT_TRUE(asker.request) << path;
        EXPECT_FALSE(asker.request->isDone()) << path;
        app.Step();
        EXPECT_TRUE(asker.request->isDone()) << path;
        ASSERT_TRUE(asker.request->Get<TextAsset>()) << path;
    }
}

TEST_F(CatalogueTest, RequestsForOnePathShareOneJob) {
    // Counting starts before either request, so a second decode of the same path would show in the
    // total.
    auto decodes = CountTextDecodes();
    folder.Write("shared.txt", "S");
    auto first = catalogue->LoadAsync<TextAsset>("shared");
    auto second = catalogue->LoadAsync<TextAsset>("shared");
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(first->isDone());
    ASSERT_TRUE(second->isDone());
    ASSERT_TRUE(first->asset());
    EXPECT_EQ(first->asset(), second->asset());
    EXPECT_EQ(*decodes, 1);
}

TEST_F(CatalogueTest, CachedAndMissingPathsCompleteOnTheNextFrame) {
    auto decodes = CountTextDecodes();
    folder.Write("c.txt", "C");
    // This synchronous load accounts for the single decode expected at the end.
    auto cached = catalogue->Load<TextAsset>("c");
    struct Case {
        std::string path;
        bool found;
    };
    for (const auto& c : {Case{"c", true}, Case{"nope", false}}) {
        auto request = catalogue->LoadAsync<TextAsset>(c.path);
        EXPECT_FALSE(request->isDone()) << c.path;
        catalogue->WaitForDecodes();
        app.Step();
        EXPECT_TRUE(request->isDone()) << c.path;
        EXPECT_EQ(!!request->asset(), c.found) << c.path;
    }
    EXPECT_EQ(catalogue->LoadAsync<TextAsset>("c")->path(), "c");
    app.Step();
    EXPECT_EQ(catalogue->Load<TextAsset>("c"), cached);
    EXPECT_EQ(*decodes, 1);  // the cached path is never decoded again; the missing one never
    // A path with no file completes with a null asset and logs nothing, unlike a wrong kind or a
    // broken file.
    EXPECT_EQ(Errors({}), 0);
}

// A failed load must still become done, or a routine waiting on it would never resume. The null
// asset tells the caller, and the log gets one error for each failed path.
TEST_F(CatalogueTest, AsyncWrongKindAndBrokenFileCompleteWithNullAndAnError) {
    folder.Write("words.txt", "w");
    folder.WriteBytes("cut.png", PngHeaderOnly(4, 4));
    auto wrongKind = catalogue->LoadAsync<ImageData>("words");
    auto broken = catalogue->LoadAsync<ImageData>("cut");
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(wrongKind->isDone());
    ASSERT_TRUE(broken->isDone());
    EXPECT_FALSE(wrongKind->asset());
    EXPECT_FALSE(broken->asset());
    EXPECT_EQ(Errors({"'words'", "asked for image", "found text asset"}), 1);
    EXPECT_EQ(Errors({"'cut'", "cannot decode PNG"}), 1);
}

// The synchronous load answers at once, while the request is still open. The request must then
// finish with that same object, as the pointer comparison checks, and not with a second copy of
// the file.
TEST_F(CatalogueTest, SyncLoadDuringAnAsyncOneGivesOneAsset) {
    folder.Write("both.txt", "B");
    auto request = catalogue->LoadAsync<TextAsset>("both");
    auto now = catalogue->Load<TextAsset>("both");
    ASSERT_TRUE(now);
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), now);
}

// Waits on a load from a routine, as scene code does.
class Loader : public engine::Component {
public:
    // The path is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to the caller's temporary string would dangle once the routine is suspended. The
    // local request likewise stays held across the wait.
    engine::Routine LoadText(std::string path) {
        auto request = engine::ResourceCatalogue::Current()->LoadAsync<TextAsset>(path);
        co_await request;
        loadedFrame = engine::App::Current().time().frameCount;
        text = request->Get<TextAsset>();
    }
    // Stays -1 until the wait is over, so the test can tell a routine that resumed from one that
    // never did.
    long long loadedFrame = -1;
    std::shared_ptr<TextAsset> text;
};

TEST_F(CatalogueTest, RoutineWaitsForTheLoad) {
    folder.Write("r.txt", "routine");
    auto* object = engine::SceneObject::Create("loader");
    auto* loader = object->AddComponent<Loader>();
    loader->StartRoutine(loader->LoadText("r"));
    // Waiting for the worker before each Step makes the limit of three a count of frames, not a
    // race with the decoding thread. The loop ends as soon as the routine has stored its text.
    for (int i = 0; i < 3 && !loader->text; ++i) {
        catalogue->WaitForDecodes();
        app.Step();
    }
    ASSERT_TRUE(loader->text);
    EXPECT_EQ(loader->text->text(), "routine");
    EXPECT_GE(loader->loadedFrame, 1);
}

TEST_F(CatalogueTest, CompletionListenerMayAskForMore) {
    folder.Write("one.txt", "1");
    folder.Write("two.txt", "2");
    // Declared outside the listener, which fills it by reference from within the Step that
    // completes the first request.
    std::shared_ptr<ResourceRequest> second;
    auto first = catalogue->LoadAsync<TextAsset>("one");
    first->completed.Add(
        [&](engine::AsyncOperation&) { second = catalogue->LoadAsync<TextAsset>("two"); });
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(second);
    // A request made while others are being completed waits for a later frame, so a chain of
    // listeners cannot run to its end within one Step.
    EXPECT_FALSE(second->isDone());
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(second->isDone());
    EXPECT_EQ(second->Get<TextAsset>()->text(), "2");
}

}  // namespace
}  // namespace testres
