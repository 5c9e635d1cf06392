/*
 * Sizes a rect to what the layout group or preferred-size source on the same object asks for.
 * SetDirty only marks the layout dirty; the resizing happens in Fit, which RebuildLayout calls.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/core/scene_object.h"
#include "platform/ui/layout_group.h"

namespace ui {

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) UiSystem::Current().MarkLayoutDirty(this);
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectOf(this);
    if (!rt) return;
    engine::Vec2 want;
    bool found = false;
    // An enabled group wins over a PreferredSizeSource; a disabled one is passed over.
    if (auto* group = GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        want = group->PreferredSize();
        found = true;
    } else if (auto* src = GetComponent<PreferredSizeSource>()) {
        want = src->PreferredSize();
        found = true;
    }
    if (!found) return;
    // Min size has no separate notion here: children report one size.
    if (horizontalFit != FitMode::Unconstrained && rt->rect().width != want.x) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    }
    if (verticalFit != FitMode::Unconstrained && rt->rect().height != want.y) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
    }
}

}  // namespace ui
