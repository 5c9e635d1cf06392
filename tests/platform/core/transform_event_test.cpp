/*
 * Checks the arithmetic and ordering rules of the engine's core: transforms under a parent,
 * sibling order, event listeners, logging and the frame clock. The transform tests set local
 * values and read world values back, or the reverse after a change of parent, and compare them
 * with a small tolerance. The event and log tests change listeners or switches between calls and
 * count what still gets through. The clock test uses a fixed time step, so its results depend on
 * the number of steps and not on real time.
 */
#include <gtest/gtest.h>

#include "platform/core/app.h"

using namespace engine;

namespace {

// Compares component by component with a tolerance of 0.0001, since rotations go through
// floating-point arithmetic and seldom land on exact values.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldFollowsParent) {
    App app;
    auto* p = SceneObject::Create("p");
    auto* c = SceneObject::Create("c", p);
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 1});
    c->transform()->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1,0,0) doubled is (2,0,0), turned 90
    // degrees about z is (0,2,0), and moved by the parent's (10,0,0) is (10,2,0).
    ExpectNear(c->transform()->position(), {10, 2, 0});
    ExpectNear(c->transform()->eulerAngles(), {0, 0, 90});
    ExpectNear(c->transform()->lossyScale(), {2, 2, 1});
}

TEST(Transform, EulerAnglesReportedIn0To360) {
    struct Case {
        Vec3 set;
        Vec3 reported;
    };
    // Angles come back wrapped into one turn: -90 + 360 = 270 and 450 - 360 = 90. The rows with a
    // y of 180 check that a half turn is reported as it was set and not as another set of angles
    // for the same rotation.
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}},   {{0, 0, 450}, {0, 0, 90}}, {{0, 180, 0}, {0, 180, 0}},
        {{0, 180, 30}, {0, 180, 30}}, {{0, 0, 0}, {0, 0, 0}},
    };
    App app;
    auto* o = SceneObject::Create("o");
    for (const Case& c : cases) {
        o->transform()->SetLocalEulerAngles(c.set);
        ExpectNear(o->transform()->localEulerAngles(), c.reported);
    }
}

TEST(Transform, HalfTurnAboutVerticalAxisMirrors) {
    App app;
    auto* o = SceneObject::Create("o");
    o->transform()->SetLocalEulerAngles({0, 180, 0});
    // Half a turn about y negates x and z and leaves y alone; z is 0 here, so only x changes sign.
    ExpectNear(o->transform()->TransformPoint({1, 1, 0}), {-1, 1, 0});
}

TEST(Transform, ReparentKeepsWorldPlacementOrNot) {
    App app;
    auto* a = SceneObject::Create("a");
    a->transform()->SetLocalPosition({5, 5, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    auto* o = SceneObject::Create("o");
    o->transform()->SetLocalPosition({7, 1, 0});

    o->SetParent(a, true);
    ExpectNear(o->transform()->position(), {7, 1, 0});
    // With the world placement kept, the local values are worked out against the new parent:
    // (7-5)/2 = 1 and (1-5)/2 = -2.
    ExpectNear(o->transform()->localPosition(), {1, -2, 0});
    // The object had world scale 1 and the parent has 2, so the local scale must be 0.5 to look
    // the same.
    ExpectNear(o->transform()->localScale(), {0.5f, 0.5f, 1});

    auto* b = SceneObject::Create("b");
    b->transform()->SetLocalPosition({100, 0, 0});
    // With false, the local values stay as they are and the world position moves instead: 100+1 =
    // 101 and 0-2 = -2.
    o->SetParent(b, false);
    ExpectNear(o->transform()->localPosition(), {1, -2, 0});
    ExpectNear(o->transform()->position(), {101, -2, 0});
}

TEST(Transform, SiblingOrder) {
    App app;
    auto* p = SceneObject::Create("p");
    auto* x = SceneObject::Create("x", p);
    auto* y = SceneObject::Create("y", p);
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), y);
    // With two children the last index is 1, and "y" has moved up to 0.
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    x->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), x);
}

