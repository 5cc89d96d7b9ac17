// Autopilot: plays a level through injected touches, as a player's finger would:
// it keeps one finger on the screen and moves it where the ship is safest, lined
// up under the enemies, and close to the pickups. Headless tests and --autoplay
// use it; it reads the scene, never changes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

class Autopilot : public engine::Component {
public:
    static constexpr int kFinger = 0;

    void OnFrame() override;
    void OnDeactivated() override;

    // How the next position is chosen, for tests.
    struct Mover {
        engine::Vector3 position, velocity;
        float radius;
    };
    struct Situation {
        engine::Vector3 ship;
        float minX, maxX, minY, maxY;
        std::vector<Mover> threats;            // enemy bullets and enemy ships
        std::vector<engine::Vector3> targets;  // enemies to line up under
        std::vector<engine::Vector3> pickups;
    };
    static engine::Vector3 ChooseTarget(const Situation& s);

private:
    Situation Look(const engine::Transform& ship) const;
    void Release();

    bool pressed_ = false;
};

}  // namespace game
