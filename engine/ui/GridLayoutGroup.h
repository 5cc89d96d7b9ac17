// GridLayoutGroup: lays its active children out in cells, row by row from the
// upper-left, `columns` to a row (0: as many as fit the width). The block of
// cells is aligned inside the rectangle, after the padding.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

class RectTransform;

class GridLayoutGroup : public Component, public CanvasElement {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (drawing and touches do it on their own).
    void Refresh() override;
    int columnCount() const;
    // The block of cells its active children take, in canvas units; 0 x 0 for none.
    Vector2 blockSize() const;

private:
    std::vector<RectTransform*> Cells() const;
    Vector2 BlockOf(int cells) const;
};

}  // namespace engine
