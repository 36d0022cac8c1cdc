// Grid layout.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Reports the room a grid of equal cells needs, then places the children in it. Widths come first:
// the vertical measure of a flexible grid reads the group's width to learn how many columns fit,
// and from that the rows. Placement turns each child index into a column and row, mirrors them for
// the start corner and offsets the whole block by the group's alignment.
int CeilDiv(int n, int d) {
    // Rounds up in integers: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
    return d <= 0 ? n : (n + d - 1) / d;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis, LayoutContext& ctx) {
    const int n = ctx.childCount();
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        // A flexible grid asks for a roughly square shape: 10 children have a root of about 3.16,
        // so it prefers 4 columns, but accepts 1.
        int minCols = 1, prefCols = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
        if (constraint == Constraint::FixedColumnCount)
            minCols = prefCols = count;
        else if (constraint == Constraint::FixedRowCount)
            minCols = prefCols = CeilDiv(n, count);
        const auto span = [&](int cols) {
            // Each column brings a gap and the last gap is taken off: 3 cells of 100 with spacing
            // 10 take 330 - 10 = 320 plus padding.
            return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
        };
        ctx.SetInput(0, span(minCols), span(prefCols), 0);
        return;
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount)
        minRows = CeilDiv(n, count);
    else if (constraint == Constraint::FixedRowCount)
        minRows = count;
    else {
        const float step = cellSize.x + spacing.x;
        // One extra spacing makes up for the gap the last column lacks, and 0.001 keeps float
        // rounding from losing a column that just fits: 320 inside the padding gives 330 / 110 =
        // 3.
        const int cols =
            step <= 0
                ? std::max(n, 1)
                : std::max(1,
                           Mathf::FloorToInt(
                               (ctx.size(0) - padding.horizontal() + spacing.x + 0.001f) / step));
        minRows = CeilDiv(n, cols);
    }
    const float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    ctx.SetInput(1, space, space, 0);
}

void GridLayoutGroup::SetLayout(int axis, LayoutContext& ctx) {
    const int n = ctx.childCount();
    if (axis == 0) {
        // Sizes only; both coordinates are placed in the vertical step, once the width is known.
        for (int i = 0; i < n; ++i) {
            RectTransform* c = ctx.child(i);
            c->SetAnchors({0, 1}, {0, 1});
            c->set_sizeDelta(cellSize);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1.
    if (n == 0) return;
    const float width = ctx.size(0), height = ctx.size(1);
    const int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        const float sx = cellSize.x + spacing.x, sy = cellSize.y + spacing.y;
        cellsX = sx <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt(
                                       (width - padding.horizontal() + spacing.x + 0.001f) / sx));
        cellsY = sy <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt(
                                       (height - padding.vertical() + spacing.y + 0.001f) / sy));
    }
    // Relies on the order of Corner: odd values are right, 2 and above are lower.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perMain = cellsX;
        // Counts the columns in use, so 3 children where 5 fit are aligned as a block of 3.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    const float reqX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float reqY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = StartOffset(ctx, 0, reqX), startY = StartOffset(ctx, 1, reqY);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // With 3 columns in use, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(ctx.child(i), 0, startX + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(ctx.child(i), 1, startY + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine::ui
