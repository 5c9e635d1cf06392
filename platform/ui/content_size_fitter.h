#pragma once
// Sizes its rect to what its layout group (or text label) prefers, so a scroll list's content
// grows with its items.
#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace ui {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Whatever can tell a fitter how big it would like to be.
class PreferredSizeSource {
public:
    virtual ~PreferredSizeSource() = default;
    virtual engine::Vec2 PreferredSize() = 0;
};

class ContentSizeFitter : public engine::Component, public LayoutController {
public:
    // Configured fields.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sizes the rect now.
    void Fit();
    void RebuildLayout() override { Fit(); }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
};

}  // namespace ui
