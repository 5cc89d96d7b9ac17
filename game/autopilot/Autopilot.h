// Autopilot: plays a level through injected touches, as a player's finger would:
// it keeps one finger of its own on the screen and moves it where the ship is
// safest, lined up under the enemies, and close to the pickups. It lifts that
// finger whenever the run stops (a win, a game over, the pause), and whenever a
// real finger or the mouse touches the screen it lets go at once and leaves the
// ship to the player until the screen has been left alone for a while. Headless
// tests and --autoplay use it; it reads the scene, never changes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ship/PlayerMoving.h"

namespace game {

class Autopilot : public engine::Component {
public:
    // Its own finger: the mouse is finger 0 and real fingers count up from 1.
    static constexpr int kFinger = 1000;
    // How long the screen must be left alone before it takes the ship back.
    static constexpr float kYieldSeconds = 2;

    // Seconds between two looks at the field: 0 looks every frame; a slower
    // pilot keeps heading where it last chose until its next look.
    float reactionSeconds = 0;

    // An autopilot on an object of its own that outlives scene loads.
    static Autopilot& Spawn(float reactionSeconds = 0);

    void OnFrame() override;
    void OnDeactivated() override;

    bool pressed() const { return pressed_; }

    // How the next position is chosen, for tests.
    struct Mover {
        engine::Vector3 position, velocity;
        float radius;
        bool lethal;  // touching it costs every life (an enemy ship or an asteroid), not one
    };
    struct Situation {
        engine::Vector3 ship;
        engine::Vector2 shipHalfSize{0.25f, 0.3f};      // its box
        float shipSpeed = PlayerMoving::kPointerSpeed;  // toward the finger
        float minX, maxX, minY, maxY;
        std::vector<Mover> threats;            // enemy bullets and enemy ships
        std::vector<engine::Vector3> targets;  // enemies to line up under
        std::vector<engine::Vector3> pickups;
    };
    static engine::Vector3 ChooseTarget(const Situation& s);

private:
    static bool ShipInPlay();
    static bool PlayerTouching();
    static Situation Look(const engine::Transform& ship);
    void Release();

    bool pressed_ = false;
    float sinceLook_ = 0;
    engine::Vector3 aim_;
    float untouchedFor_ = kYieldSeconds;  // real seconds since a real touch
};

}  // namespace game
