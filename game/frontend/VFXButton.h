// VFXButton: a particle burst where a menu button is pressed. The copy of the
// burst is removed once its last particle has died.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Prefab;
}

namespace game {

class VFXButton : public engine::Component {
public:
    const engine::Prefab* clickedVFK = nullptr;  // none: a press shows nothing
    // Where the burst appears: a world object, which the copy then follows, or a
    // UI element, under whose centre the copy appears in the world.
    engine::Ref<engine::GameObject> origin;

    void SpawnClickVFX();
};

}  // namespace game
