/*
 * Holds an on/off state and keeps the toggles of a group exclusive. A toggle is registered with
 * its group while enabled, and Set carries clicks and code changes alike. When one turns on, the
 * group switches off the other registered toggles directly, without going through their Set.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace ui {

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (auto* old = group_.get()) old->Unregister(this);
    group_ = engine::Ref<ToggleGroup>(g);
    // A toggle that is not active yet is registered later, by OnEnable.
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        // Joining while already on turns the group's other toggles off, with their events.
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.get()) g->Register(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->Unregister(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!value && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool anotherOn = false;
        // This toggle is still on here, so it is in the list and must be left out.
        for (auto* t : g->ActiveToggles()) anotherOn |= t != this;
        if (!anotherOn) return;
    }
    isOn_ = value;
    ShowGraphic();
    // The others go off first, so their false events arrive before this toggle's true, and their
    // handlers already see this one on.
    if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_) {
        // SetGroup and OnEnable can both register the same toggle; the second call does nothing.
        if (r.get() == t) return;
    }
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops references that have become empty.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const engine::Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_) {
        if (r && r->isOn()) out.push_back(r.get());
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    auto toggles = toggles_;  // handlers may change membership
    for (auto& r : toggles) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace ui
