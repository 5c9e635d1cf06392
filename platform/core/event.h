#pragma once
// Combinable listeners. Invoke works on a snapshot, so a listener may add or remove
// listeners (itself included) while being called.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerToken = int;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { RemoveAll(); }

    ListenerToken Add(Listener fn) {
        auto slot = std::make_shared<Slot>(Slot{++lastToken_, std::move(fn), false});
        slots_.push_back(slot);
        return slot->token;
    }

    void Remove(ListenerToken token) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                slots_.erase(it);
                return;
            }
        }
    }

    void RemoveAll() {
        for (auto& s : slots_) s->removed = true;
        slots_.clear();
    }

    bool Empty() const { return slots_.empty(); }
    size_t Count() const { return slots_.size(); }

    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        auto snapshot = slots_;  // listeners may change the list, or destroy this event
        for (auto& s : snapshot) {
            if (!s->removed) s->fn(args...);
        }
    }

private:
    struct Slot {
        ListenerToken token;
        Listener fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerToken lastToken_ = 0;
};

}  // namespace engine
