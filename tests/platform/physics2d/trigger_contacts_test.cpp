// The contact pass on its own: plain scene objects with trigger boxes, moved between frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/physics2d/trigger_collider_2d.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/physics2d/trigger_handler_2d.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes "self>other:Enter" lines; a destroyed partner shows as "-".
class Listener : public Component, public ITriggerHandler2D {
public:
    // Must be set before the first notice arrives, because Note writes through it without a check.
    // Box does this; tests that add a Listener by hand set it themselves.
    Journal* journal = nullptr;
    // Box turns this off unless asked, so a lasting overlap adds no lines and tests about entering
    // and leaving can compare whole frames.
    bool recordStay = true;
    std::function<void(TriggerCollider2D*)> onEnter;

    void OnTriggerEnter2D(TriggerCollider2D* other) override {
        Note("Enter", other);
        // Runs after the Enter line is written, so the line survives even if the callback destroys
        // the partner.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(TriggerCollider2D* other) override {
        if (recordStay) Note("Stay", other);
    }
    void OnTriggerExit2D(TriggerCollider2D* other) override { Note("Exit", other); }

private:
    void Note(const char* what, TriggerCollider2D* other) {
        journal->push_back(sceneObject()->name() + ">" +
                           (other ? other->sceneObject()->name() : std::string("-")) + ":" + what);
    }
};

struct Contacts : ::testing::Test {
    Journal journal;  // outlives the App
    App app;
    // Members initialise in declaration order, so the pass joins an App that already exists and is
    // in place before a test creates its first collider.
    TriggerContacts2D& contacts = app.Add(std::make_unique<TriggerContacts2D>());

    // A 10 by 10 box centred at (x, y) with a listener.
    SceneObject* Box(const std::string& name, float x, float y, bool stay = false) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetLocalPosition({x, y, 0});
        o->AddComponent<TriggerCollider2D>()->size = {10, 10};
        Listener* l = o->AddComponent<Listener>();
        l->journal = &journal;
        l->recordStay = stay;
        return o;
    }
    Journal Frame() {
        // Clearing first means the result holds only what this one step reported, not what
        // happened since the last call.
        journal.clear();
        app.Step();
        return journal;
    }
    static void MoveTo(SceneObject* o, float x, float y) {
        o->transform()->SetLocalPosition({x, y, 0});
    }
};

TEST_F(Contacts, EnterOnceStayEveryFrameExitOnce) {
    SceneObject* a = Box("a", 0, 0, true);
    SceneObject* b = Box("b", 50, 0, true);
    EXPECT_EQ(Frame(), Journal{});
    MoveTo(b, 5, 0);
    EXPECT_EQ(Frame(), (Journal{"a>b:Enter", "b>a:Enter"}));
    EXPECT_EQ(Frame(), (Journal{"a>b:Stay", "b>a:Stay"}));
    MoveTo(b, 6, 3);  // moving inside the other box is no new contact
    EXPECT_EQ(Frame(), (Journal{"a>b:Stay", "b>a:Stay"}));
    // a now spans -45 to -35 in x while b spans 1 to 11, so the pair ends. Each side hears one
    // Exit, and the next frame is silent.
    MoveTo(a, -40, 0);
    EXPECT_EQ(Frame(), (Journal{"a>b:Exit", "b>a:Exit"}));
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(contacts.contactCount(), 0u);
}

