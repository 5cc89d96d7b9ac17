/*
 * Keeps pointers to the added layers, without owning them, and hands out a sorted copy for
 * drawing.
 */
#include "engine/render/ScreenLayer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<ScreenLayer*>& Layers() {
    static std::vector<ScreenLayer*> all;
    return all;
}
}  // namespace

ScreenLayer::~ScreenLayer() { RemoveLayer(); }

void ScreenLayer::AddLayer() {
    // Adding a layer twice keeps its first place.
    if (std::find(Layers().begin(), Layers().end(), this) == Layers().end()) Layers().push_back(this);
}

// Does nothing for a layer not in the list, so the destructor can call it regardless.
void ScreenLayer::RemoveLayer() { std::erase(Layers(), this); }

std::vector<ScreenLayer*> ScreenLayer::InDrawingOrder() {
    std::vector<ScreenLayer*> out = Layers();
    std::stable_sort(out.begin(), out.end(),
                     [](const ScreenLayer* a, const ScreenLayer* b) { return a->layerOrder() < b->layerOrder(); });
    return out;
}

}  // namespace engine
