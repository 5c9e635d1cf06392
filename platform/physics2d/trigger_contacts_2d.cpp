#include "platform/physics2d/trigger_contacts_2d.h"

#include <algorithm>
#include <exception>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/physics2d/trigger_collider_2d.h"
#include "platform/physics2d/trigger_handler_2d.h"

namespace engine {

namespace {
struct Entry {
    Bounds2D bounds;
    TriggerCollider2D* collider;
};
}  // namespace

TriggerContacts2D* TriggerContacts2D::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<TriggerContacts2D>() : nullptr;
}

std::uint64_t TriggerContacts2D::Register(TriggerCollider2D* collider) {
    colliders_.emplace_back(collider);
    return nextId_++;
}

void TriggerContacts2D::Step() {
    if (colliders_.empty() && contacts_.empty()) return;
    std::vector<Contact> now;
    FindOverlaps(now);

    // Both lists are sorted by pair: one merge tells new, lasting and ended pairs apart.
    auto before = [](const Contact& x, const Contact& y) {
        return x.a < y.a || (x.a == y.a && x.b < y.b);
    };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && before(contacts_[i], now[j]))) {
            Notify(Kind::Exit, contacts_[i++]);
        } else if (i == contacts_.size() || before(now[j], contacts_[i])) {
            Notify(Kind::Enter, now[j++]);
        } else {
            Notify(Kind::Stay, now[j]);
            ++i;
            ++j;
        }
    }
    contacts_ = std::move(now);
    Dispatch();
}

void TriggerContacts2D::FindOverlaps(std::vector<Contact>& out) {
    std::erase_if(colliders_, [](const Ref<TriggerCollider2D>& c) { return !c; });
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (const auto& ref : colliders_) {
        TriggerCollider2D* c = ref.get();
        if (!c->isActiveAndEnabled()) continue;
        Bounds2D b = c->worldBounds();
        if (!b.empty()) entries.push_back({b, c});
    }
    // Sort and sweep along x: only boxes whose x ranges meet are compared.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& x, const Entry& y) { return x.bounds.min.x < y.bounds.min.x; });
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t k = i + 1; k < entries.size(); ++k) {
            if (!(entries[k].bounds.min.x < entries[i].bounds.max.x)) break;
            if (!entries[i].bounds.Overlaps(entries[k].bounds)) continue;
            TriggerCollider2D* p = entries[i].collider;
            TriggerCollider2D* q = entries[k].collider;
            if (p->sceneObject() == q->sceneObject()) continue;
            if (q->contactId() < p->contactId()) std::swap(p, q);
            out.push_back({p->contactId(), q->contactId(), p, q});
        }
    }
    std::sort(out.begin(), out.end(), [](const Contact& x, const Contact& y) {
        return x.a < y.a || (x.a == y.a && x.b < y.b);
    });
}

void TriggerContacts2D::Notify(Kind kind, const Contact& c) {
    notices_.push_back({kind, c.a, c.colliderA, c.colliderB});
    notices_.push_back({kind, c.b, c.colliderB, c.colliderA});
}

void TriggerContacts2D::Dispatch() {
    // Handlers may cause the next pass's notices only; these are taken out first.
    std::vector<Notice> notices = std::move(notices_);
    notices_.clear();
    // Ends before beginnings, so a handler that counts what it touches never counts too many;
    // within a kind, one collider's notices together, so its handlers are looked up once.
    std::stable_sort(notices.begin(), notices.end(), [](const Notice& x, const Notice& y) {
        if (x.kind != y.kind) return x.kind > y.kind;
        return x.selfId < y.selfId;
    });
    struct Handler {
        Ref<Component> component;
        ITriggerHandler2D* handler;
    };
    std::vector<Handler> handlers;
    const TriggerCollider2D* handlersOf = nullptr;
    for (const Notice& n : notices) {
        TriggerCollider2D* self = n.self.get();
        if (!self || !self->isActiveAndEnabled()) continue;
        if (self != handlersOf) {
            handlersOf = self;
            handlers.clear();
            for (const auto& c : self->sceneObject()->components()) {
                if (auto* h = dynamic_cast<ITriggerHandler2D*>(c.get()))
                    handlers.push_back({c.get(), h});
            }
        }
        for (const Handler& h : handlers) {
            // Whatever an earlier handler did is honoured: the gone and the inactive hear
            // nothing more.
            Component* c = h.component.get();
            if (!c || !c->isActiveAndEnabled() || !n.self || !n.self->isActiveAndEnabled())
                continue;
            TriggerCollider2D* other = n.other.get();
            // A handler that throws must not take the frame, or the other handlers, with it.
            try {
                switch (n.kind) {
                    case Kind::Enter:
                        h.handler->OnTriggerEnter2D(other);
                        break;
                    case Kind::Stay:
                        h.handler->OnTriggerStay2D(other);
                        break;
                    case Kind::Exit:
                        h.handler->OnTriggerExit2D(other);
                        break;
                }
            } catch (const std::exception& e) {
                LogError("[engine] " + c->TypeName() + " trigger handler threw: " + e.what());
            }
        }
    }
}

}  // namespace engine
