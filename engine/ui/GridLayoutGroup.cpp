/*
 * Computes a grid from the active children that have a RectTransform and writes their anchors,
 * sizes and positions. Refresh measures the whole block, aligns it within the padded area, then
 * places each cell from the block's upper-left. Sizes and positions set on the children by hand
 * are overwritten each time.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::columnCount() const {
    if (columns > 0) return columns;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const float width = rt ? rt->rect().width() - paddingLeft - paddingRight : cellSize.x;
    const float step = cellSize.x + spacing.x;
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 430 wide
    // with cells of 100 and gaps of 10 gives 440 / 110 = 4 columns. At least one column is kept,
    // which also keeps the divisions by it valid.
    return std::max(1, step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1);
}

std::vector<RectTransform*> GridLayoutGroup::Cells() const {
    std::vector<RectTransform*> cells;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject& child = gameObject().child(i);
        if (!child.activeSelf()) continue;
        if (auto* rt = child.GetComponent<RectTransform>()) cells.push_back(rt);
    }
    return cells;
}

Vector2 GridLayoutGroup::BlockOf(int cells) const {
    if (cells <= 0) return {0, 0};
    const int cols = columnCount();
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (cells + cols - 1) / cols;
    // A single row that is not full is measured, and so aligned, by the cells it has.
    const int usedCols = std::min(cols, cells);
    return {usedCols * cellSize.x + (usedCols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

Vector2 GridLayoutGroup::blockSize() const { return BlockOf(static_cast<int>(Cells().size())); }

void GridLayoutGroup::Refresh() {
    const std::vector<RectTransform*> cells = Cells();
    if (cells.empty()) return;
    const int cols = columnCount();
    const Vector2 block = BlockOf(static_cast<int>(cells.size()));
    const auto* own = gameObject().GetComponent<RectTransform>();
    const Rect area = own ? own->rect() : Rect{{0, 0}, block};
    const Rect inner{area.min + Vector2(paddingLeft, paddingBottom), area.max - Vector2(paddingRight, paddingTop)};
    const Rect placed = TextLayout::Place(block, inner, childAlignment);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        // Pinned to the parent's lower-left corner: positions in the parent's own units.
        cell.anchorMin = cell.anchorMax = {0, 0};
        cell.sizeDelta = cellSize;
        // Rows run downwards from the top edge: with cells 100 high and gaps of 10, row 1 has its
        // lower edge 210 below the top.
        const Vector2 cellMin{placed.min.x + col * (cellSize.x + spacing.x),
                              placed.max.y - (row + 1) * cellSize.y - row * spacing.y};
        const Vector2 pivotAt{cellMin.x + cell.pivot.x * cellSize.x, cellMin.y + cell.pivot.y * cellSize.y};
        // The anchor is the parent's lower-left corner, so the offset is taken from there.
        cell.SetAnchoredPosition(pivotAt - area.min);
    }
}

}  // namespace engine
