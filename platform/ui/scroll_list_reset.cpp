/*
 * Stops a scroll view and moves it to its start, on request or on enable.
 */
#include "platform/ui/scroll_list_reset.h"

#include "platform/ui/scroll_rect.h"

namespace ui {

void ScrollListReset::ResetScroll() {
    ScrollRect* s = scrollRect ? scrollRect.get() : GetComponent<ScrollRect>();
    if (!s) return;
    s->StopMovement();
    // Normalised positions run left to right and bottom to top, so the two starts differ.
    if (s->horizontal) s->SetHorizontalNormalizedPosition(0);
    if (s->vertical) s->SetVerticalNormalizedPosition(1);
}

void ScrollListReset::OnEnable() {
    if (resetOnEnable) ResetScroll();
}

}  // namespace ui
