// What the ship, the enemies and the pickups read of the level run: whether it
// plays, whether the ship may fire, the ship itself, the level's controller
// (for the bonuses a kill drops), and the template of a kill's floating score.
#pragma once

namespace engine {
class Prefab;
}

namespace game {

class LevelController;
class Player;

class RunView {
public:
    // The run being played, or none (a ship or an enemy on its own, the menus).
    static const RunView* Current();

    // The state of the run is "playing" (not won, not over; a pause still plays).
    virtual bool Playing() const = 0;
    // The ship may fire: play has begun and is not stopped by a panel.
    virtual bool FiringAllowed() const = 0;
    // The chosen ship, or none.
    virtual Player* Ship() const = 0;
    // The controller of the level being played, or none.
    virtual LevelController* Level() const = 0;
    // The floating score that a kill shows, or none.
    virtual const engine::Prefab* FloatingScore() const = 0;

protected:
    ~RunView() = default;
};

}  // namespace game
