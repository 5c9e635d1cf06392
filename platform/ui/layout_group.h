#pragma once
// Layout groups place their active children: in a row, in a column, or in a grid of cells.
// Children are anchored to the group's top-left corner. A group lays out only when dirty: on
// enable, when its rect changes, and when its set of active children changes.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
// Fractions (0 left/bottom .. 1 right/top) of an alignment.
engine::Vec2 AnchorFraction(TextAnchor a);

class LayoutGroup : public engine::Component, public LayoutController, public RectChangeListener {
public:
    // Configured fields.
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group needs for its children (what a size fitter asks).
    virtual engine::Vec2 PreferredSize() = 0;

    void SetDirty();
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void RebuildLayout() override;

protected:
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override;

    virtual void LayOut() = 0;
    // The active children, in order (reused; valid until the next call).
    const std::vector<RectTransform*>& Children();
    // Puts a child's rect at (x, y) from the group's top-left corner, y down, sized w x h.
    void Place(RectTransform* child, float x, float y, float w, float h);

private:
    std::vector<RectTransform*> children_;
    std::size_t signature_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Configured fields.
    float spacing = 0;
    bool childControlWidth = false;  // false: children keep their size
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    engine::Vec2 PreferredSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void LayOut() override;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    // Configured fields.
    engine::Vec2 cellSize{100, 100};
    engine::Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // fill rows first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    engine::Vec2 PreferredSize() override;
    // Columns and rows for `count` cells in the group's current width/height.
    void CellCounts(int count, int& columns, int& rows) const;

protected:
    void LayOut() override;
};

}  // namespace ui
