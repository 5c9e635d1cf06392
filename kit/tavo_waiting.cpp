/*
 * Puts one waiting indicator on screen from a packaged template and takes it down again, with
 * s_waiting as the record of the one showing.
 */
#include "kit/tavo_waiting.h"

#include "kit/resources_ex.h"
#include "platform/core/log.h"

namespace Tavokit {

TavoWaiting* TavoWaiting::Show() {
    Hide();
    auto tmpl = ResourcesEx::Load<engine::ObjectTemplate>("TavoWaiting");
    engine::SceneObject* o = tmpl ? tmpl->Instantiate(nullptr) : nullptr;
    TavoWaiting* waiting = o ? o->GetComponent<TavoWaiting>() : nullptr;
    if (!waiting) {
        engine::LogError("TavoWaiting: the template \"TavoWaiting\" is not packaged");
        // An instance without the component would otherwise stay in the scene with nothing here
        // pointing to it.
        if (o) engine::Destroy(o);
        return nullptr;
    }
    o->SetName("TavoWaiting");
    s_waiting = waiting;
    return waiting;
}

void TavoWaiting::Hide() {
    if (!s_waiting) return;
    engine::Destroy(s_waiting->sceneObject());
    s_waiting.Reset();
}

}  // namespace Tavokit
