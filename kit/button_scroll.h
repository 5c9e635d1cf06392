#pragma once
// The button of list items and most menus. A plain button inside a scroll view fires when the
// finger that scrolled is lifted over it; this one raises the game's click on its own event,
// `eventOnClick`, which only a real tap reaches.
#include "platform/core/event.h"
#include "platform/ui/button.h"

namespace Tavokit {

class ButtonScroll : public ui::Button {
public:
    engine::Event<> eventOnClick;

    // Ignored: the pressed look is not released through this notification.
    void OnPointerUp(ui::PointerEventData& e) override;
    // The game's click; the toolkit's own click event stays silent.
    void OnPointerClick(ui::PointerEventData& e) override;
    // Leaving without a drag runs the toolkit button's click (its own event, not eventOnClick).
    void OnPointerExit(ui::PointerEventData& e) override;
};

}  // namespace Tavokit
