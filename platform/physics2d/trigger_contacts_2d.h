#pragma once
// The contact pass: once a frame, after the updates, routines and tweens have moved things,
// it finds which active triggers overlap and tells the handlers on both objects what began
// (enter), went on (stay) and ended (exit) since the last pass.
//
// Cost: one sort of the active triggers along x and a sweep over them (n log n plus the pairs
// whose x ranges meet), then a merge of two sorted pair lists; nothing per frame without
// triggers. A town has about a hundred, so the pass is a few microseconds (bench_physics2d).
//
// Rules: two triggers on one scene object never pair. A trigger that is deactivated, disabled
// or destroyed ends its contacts at the next pass: the partner, if still active, hears exit
// (with null for a destroyed partner); the one that left hears nothing. Handlers may move,
// deactivate or destroy anything; what they change counts from the next pass, and nobody who
// was destroyed during the dispatch is called.
#include <cstdint>
#include <vector>

#include "platform/core/service.h"
#include "platform/core/object.h"

namespace engine {

class TriggerCollider2D;

class TriggerContacts2D : public Service {
public:
    static TriggerContacts2D* Current();

    // Returns the collider's contact id (never 0).
    std::uint64_t Register(TriggerCollider2D* collider);

    void OnAfterMotion() override { Step(); }
    // One pass; the frame calls it.
    void Step();

    size_t contactCount() const { return contacts_.size(); }
    size_t colliderCount() const { return colliders_.size(); }

private:
    struct Contact {
        std::uint64_t a = 0, b = 0;  // contact ids, a < b
        Ref<TriggerCollider2D> colliderA, colliderB;
    };
    // In the order they are handed out: ends first, then what goes on, then beginnings.
    enum class Kind { Enter = 0, Stay = 1, Exit = 2 };
    struct Notice {
        Kind kind;
        std::uint64_t selfId;
        Ref<TriggerCollider2D> self, other;
    };

    void FindOverlaps(std::vector<Contact>& out);
    void Notify(Kind kind, const Contact& c);
    void Dispatch();

    std::vector<Ref<TriggerCollider2D>> colliders_;
    std::vector<Contact> contacts_;  // sorted by (a, b)
    std::vector<Notice> notices_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
