// What happens in a level run, as the ship, the enemies, the pickups and the
// scenery report it. The run (GameController) listens; whoever reports knows only
// this interface, never the run itself.
#pragma once

namespace game {

class RunEvents {
public:
    // The run being played, or none (a ship or an enemy on its own, the menus).
    static RunEvents* Current();

    // An enemy, asteroid, boss or mini-boss shot down: its score, and whether it
    // counts down the wave and the level (an asteroid does not).
    virtual void EnemyKilled(int score, bool counts) = 0;
    // A boss or a mini-boss destroyed (after its kill).
    virtual void BossDown() = 0;
    // A hit that the ship survived.
    virtual void ShipHit() = 0;
    // The ship lost its last life.
    virtual void ShipDestroyed() = 0;
    // The ship of a won level reached the end of its flight off the field.
    virtual void ShipAtFinish() = 0;
    virtual void CoinCollected() = 0;
    virtual void EnergyCollected() = 0;
    // An asteroid shower is over: what is left of its wave is written off.
    virtual void AsteroidShowerEnded() = 0;

protected:
    ~RunEvents() = default;
};

}  // namespace game