// Reach decides the scaled and turned cases. Scale 3.2 makes a half width of 16, so the box at 20
// starts at 4, inside the probe's 5. The 20 by 2 box turned by 90 degrees is only 2 wide and spans
// 12 to 14. Turned by 45 degrees, a 10 by 10 box reaches about 7.07 from its centre, so at 12 its
// corner comes to about 4.93.
TEST_F(Contacts, OverlapIsDecidedInWorldSpace) {
    struct Case {
        const char* what;
        Vec3 position, scale, rotation;
        bool overlaps;
    };
    // The probe is a 10 by 10 box at the origin, reaching to +-5.
    const Case cases[] = {
        {"clear to the right", {20, 0, 0}, {1, 1, 1}, {}, false},
        {"edges only touch", {10, 0, 0}, {1, 1, 1}, {}, false},
        {"a hair inside", {9.9f, 0, 0}, {1, 1, 1}, {}, true},
        {"scaled up to reach", {20, 0, 0}, {3.2f, 1, 1}, {}, true},
        {"scaled to nothing", {0, 0, 0}, {0, 0, 0}, {}, false},
        {"rotated out of reach", {13, 0, 0}, {2, 0.2f, 1}, {0, 0, 90}, false},
        {"rotated corner reaches", {12, 0, 0}, {1, 1, 1}, {0, 0, 45}, true},
        {"above, not beside", {0, 20, 0}, {1, 1, 1}, {}, false},
        {"mirrored about y still there", {8, 0, 0}, {1, 1, 1}, {0, 180, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* probe = Box("probe", 0, 0);
        SceneObject* o = Box("o", 0, 0);
        o->transform()->SetLocalPosition(c.position);
        o->transform()->SetLocalScale(c.scale);
        o->transform()->SetLocalEulerAngles(c.rotation);
        // Both boxes are new in this case, so an overlap shows up as Enter lines and an empty
        // journal means no contact.
        Journal j = Frame();
        EXPECT_EQ(!j.empty(), c.overlaps);
        Destroy(probe);
        Destroy(o);
        // Lets the destroyed boxes leave before the next case puts a new probe at the same spot;
        // the lines of this frame are dropped.
        Frame();
    }
}

TEST_F(Contacts, ChildBoxesFollowTheirParents) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    child->transform()->SetLocalPosition({100, 0, 0});
    child->AddComponent<TriggerCollider2D>()->size = {10, 10};
    child->AddComponent<Listener>()->journal = &journal;
    Box("b", 0, 0);
    EXPECT_EQ(Frame(), Journal{});
    // Only the parent moves: the child keeps its local x of 100 and lands at world 0, on top of b.
    parent->transform()->SetLocalPosition({-100, 0, 0});
    EXPECT_EQ(Frame(), (Journal{"child>b:Enter", "b>child:Enter"}));
}

TEST_F(Contacts, SeveralPairsAreKeptApart) {
    SceneObject* a = Box("a", 0, 0);
    Box("b", 8, 0);
    Box("c", 16, 0);  // meets b, not a
    Box("far", 500, 0);
    Journal enter = Frame();
    EXPECT_EQ(enter, (Journal{"a>b:Enter", "b>a:Enter", "b>c:Enter", "c>b:Enter"}));
    EXPECT_EQ(contacts.contactCount(), 2u);
    // a now spans 19 to 29, clear of b, which ends at 13, and over c, which ends at 21. The
    // journal lists the Exit lines before the Enter lines. The pair of b and c lasts and adds no
    // line because Box left Stay recording off.
    MoveTo(a, 24, 0);  // leaves b, meets c
    EXPECT_EQ(Frame(), (Journal{"a>b:Exit", "b>a:Exit", "a>c:Enter", "c>a:Enter"}));
    EXPECT_EQ(contacts.contactCount(), 2u);
}

TEST_F(Contacts, TwoBoxesOnOneObjectNeverMeet) {
    SceneObject* a = Box("a", 0, 0);
    // Lies wholly inside a's first box, so only the shared object keeps the two from forming a
    // pair.
    a->AddComponent<TriggerCollider2D>()->size = {4, 4};
    EXPECT_EQ(Frame(), Journal{});
    Box("b", 0, 0);
    // One pair for each of a's boxes: a's handlers hear both.
    EXPECT_EQ(Frame().size(), 4u);
}

TEST_F(Contacts, WhoLeavesHearsNothingThePartnerHearsExit) {
    struct Case {
        const char* what;
        void (*leave)(SceneObject*);
        const char* partnerHears;
    };
    const Case cases[] = {
        {"deactivated", [](SceneObject* o) { o->SetActive(false); }, "b>a:Exit"},
        {"collider disabled",
         [](SceneObject* o) { o->GetComponent<TriggerCollider2D>()->SetEnabled(false); },
         "b>a:Exit"},
        {"collider destroyed",
         [](SceneObject* o) { Destroy(o->GetComponent<TriggerCollider2D>()); }, "b>-:Exit"},
        {"object destroyed", [](SceneObject* o) { Destroy(o); }, "b>-:Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* a = Box("a", 0, 0);
        SceneObject* b = Box("b", 5, 0);
        Ref<SceneObject> aRef(a);  // a may be freed by the end of the case
        Frame();
        c.leave(a);
        // The single line also shows that a stays silent, even where only its collider is disabled
        // or destroyed and its Listener is left in place. The partner is named while its collider
        // still exists and is null once that is destroyed.
        EXPECT_EQ(Frame(), Journal{c.partnerHears});
        EXPECT_EQ(Frame(), Journal{});
        EXPECT_EQ(contacts.contactCount(), 0u);
        // Goes through the Ref because in the last case a has already been destroyed and the raw
        // pointer may dangle.
        Destroy(aRef);
        Destroy(b);
        Frame();
    }
}

TEST_F(Contacts, ADestroyedPartnerIsNeverHandedOnAfterItsMemoryIsGone) {
    SceneObject* a = Box("a", 0, 0);
    Box("b", 5, 0);
    Frame();
    Destroy(a);
    // The frame ends between the destroy and the next pass: a's memory is freed first.
    app.Step();
    // Drops whatever b heard during that step; the checks below cover only what is left
    // afterwards.
    journal.clear();
    EXPECT_EQ(contacts.colliderCount(), 1u);
    EXPECT_EQ(contacts.contactCount(), 0u);
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(Contacts, ReactivatedBoxesMeetAgain) {
    SceneObject* a = Box("a", 0, 0);
    Box("b", 5, 0);
    Frame();
    a->SetActive(false);
    Frame();
    a->SetActive(true);
    // The overlap counts as a new contact, since a pass ran while a was inactive and ended the old
    // one.
    EXPECT_EQ(Frame(), (Journal{"a>b:Enter", "b>a:Enter"}));
}

TEST_F(Contacts, AHandlerThatDestroysItsPartnerStopsThePartnersNotices) {
    SceneObject* a = Box("a", 0, 0);
    SceneObject* b = Box("b", 50, 0);
    // a hears its enter first (its pair side comes first) and destroys b before b hears.
    a->GetComponent<Listener>()->onEnter = [](TriggerCollider2D* other) {
        // Destroys b in the middle of the pass, between the two notices of one pair.
        Destroy(other->sceneObject());
    };
    MoveTo(b, 5, 0);
    EXPECT_EQ(Frame(), Journal{"a>b:Enter"});
    // The pair outlives the frame in which b was destroyed, so a still gets its Exit on the next
    // pass, with a null partner.
    EXPECT_EQ(Frame(), Journal{"a>-:Exit"});
}

TEST_F(Contacts, HandlersOnlyOnTheColliderObjectHear) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->AddComponent<Listener>()->journal = &journal;
    SceneObject* child = SceneObject::Create("child", parent);
    child->AddComponent<TriggerCollider2D>()->size = {10, 10};
    Box("b", 0, 0);
    // The parent has a Listener but no collider, and the child a collider but no Listener. b hears
    // the child, and the notice does not climb to the parent.
    EXPECT_EQ(Frame(), Journal{"b>child:Enter"});
}

TEST_F(Contacts, InactiveHandlersStayQuiet) {
    SceneObject* a = Box("a", 0, 0);
    // Only the Listener is disabled; the collider stays in play, so b still hears a.
    a->GetComponent<Listener>()->SetEnabled(false);
    Box("b", 5, 0);
    EXPECT_EQ(Frame(), Journal{"b>a:Enter"});
}

TEST_F(Contacts, WithoutTheServiceCollidersAreInert) {
    App other;  // no contact pass: nothing registers, nothing is called
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<TriggerCollider2D>();
    // An id of 0 marks a collider that is not registered. The fixture's own App and its pass still
    // exist here, and a must not end up with them.
    EXPECT_EQ(a->GetComponent<TriggerCollider2D>()->contactId(), 0u);
    other.Step();
}

}  // namespace
