#pragma once
// Base of the controls a player presses: interactable or not, and a colour tint on the target
// graphic for its state (normal, highlighted, pressed, selected, disabled).
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color.h"
#include "platform/ui/event_interfaces.h"

namespace ui {

class Graphic;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class Transition { None = 0, ColorTint = 1 };

struct ColorBlock {
    engine::Color normalColor = engine::Color::white;
    engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;

    engine::Color For(SelectionState s) const;
};

class Selectable : public engine::Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // Configured fields.
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    engine::Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled and active.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the state's look; derived controls may add their own.
    virtual void DoStateTransition(SelectionState state);
    void RefreshState();

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    bool interactable_ = true;
};

}  // namespace ui
