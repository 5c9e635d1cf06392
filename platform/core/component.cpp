/*
 * Keeps a component's own state and hands the consequences on: enabling goes through
 * Lifecycle::Sync, routines go to the app's scheduler, and destruction takes the component out of
 * the app's step counts. Lifecycle lowers the same counts when a base step clears a wants flag.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/app.h"
#include "platform/core/lifecycle.h"

namespace engine {

Component::~Component() {
    if (isTransform_) return;
    if (App* app = App::TryCurrent()) {
        auto& d = app->stepDemand();
        // A flag still set subtracts 1, a cleared one 0: Lifecycle took the cleared ones off
        // already.
        d.update -= wantsUpdate_;
        d.lateUpdate -= wantsLateUpdate_;
        d.gui -= wantsGui_;
    }
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string kNone;
    return owner_ ? owner_->name() : kNone;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || isTransform_) return;
    enabled_ = enabled;
    Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !owner_ || !owner_->activeInHierarchy()) {
        LogWarning("Routine couldn't be started because the object '" + name() +
                   "' is inactive or destroyed");
        return {};
    }
    return App::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // A handle that is empty or belongs to another component is ignored.
    if (handle.state() && handle.state()->owner == this) App::Current().routines().Stop(handle.state());
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces and template arguments' namespaces: "engine::ui::Button" -> "Button".
    auto angle = full.find('<');
    // The last "::" is looked for before the "<" only, so one inside the arguments can't cut the
    // name short: "engine::Pool<engine::Item>" becomes "Pool<engine::Item>".
    std::string head = full.substr(0, angle);
    auto colon = head.rfind("::");
    if (colon != std::string::npos) full = full.substr(colon + 2);
    return full;
}

}  // namespace engine
