#include "platform/ui/event_system.h"

#include <algorithm>
#include <functional>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_system.h"

namespace ui {

EventSystem* EventSystem::current() {
    auto* app = engine::App::TryCurrent();
    if (!app) return nullptr;
    auto* s = app->Get<UiSystem>();
    return s ? s->eventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    UiSystem::Current().Register(this);
}
void EventSystem::OnDisable() {
    UiSystem::Current().Unregister(this);
}

void EventSystem::Update() {
    Process();
}

void EventSystem::Process() {
    if (current() != this) return;  // one event system drives the UI
    if (auto* module = GetComponent<StandaloneInputModule>()) {
        if (module->isActiveAndEnabled()) module->Process(*this);
    }
}

void EventSystem::SetSelectedObject(engine::SceneObject* o) {
    if (selecting_ || selected_.get() == o) return;
    selecting_ = true;  // a deselect handler may select something else; let this call finish
    if (auto* old = selected_.get()) {
        Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    selected_ = engine::Ref<engine::SceneObject>(o);
    if (o) Execute<ISelectHandler>(o, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

namespace {
// Front first: overlays over camera canvases, later cameras over earlier ones, then the
// canvas sorting order, then draw order within a canvas.
bool InFront(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.module != b.module) return std::less<const void*>{}(b.module, a.module);
    return a.depth > b.depth;
}
}  // namespace

void EventSystem::RaycastAll(const PointerEventData& pointer,
                             std::vector<RaycastResult>& out) const {
    out.clear();
    UiSystem& ui = UiSystem::Current();
    ui.Update();  // layouts current before anything is hit
    for (GraphicRaycaster* r : ui.raycasters()) {
        if (r->isActiveAndEnabled()) r->Raycast(pointer.position, out);
    }
    std::sort(out.begin(), out.end(), InFront);
}

std::vector<RaycastResult> EventSystem::RaycastAll(engine::Vec2 screenPoint) const {
    PointerEventData p;
    p.position = screenPoint;
    std::vector<RaycastResult> out;
    RaycastAll(p, out);
    return out;
}

}  // namespace ui
