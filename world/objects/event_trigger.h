#pragma once
// Relays the trigger contacts of its object's trigger area to whoever registered a callback.
// The town's own code registers none: picking, dragging and recycling never wait on contacts.
#include <functional>

#include "platform/core/component.h"
#include "platform/physics2d/trigger_handler_2d.h"

class EventTrigger : public engine::Component, public engine::ITriggerHandler2D {
public:
    using Callback = std::function<void(engine::TriggerCollider2D* other)>;

    Callback eventTriggerEnter;
    Callback eventTriggerExit;
    Callback eventTriggerStay;

    void OnTriggerEnter2D(engine::TriggerCollider2D* other) override {
        if (eventTriggerEnter) eventTriggerEnter(other);
    }
    void OnTriggerExit2D(engine::TriggerCollider2D* other) override {
        if (eventTriggerExit) eventTriggerExit(other);
    }
    void OnTriggerStay2D(engine::TriggerCollider2D* other) override {
        if (eventTriggerStay) eventTriggerStay(other);
    }
};
