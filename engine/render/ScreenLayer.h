// ScreenLayer: something drawn over the world in screen space, such as a UI
// canvas. Layers are drawn after every world renderer, by layerOrder (lowest
// first), equal orders in the order they were added.
#pragma once

#include <vector>

#include "engine/render/backend/DrawList.h"

namespace engine {

class ScreenLayer {
public:
    virtual ~ScreenLayer();
    virtual int layerOrder() const = 0;
    virtual void DrawLayer(DrawList& out) = 0;

    // The layers to draw, in drawing order.
    static std::vector<ScreenLayer*> InDrawingOrder();

protected:
    // A layer is drawn between these two calls.
    void AddLayer();
    void RemoveLayer();
};

}  // namespace engine