TEST(Event, ListenerMayRemoveItselfWhileCalled) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared before Add because the listener captures it by reference and reads it only when
    // called, by which time it holds the real token.
    ListenerToken first = 0;
    first = e.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.Remove(first);
    });
    ListenerToken second = e.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
    e.Invoke(1);
    e.Invoke(2);
    // The first call reaches both listeners even though the first removes itself on the way; the
    // second call reaches only the one that is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2"}));
    e.Remove(second);
    // The first listener is already gone, so removing the second leaves none.
    EXPECT_TRUE(e.Empty());
    // A listener removing a later one stops that one in the same call.
    ListenerToken later = 0;
    // The token is still 0 at this point and is filled in on the next line; the listener sees the
    // new value because it holds a reference.
    e.Add([&](int) { e.Remove(later); });
    later = e.Add([&](int) { calls.push_back("later"); });
    e.Invoke(3);
    // Still the three entries from before: the later listener was removed ahead of its turn, so
    // "later" is not recorded.
    EXPECT_EQ(calls.size(), 3u);
    e.RemoveAll();
    e.Invoke(4);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Log, SwitchSilencesOutputButNotCapture) {
    App app;
    struct Counting : LogSink {
        int n = 0;
        void Write(LogLevel, std::string_view) override { ++n; }
    };
    auto out = std::make_shared<Counting>();
    auto capture = std::make_shared<CaptureSink>();
    app.log().AddSink(out);
    // The flag keeps this sink receiving while the log is switched off; the one above is added
    // without it and goes quiet.
    app.log().AddSink(capture, true);
    app.log().SetEnabled(false);
    LogWarning("quiet");
    EXPECT_EQ(out->n, 0);
    EXPECT_TRUE(capture->Contains("quiet"));
    // Pinning overrides the SetEnabled(false) above, so the next message reaches the ordinary sink
    // as well.
    app.log().PinOn(true);  // --log
    LogError("loud");
    EXPECT_EQ(out->n, 1);
    EXPECT_EQ(capture->lines().back().level, LogLevel::Error);
}

TEST(Log, TerminalSeesControlCharactersEscapedButLinesAndTabsKept) {
    struct Case {
        std::string_view text, shown;
    };
    // The NUL row gives its length, 3 + 1 + 4 = 8, because a view built from a plain literal would
    // end at the NUL. Newline and tab stay as they are, while a carriage return is escaped.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"two\nlines\tand a tab", "two\nlines\tand a tab"},
        {"\x1b[2Jcleared?", "\\x1B[2Jcleared?"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
        {"bell\a del\x7f cr\r", "bell\\x07 del\\x7F cr\\x0D"},
        {"caf\xc3\xa9 \xff", "caf\xc3\xa9 \xff"},  // bytes above 0x7f pass as they are
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.shown) << c.text;
}

TEST(Time, FixedClockAndRenderInterval) {
    // A fixed clock that moves 0.1 seconds on each step, whatever the real time taken.
    App app(AppOptions{true, 0.1});
    int rendered = 0;
    struct Renderer : Service {
        // Points at a counter outside the service, because the app owns the service and the test
        // keeps no reference to it.
        int* n;
        explicit Renderer(int* n_) : n(n_) {}
        void OnRender() override { ++*n; }
    };
    app.Add(std::make_unique<Renderer>(&rendered));
    app.settings().renderFrameInterval = 3;
    for (int i = 0; i < 9; ++i) app.Step();
    // One render in every three steps, so nine steps give three; the frame count and the clock
    // still move on all nine.
    EXPECT_EQ(rendered, 3);
    EXPECT_EQ(Time::frameCount(), 9);
    // Nine steps of 0.1 make 0.9, compared with a tolerance because 0.1 has no exact binary form.
    EXPECT_NEAR(Time::time(), 0.9f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);
}

}  // namespace
