#pragma once
// An on/off control. A click flips it; onValueChanged fires only when the value changes. In a
// group, at most one toggle is on (and, unless the group allows it, one always is).
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Configured fields.
    engine::Ref<Graphic> graphic;  // the check mark, shown while on
    engine::Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    engine::Ref<ToggleGroup> group_;
};

class ToggleGroup : public engine::Component {
public:
    // Configured fields.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `t` turned on: the others go off.
    void NotifyToggleOn(Toggle* t, bool notify);

    std::vector<engine::Ref<Toggle>> toggles_;
};

}  // namespace ui
