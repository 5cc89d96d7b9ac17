// AtlasPacker: places rectangles on one square page, shelf by shelf, as they
// come. A rectangle goes on the shelf whose height fits it best; a new shelf is
// opened when every shelf with room would waste more than the rectangle's own
// height. Space comes back only all at once, when the page is cleared.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/backend/Letterbox.h"

namespace engine {

class AtlasPacker {
public:
    explicit AtlasPacker(int size);

    int size() const { return size_; }
    // Where a w x h rectangle goes on the page; nothing when it has no room.
    std::optional<PixelRect> Place(int w, int h);
    void Clear();

private:
    struct Shelf {
        int y, height, used;
    };

    int size_;
    int top_ = 0;  // where the next shelf starts
    std::vector<Shelf> shelves_;
};

}  // namespace engine
