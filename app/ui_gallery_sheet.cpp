/*
 * Checks the sheet's size each frame and, only when it has changed, works out a column count and
 * cell size for the grid on the same object.
 */
#include "app/ui_gallery_sheet.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace app::gallery {

void SheetLayout::Update() {
    ui::RectTransform* rt = ui::RectOf(this);
    ui::GridLayoutGroup* grid = GetComponent<ui::GridLayoutGroup>();
    if (!rt || !grid) return;
    engine::Vec2 size{rt->rect().width, rt->rect().height};
    if (size == laidOutFor_) return;
    laidOutFor_ = size;

    const int columns = size.x >= size.y ? 3 : 2;
    // Rounds up so a part-filled row still counts: in 3 columns, 6 cards take 2 rows and 7 take 3.
    const int rows = (std::max(cardCount, 1) + columns - 1) / columns;
    auto cell = [&](float extent, int n) {
        // A sheet smaller than its own gaps gives 0 rather than a negative size.
        return std::max(0.0f, (extent - 2 * padding - spacing * float(n - 1)) / float(n));
    };
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->cellSize = {cell(size.x, columns), cell(size.y, rows)};
    grid->spacing = {spacing, spacing};
    grid->padding = {padding, padding, padding, padding};
    grid->SetDirty();
}

}  // namespace app::gallery
