#pragma once
// The contact notifications a component can take: implement the interface on the scene object
// that carries a TriggerCollider2D. `other` is the collider on the far side; it is null in an
// exit whose partner was destroyed (its memory may already be gone).
namespace engine {

class TriggerCollider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(TriggerCollider2D* /*other*/) {}
    // Every frame after the enter while the two still overlap.
    virtual void OnTriggerStay2D(TriggerCollider2D* /*other*/) {}
    virtual void OnTriggerExit2D(TriggerCollider2D* /*other*/) {}
};

}  // namespace engine
