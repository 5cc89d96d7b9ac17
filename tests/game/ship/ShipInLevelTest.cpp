// The ship in the real game scene, where what it does runs through the run
// controller, the progress store, the level's templates and the physics layers.
#include <gtest/gtest.h>

#include "content/prefabs/PrefabSet.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerShooting.h"

using engine::GameObject;
using game::GameController;

namespace {

class ShipInLevel : public ::testing::Test {
protected:
    engine::Runtime rt;

    // Level 1 up to the end of its start overlay, with the wave loop held back
    // so that no enemy flies in; `beforeStart` runs before the scene's first frame.
    template <class F>
    void Play(F beforeStart) {
        rt.SetBuildList(content::BuildList());
        ASSERT_TRUE(content::StartAtLevel(rt, 1));
        GameController::instance->EnemiesCurrentWave = 1;
        beforeStart();
        ASSERT_TRUE(rt.RunUntil([] { return GameController::instance->gameIsActive; }, 5));
    }
    void Play() {
        Play([] {});
    }
    game::Player& ship() { return *GameController::instance->playerScript; }
    double now() { return rt.core().clock().time(); }
    // A copy of one of the game's templates, where the ship is; from the pool, as
    // the level spawns it.
    GameObject& OnShip(const std::string& name) {
        GameObject& go = game::PoolingController::instance->GetPoolingObject(content::GamePrefabs().Get(name));
        go.transform().SetPosition(ship().transform().position());
        go.SetActive(true);
        return go;
    }
    int Plays(const std::string& clip) {
        auto& audio = static_cast<engine::NullAudioBackend&>(rt.audio());
        int n = 0;
        for (const auto& r : audio.records()) n += r.clip == clip;
        return n;
    }
};

// Bought in the hangar, the shield replaces the start protection and lasts
// ceil(T) + 1 seconds from the first frame of the run (T shortened to 2 here).
TEST_F(ShipInLevel, ShieldBoosterKeepsEnemyBulletsOffUntilItEnds) {
    Play([] {
        game::GalaxyManager::instance->BoosterShield = true;
        GameController::instance->playerScript->BoosterShieldTime = 2;
    });
    const double start = rt.frameTime();
    GameObject& first = OnShip("EnemyBullet");
    rt.RunFor(0.1);
    EXPECT_EQ(ship().health, 3);
    EXPECT_FALSE(first.activeSelf()) << "the bullet still goes";
    EXPECT_EQ(ship().nextDamage(), 0) << "no start protection was scheduled";

    rt.RunUntil([&] { return now() >= start + 2.9; }, 1);
    EXPECT_TRUE(game::GalaxyManager::instance->BoosterShield);
    rt.RunUntil([&] { return now() >= start + 3.05; }, 1);
    EXPECT_FALSE(game::GalaxyManager::instance->BoosterShield);
    game::PlayerShooting::instance->SetWeaponPower(3);
    OnShip("EnemyBullet");
    rt.RunFor(0.1);
    EXPECT_EQ(ship().health, 2);
    EXPECT_EQ(game::PlayerShooting::instance->weaponPower(), 2);
    EXPECT_EQ(Plays("impact"), 1);
}

// The level's own pickups, falling onto the ship: each takes its effect with
// its sound.
TEST_F(ShipInLevel, LevelPickupsReachTheShip) {
    Play();
    rt.RunFor(2);  // past the start protection
    ship().GetDamage(1);
    ASSERT_EQ(ship().health, 2);
    struct Case {
        const char* pickup;
        bool (*taken)();
        const char* sound;
    };
    const Case cases[] = {
        {"LifeBonus", [] { return GameController::instance->playerScript->health == 3; }, "bonusLife"},
        {"ShieldBonus", [] { return GameController::instance->_bonusShield(); }, "bonusShield"},
        {"FullPowerBonus", [] { return game::PlayerShooting::instance->weaponPower() == 4; }, "bonusFullPower"},
        {"Coin", [] { return GameController::instance->coins() == 1; }, "coin"},
        {"EnergyCell", [] { return GameController::instance->energy() == 1; }, "coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickup);
        const int before = Plays(c.sound);
        engine::Ref<GameObject> pickup(OnShip(c.pickup));
        rt.RunFor(0.1);
        EXPECT_TRUE(c.taken());
        EXPECT_EQ(Plays(c.sound), before + 1);
        EXPECT_TRUE(!pickup || !pickup->activeSelf()) << "taken away";
    }
}

}  // namespace
