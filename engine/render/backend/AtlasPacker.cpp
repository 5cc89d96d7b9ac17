/*
 * Fills each shelf from left to right and stacks new shelves from top_ onwards; a rectangle, once
 * placed, never moves.
 */
#include "engine/render/backend/AtlasPacker.h"

namespace engine {

AtlasPacker::AtlasPacker(int size) : size_(size) {}

void AtlasPacker::Clear() {
    shelves_.clear();
    top_ = 0;
}

std::optional<PixelRect> AtlasPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w > size_ || h > size_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= h && size_ - shelf.used >= w && (!best || shelf.height < best->height)) best = &shelf;
    const bool roomForShelf = size_ - top_ >= h;
    // A 10-high rectangle on a 30-high shelf would waste 20, so it opens its own shelf, unless the
    // page has no height left.
    if (!best || (best->height - h > h && roomForShelf)) {
        if (!roomForShelf) return std::nullopt;
        shelves_.push_back({top_, h, 0});
        top_ += h;
        best = &shelves_.back();
    }
    const PixelRect at{best->used, best->y, w, h};
    best->used += w;
    return at;
}

}  // namespace engine
