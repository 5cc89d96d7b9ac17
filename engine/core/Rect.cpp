/*
 * Prints a rectangle as its two corners, such as [(0, 0) .. (2, 1)].
 */
#include "engine/core/Rect.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[(" << r.min.x << ", " << r.min.y << ") .. (" << r.max.x << ", " << r.max.y << ")]";
}

}  // namespace engine
