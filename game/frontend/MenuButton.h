// MenuButton: one level button of level select — its number, the stars won, the
// lock, a featured decoration and the highlight of the current level.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MenuButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::Image>> startList;
    engine::Ref<engine::Image> locked;
    engine::Ref<engine::Image> imgSpecial;
    engine::Ref<engine::GameObject> ButtonVfx;

    // The level index the button starts, set when level select makes it.
    int level = 0;
};

}  // namespace game
