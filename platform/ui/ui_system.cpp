/*
 * Keeps the lists of live canvases, raycasters and event systems, and a queue of layouts to
 * rebuild. Components register themselves and mark layouts dirty at any time; Update then fits
 * canvases to the screen before it rebuilds, since layouts depend on canvas size.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"

namespace ui {

UiSystem& UiSystem::Current() {
    engine::App& app = engine::App::Current();
    if (auto* s = app.Get<UiSystem>()) return *s;
    return Install(app);
}

UiSystem& UiSystem::Install(engine::App& app) {
    if (auto* s = app.Get<UiSystem>()) return *s;
    return app.Add<UiSystem>(std::make_unique<UiSystem>());
}

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    // Registering twice keeps one entry, so a single Unregister is enough.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
// Counts the object and its ancestors: a root is 1, its child 2.
int DepthOf(const engine::SceneObject* o) {
    int d = 0;
    for (; o; o = o->parent()) ++d;
    return d;
}
}  // namespace

void UiSystem::Register(Canvas* canvas) {
    AddOnce(canvases_, canvas);
}
void UiSystem::Unregister(Canvas* canvas) {
    RemoveFrom(canvases_, canvas);
}
void UiSystem::Register(GraphicRaycaster* r) {
    AddOnce(raycasters_, r);
}
void UiSystem::Unregister(GraphicRaycaster* r) {
    RemoveFrom(raycasters_, r);
}
void UiSystem::Register(EventSystem* e) {
    AddOnce(eventSystems_, e);
}
void UiSystem::Unregister(EventSystem* e) {
    RemoveFrom(eventSystems_, e);
}

void UiSystem::MarkLayoutDirty(LayoutController* controller) {
    auto* c = dynamic_cast<engine::Component*>(controller);
    if (!c || c->IsDestroyed()) return;
    for (auto& d : dirty_) {
        // An entry whose owner is gone does not count, as a new controller may have the same
        // address.
        if (d.controller == controller && d.owner) return;
    }
    dirty_.push_back({engine::Ref<engine::Object>(c), controller, DepthOf(c->sceneObject())});
}

void UiSystem::Update() {
    // A call made from inside FollowScreen or a rebuild returns at once, leaving its work to the
    // running update.
    if (updating_) return;
    updating_ = true;
    for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->FollowScreen();
    RebuildLayouts();
    updating_ = false;
}

void UiSystem::RebuildLayouts() {
    // A rebuild can dirty others (a size fitter resizes its group's rect); settle in a few
    // passes rather than loop forever on a layout that never agrees with itself.
    for (int pass = 0; pass < 8 && !dirty_.empty(); ++pass) {
        // Swapping empties the queue first, so layouts marked during this pass wait for the next
        // one and the loop's vector stays unchanged.
        rebuilding_.swap(dirty_);
        dirty_.clear();
        // Parents first: a child's layout reads the rect its parent's layout gave it.
        std::stable_sort(rebuilding_.begin(), rebuilding_.end(),
                         [](const Dirty& a, const Dirty& b) { return a.depth < b.depth; });
        for (auto& d : rebuilding_) {
            // The owner was stored from a Component pointer, so the cast back holds. Destroyed or
            // disabled controllers are dropped without a rebuild.
            auto* c = static_cast<engine::Component*>(d.owner.get());
            if (c && c->isActiveAndEnabled()) d.controller->RebuildLayout();
        }
        rebuilding_.clear();
    }
    // Whatever is still queued after eight passes is dropped until it is marked again.
    dirty_.clear();
}

}  // namespace ui
