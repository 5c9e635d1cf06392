/*
 * Arranges a group's active children in a row, a column or a grid. A change of the group or its
 * children marks it dirty in the UiSystem; RebuildLayout then lets an enabled size fitter run and
 * calls LayOut, which computes positions from the top-left corner and hands each child to Place.
 * PreferredSize answers the opposite question, how large the group should be for its children, and
 * does not move them.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/scene_object.h"
#include "platform/ui/content_size_fitter.h"

namespace ui {

// Relies on the enum running in rows of three from the top left. LowerCenter is 7: 7 % 3 = 1 gives
// x 0.5, and 7 / 3 = 2 gives y 0.
engine::Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) UiSystem::Current().MarkLayoutDirty(this);
}

void LayoutGroup::LateUpdate() {
    // The core has no child-changed notice; a cheap fingerprint of the active children
    // stands in for one.
    std::size_t sig = 1469598103934665603ull;
    engine::SceneObject* o = sceneObject();
    for (auto& child : o->children()) {
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        // Mixing in sequence makes the result depend on order, so reordering children also
        // triggers a layout. Only identities go in: a child that merely changes size leaves it the
        // same.
        sig = (sig ^ std::hash<const void*>{}(child.get())) * 1099511628211ull;
    }
    if (sig != signature_) {
        signature_ = sig;
        SetDirty();
    }
}

// Refills one shared vector, so a second call invalidates what the first returned. Children
// without a RectTransform are left out.
const std::vector<RectTransform*>& LayoutGroup::Children() {
    children_.clear();
    for (auto& child : sceneObject()->children()) {
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        if (RectTransform* rt = RectOf(child.get())) children_.push_back(rt);
    }
    return children_;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    engine::Vec2 p = child->pivot();
    // Converts a top-left position with y down into the pivot's position with y up. A 100 x 40
    // child with a centred pivot at x 10, y 20 gets (10 + 50, -(20 + 20)) = (60, -40).
    child->SetAnchoredPosition({x + w * p.x, -(y + h * (1 - p.y))});
}

void LayoutGroup::RebuildLayout() {
    // A fitter on the group sizes it first; its resize re-dirties the group only when the
    // size actually changed.
    if (auto* fitter = GetComponent<ContentSizeFitter>()) {
        if (fitter->isActiveAndEnabled()) fitter->Fit();
    }
    LayOut();
}

// --- Rows and columns -----------------------------------------------------------------------

engine::Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    const auto& kids = Children();
    float along = 0, across = 0;
    for (auto* c : kids) {
        engine::Vec2 s = c->rect().size();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // Gaps lie only between children: three 50 wide with spacing 10 and padding 5 on both sides
    // need 150 + 20 + 10 = 180. Without children only the padding remains, and the check keeps the
    // unsigned size() - 1 from wrapping.
    if (!kids.empty()) along += spacing * float(kids.size() - 1);
    if (vertical_) {
        return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    }
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

// Works with "along" (the direction of the row or column) and "across", so one routine serves
// both. A child is stretched in a direction only when its control and force-expand flags are both
// on; otherwise it keeps its size.
void HorizontalOrVerticalLayoutGroup::LayOut() {
    RectTransform* self = RectOf(this);
    if (!self) return;
    const auto kids = Children();  // copy: Place may re-enter through rect notices
    engine::Vec2 size = self->rect().size();
    float innerW = size.x - padding.left - padding.right;
    float innerH = size.y - padding.top - padding.bottom;
    float innerAlong = vertical_ ? innerH : innerW;
    float innerAcross = vertical_ ? innerW : innerH;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    int n = static_cast<int>(kids.size());
    float used = 0;
    for (auto* c : kids) used += vertical_ ? c->rect().height : c->rect().width;
    if (n > 0) used += spacing * float(n - 1);
    // An equal part for each child once the gaps are taken out: 320 inside, three children and
    // spacing 10 give (320 - 20) / 3 = 100.
    float share = n > 0 ? (innerAlong - spacing * float(n - 1)) / float(n) : 0;

    engine::Vec2 align = AnchorFraction(childAlignment);
    // AnchorFraction has y 1 at the top, while positions here are measured down from the top,
    // hence the flip.
    float alignAlong = vertical_ ? 1 - align.y : align.x;  // 0: start (top or left)
    float alignAcross = vertical_ ? align.x : 1 - align.y;
    float total = controlAlong && expandAlong ? innerAlong : used;
    // Stretched children fill the length, so they start at 0. Otherwise the spare room is split by
    // the alignment: 320 inside with 200 used and centred starts at 60. Children longer than the
    // group make this negative unless aligned to the start.
    float cursor = (innerAlong - total) * alignAlong;

    for (auto* c : kids) {
        engine::Vec2 s = c->rect().size();
        float along = vertical_ ? s.y : s.x;
        float across = vertical_ ? s.x : s.y;
        if (controlAlong && expandAlong) along = share;
        if (controlAcross && expandAcross) across = innerAcross;
        float acrossPos = (innerAcross - across) * alignAcross;
        if (vertical_) {
            Place(c, padding.left + acrossPos, padding.top + cursor, across, along);
        } else {
            Place(c, padding.left + cursor, padding.top + acrossPos, along, across);
        }
        cursor += along + spacing;
    }
}

// --- Grid -----------------------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    columns = rows = 1;
    if (count <= 0) {
        columns = rows = 0;
        return;
    }
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up, so a partly filled last row counts: 7 cells in 3 columns give 9 / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        RectTransform* self = RectOf(this);
        engine::Vec2 size = self ? self->rect().size() : engine::Vec2{};
        if (startAxis == Axis::Horizontal) {
            float width = size.x - padding.left - padding.right;
            // n cells need n - 1 gaps, so one gap is added to the width before dividing: width
            // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding
            // from losing a column that just fits, and at least one column remains in a group that
            // is too narrow.
            columns = std::max(
                1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
            rows = (count + columns - 1) / columns;
        } else {
            float height = size.y - padding.top - padding.bottom;
            rows = std::max(
                1, int(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
            columns = (count + rows - 1) / rows;
        }
    }
}

engine::Vec2 GridLayoutGroup::PreferredSize() {
    int columns, rows;
    // With the flexible constraint the count along the start axis comes from the group's current
    // size, so the answer depends on that size.
    CellCounts(static_cast<int>(Children().size()), columns, rows);
    auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0; };
    return {padding.left + padding.right + span(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::LayOut() {
    RectTransform* self = RectOf(this);
    if (!self) return;
    const auto kids = Children();
    int n = static_cast<int>(kids.size());
    int columns, rows;
    CellCounts(n, columns, rows);
    // Must come before the divisions below, since CellCounts gives zero columns and rows for an
    // empty group.
    if (n == 0) return;
    // Cells along the start axis before wrapping.
    int perLine = startAxis == Axis::Horizontal ? std::min(columns, n) : std::min(rows, n);
    int usedColumns = startAxis == Axis::Horizontal ? perLine : (n + rows - 1) / rows;
    int usedRows = startAxis == Axis::Horizontal ? (n + columns - 1) / columns : perLine;

    engine::Vec2 size = self->rect().size();
    float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    engine::Vec2 align = AnchorFraction(childAlignment);
    float startX = padding.left + (size.x - padding.left - padding.right - blockW) * align.x;
    float startY = padding.top + (size.y - padding.top - padding.bottom - blockH) * (1 - align.y);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // With three per line, cell 5 lands in column 2, row 1 when filling rows, and in column 1,
        // row 2 when filling columns.
        int col = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the index within the block; the block itself stays where the alignment put it.
        if (fromRight) col = usedColumns - 1 - col;
        if (fromBottom) row = usedRows - 1 - row;
        Place(kids[i], startX + col * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace ui
