// TextLayout: how a text breaks into lines, and where a block of text sits in
// a box. Lines break at "\n", and, given a width, between words; a word wider
// than the width is broken between its characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight,
};

enum class HorizontalAlign { Left, Centre, Right };

class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // maxWidth <= 0: no wrapping, only the explicit line breaks.
    static std::vector<std::string> Wrap(std::string_view text, float maxWidth, const Measure& measure);

    static HorizontalAlign Horizontal(TextAnchor anchor);
    // 0 = left/bottom, 0.5 = centre, 1 = right/top.
    static Vector2 AnchorPoint(TextAnchor anchor);
    // Where a block of `size` goes inside `box` for this alignment.
    static Rect Place(Vector2 size, const Rect& box, TextAnchor anchor);
};

}  // namespace engine
