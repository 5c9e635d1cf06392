// Changes asked for while a change still runs, at every frame of that change, with the loading
// bar and the fade on as the game has them: whatever the timing, the flow ends with the last
// asked-for scene alone, added once and kept, and nothing else left loaded.
#include "tests/kit_flow/scene_flow_fixture.h"

namespace {

using namespace flow_test;

// More frames than a whole change with the bar and the fade takes; checked below.
constexpr int kOffsets = 150;

struct Request {
    int after;  // frames after the second request
    const TestScenes* scene;
};

struct Interleaving {
    const char* name;
    const TestScenes* from;    // on screen before the first request
    const TestScenes* first;   // asked for at frame 0
    const TestScenes* second;  // asked for at the table's offset
    std::vector<Request> later;
    const TestScenes* last() const { return later.empty() ? second : later.back().scene; }
    friend void PrintTo(const Interleaving& c, std::ostream* os) { *os << c.name; }
};

const Interleaving kInterleavings[] = {
    // The player's back key during a change: the scene it came from again.
    {"BackAgain", &kA, &kB, &kA, {}},
    {"OnToAThird", &kA, &kB, &kC, {}},
    // There, elsewhere and back, the third close behind the second and well after it.
    {"ThereAndBackAtOnce", &kC, &kA, &kB, {{1, &kA}}},
    {"ThereAndBackLater", &kC, &kA, &kB, {{20, &kA}}},
};

// The controller as the game configures it, with what a finished change leaves.
struct Rig : FlowRig {
    Rig() { MakeController(true, true); }

    // Nothing of a change is left running: no change, no pending load, no bar, no fade.
    bool Idle() const {
        return !flow->IsChangeScene && flow->RequestAddList.empty() &&
               !testsupport::FindNamed(app, "TavoProgressBar", true) &&
               !testsupport::FindNamed(app, "CameraFade", true);
    }
    bool FullyOn(const SceneListBase& s) {
        return Idle() && flow->SucceedList == std::vector<std::string>{s.Value()} &&
               LoadedContent() == std::vector<std::string>{s.Value()};
    }
    // Steps until the flow is fully on `s`; answers the frames it took, or -1 past `limit`.
    int StepUntilFullyOn(const SceneListBase& s, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (FullyOn(s)) return i;
            app.Step();
        }
        return FullyOn(s) ? limit : -1;
    }

    // Plays the interleaving with its second request `offset` frames after the first and
    // answers what is wrong with the end, or nothing.
    std::string Fault(const Interleaving& c, int offset) {
        flow->gotoScene(c.from);
        if (StepUntilFullyOn(*c.from, 600) < 0) return "never settled on the first scene";
        Scene* const boot = app.scenes().GetActiveScene();
        flow->notes.clear();

        flow->gotoScene(c.first);
        Frames(offset);
        flow->gotoScene(c.second);
        int stepped = 0;
        for (const Request& r : c.later) {
            Frames(r.after - stepped);
            stepped = r.after;
            flow->gotoScene(r.scene);
        }

        const SceneListBase& last = *c.last();
        const bool settled = StepUntilFullyOn(last, 1200) >= 0;
        Frames(30);  // and it stays so
        std::string fault;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) fault += (fault.empty() ? "" : "; ") + what;
        };
        check(settled && FullyOn(last),
              "loaded " + ::testing::PrintToString(LoadedContent()) + ", added " +
                  ::testing::PrintToString(flow->SucceedList) + (Idle() ? "" : ", not idle"));
        check(flow->CurScene() == &last, "current is " + flow->CurScene()->Value());
        for (const TestScenes* s : {&kA, &kB, &kC}) {
            const int objects = testsupport::CountNamed(app, s->Value() + "_root");
            check(objects == (s == &last ? 1 : 0),
                  std::to_string(objects) + " objects of " + s->Value());
        }
        // The persistent scene stays the active one: overlays made later outlive a change.
        check(app.scenes().GetActiveScene() == boot, "the active scene moved");
        check(
            !flow->notes.empty() && flow->notes.back().rfind("added " + last.Value() + "@", 0) == 0,
            "the last hook was not the last scene's add");
        return fault;
    }
};

TEST(ChangeDuringChange, TheOffsetsSpanAWholeChange) {
    Rig rig;
    rig.flow->gotoScene(&kA);
    ASSERT_GE(rig.StepUntilFullyOn(kA, 600), 0);
    rig.flow->gotoScene(&kB);
    const int frames = rig.StepUntilFullyOn(kB, 600);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, kOffsets) << "the offsets must reach past the end of the first change";
    EXPECT_GT(frames, 60) << "a change with the bar and the fade lasts over a second";
}

class ChangeAtEveryFrame : public ::testing::TestWithParam<Interleaving> {};

TEST_P(ChangeAtEveryFrame, EndsWithTheLastAskedForSceneAlone) {
    std::string faults;
    for (int offset = 0; offset < kOffsets; ++offset) {
        Rig rig;
        const std::string fault = rig.Fault(GetParam(), offset);
        if (!fault.empty()) faults += "\n  at frame " + std::to_string(offset) + ": " + fault;
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Interleavings, ChangeAtEveryFrame, ::testing::ValuesIn(kInterleavings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
