#pragma once
// Base of list screens that keep a list of item components and rebuild it to a wanted count
// from a template. Items are never reused across builds; the derived screen destroys them in
// its onDestroy callback (the kit itself never destroys an item).
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/templates.h"

namespace Tavokit {

namespace objeck_edit_detail {
// The info line of a finished build: where to and how many.
void LogBuilt(const engine::SceneObject& target, std::size_t count);
}  // namespace objeck_edit_detail

template <class T>
class ObjeckEditMode : public engine::Component {
public:
    using OnDestroy = std::function<void(T*)>;

    // `idx` is accepted for the callers' sake and not used.
    void AddObject(engine::Transform* parent, const engine::ObjectTemplate& tmpl, int /*idx*/) {
        engine::SceneObject* o = tmpl.Instantiate(nullptr);
        if (!o) return;
        o->SetParent(parent ? parent->sceneObject() : nullptr, true);
        o->transform()->SetLocalPosition({0, 0, 0});
        o->transform()->SetLocalScale({1, 1, 1});
        o->transform()->SetRotation(engine::Quat::Identity());
        if (!objs_) objs_.emplace();
        if (T* item = o->GetComponent<T>()) objs_->emplace_back(item);
    }

    void CutObject(const OnDestroy& onDestroy) {
        if (!objs_ || objs_->empty()) return;
        // An item destroyed by someone else is dropped without the callback.
        T* item = objs_->back().get();
        if (onDestroy && item) onDestroy(item);
        objs_->pop_back();
    }

    void CutAllObjects(const OnDestroy& onDestroy) {
        if (!objs_) {
            objs_.emplace();
            return;
        }
        while (!objs_->empty()) CutObject(onDestroy);
        objs_->clear();
    }

    void Build(engine::Transform* parent, const engine::ObjectTemplate& tmpl, int inputCount,
               const OnDestroy& onDestroy) {
        std::vector<T*> found;
        if (parent) parent->sceneObject()->GetComponentsInChildren<T>(found, true);
        objs_.emplace(found.begin(), found.end());
        CutAllObjects(onDestroy);
        if (inputCount <= 0) return;
        for (int i = 0; i < inputCount; ++i) AddObject(parent, tmpl, i);
        objeck_edit_detail::LogBuilt(*sceneObject(), objs_->size());
    }

protected:
    // The items this screen owns, in child order; empty until the first build.
    std::vector<engine::Ref<T>>& objs() {
        if (!objs_) objs_.emplace();
        return *objs_;
    }

private:
    std::optional<std::vector<engine::Ref<T>>> objs_;
};

}  // namespace Tavokit
