// TextSizeGroup: texts that stand side by side (the labels of a row of buttons)
// and share one size, so that a long label that had to shrink does not look
// smaller than its neighbours. Each member is drawn no larger than the smallest
// size, in canvas units, at which any member that shows fits its box; a member
// scaled by an animation keeps the size of the others.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Text;

class TextSizeGroup {
public:
    // Puts these texts in one new group.
    static void Join(const std::vector<Text*>& texts);

    // The members' shared size in canvas units; none while no member shows.
    std::optional<float> SharedUnits() const;

private:
    std::vector<Ref<Text>> members_;
};

}  // namespace engine
