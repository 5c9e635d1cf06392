// Placed objects' trigger areas through the engine's contact pass: sized by their pictures,
// relayed to whoever registered, and silent for the town's own code, which registers nothing.
#include <gtest/gtest.h>

#include <vector>

#include "world_object_fixture.h"

namespace worldtest {
namespace {

using TriggerRelay = WorldObjects;

// Records what three relay callbacks report, as text lines in the order they arrive. The callbacks
// capture this recorder's address, so it must stay in place while frames run.
struct Heard {
    std::vector<std::string> lines;
    void Listen(WorldObject* o) {
        // The name is copied into each callback, so writing a line needs nothing more from the
        // listening object.
        const std::string self = o->sceneObject()->name();
        // The other collider sits on a trigger child, so its parent carries the placed object's
        // name. An exit can arrive with null, which is written as "-".
        auto name = [](engine::TriggerCollider2D* other) {
            return other ? other->sceneObject()->parent()->name() : std::string("-");
        };
        o->m_event_trigger->eventTriggerEnter = [this, self, name](engine::TriggerCollider2D* c) {
            lines.push_back(self + " enter " + name(c));
        };
        o->m_event_trigger->eventTriggerStay = [this, self, name](engine::TriggerCollider2D* c) {
            lines.push_back(self + " stay " + name(c));
        };
        o->m_event_trigger->eventTriggerExit = [this, self, name](engine::TriggerCollider2D* c) {
            lines.push_back(self + " exit " + name(c));
        };
    }
    // Taking also empties the record, so each expectation sees only the lines since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

TEST_F(TriggerRelay, PicturesSizeTheAreasThatMeet) {
    WorldObject* bus = MakeObject("0000", {0, 0});
    WorldObject* bench = MakeObject("0001", {70, 0});
    Heard heard;
    heard.Listen(bus);
    heard.Listen(bench);
    bus->InitObject(Picture("bus", 100, 40));     // reaches to x 50
    bench->InitObject(Picture("bench", 10, 10));  // from x 65
    Frames();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{});
    // Nothing moves here. The second picture rescales the same trigger area, and the overlap from
    // x 40 to 50 is enough for an enter.
    bench->InitObject(Picture("bench", 60, 10));  // now from x 40
    Frames();
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"0000 enter 0001", "0001 enter 0000"}));
    Frames();
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"0000 stay 0001", "0001 stay 0000"}));
    // Still 60 wide, the bench now starts at x 270, well clear of the bus's edge at 50.
    bench->SetCenterPosition({300, 0});
    Frames();
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"0000 exit 0001", "0001 exit 0000"}));
}

TEST_F(TriggerRelay, ARecycledObjectEndsItsContactsWithoutACallToIt) {
    WorldObject* bus = MakeObject("0000");
    WorldObject* bench = MakeObject("0001", {10, 0});
    Heard heard;
    heard.Listen(bus);
    heard.Listen(bench);
    bus->InitObject(Picture("bus", 50, 50));
    bench->InitObject(Picture("bench", 50, 50));
    Frames();
    // Drops the enter lines, leaving only what the destruction causes.
    heard.Take();
    engine::Destroy(bench->sceneObject());
    Frames();
    // Only the survivor is told, and it gets null because the other collider is gone.
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"0000 exit -"});
}

TEST_F(TriggerRelay, WithoutCallbacksContactsChangeNothing) {
    WorldObject* bus = MakeObject("0000");
    WorldObject* bench = MakeObject("0001");
    bus->InitObject(Picture("bus", 50, 50));
    bench->InitObject(Picture("bench", 50, 50));
    // Both objects stand at the default position, so their areas coincide. Three frames take the
    // contact past its enter and into its stays.
    Frames(3);
    EXPECT_FALSE(bus->IsCollision());
    EXPECT_FALSE(bench->IsCollision());
    EXPECT_EQ(AnimScale(bus), engine::Vec3(1, 1, 1));
    EXPECT_EQ(vibrator->pulses().size(), 0u);
}

}  // namespace
}  // namespace worldtest
