#pragma once
// Puts a scroll list back at its start (the top of a vertical list, the left of a horizontal
// one), when asked and, unless switched off, each time it is shown.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ui {

class ScrollRect;

class ScrollListReset : public engine::Component {
public:
    // Configured fields.
    engine::Ref<ScrollRect> scrollRect;  // null: the scroll view on this object
    bool resetOnEnable = true;

    void ResetScroll();

protected:
    void OnEnable() override;
};

}  // namespace ui
