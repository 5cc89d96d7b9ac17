// LevelController: the content of one level — its waves with their start delays,
// the bonuses that fall from the top, the background planets, the background's
// tint and pictures, and the bonuses that destroyed enemies and bosses leave. It
// counts the level's enemies and starts each wave when the run asks for it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct EnemyWaves {
    float timeToStart = 0;
    const engine::Prefab* wave = nullptr;  // carries a Wave
};

struct Bonuses {
    const engine::Prefab* levelUp = nullptr;
    std::vector<const engine::Prefab*> weaponBonus;
    float timeForFirstPowerup = 0;
    float timeForNewPowerup = 0;
    float timeForNewWeapon = 0;
};

struct BackgroundPlanets {
    std::vector<const engine::Prefab*> planets;  // each carries a Planets_Parent
    float speed = 0;
    float timeBetween = 0;
};

class LevelController : public engine::Component {
public:
    // Set in the scene.
    BackgroundPlanets backgroundPlanets;
    engine::Color ColorsBackground;
    std::vector<engine::SpriteRef> SpritesBackground;
    std::vector<engine::Ref<engine::SpriteRenderer>> ImageBackground;
    std::vector<EnemyWaves> enemyWaves;
    std::vector<const engine::Prefab*> DeadBonusPrefab;
    std::vector<float> ProbabilidadPorCadaDeadBonus;
    Bonuses bonuses;

    int currentWaveIndex = 0;

    void OnFirstFrame() override;

    void InicializaTotalEnemigosNivel();  // "count the level's enemies"
    void InitBackGroundColor();
    int GetEnemiesWave(int index) const;
    // One turn of the wave schedule (PlayWaves): counts and starts the next wave,
    // or, with every wave started, completes the level when nothing is left.
    void CreateNextEnemyWave();
    engine::Routine CreateEnemyWave(float delay, const engine::Prefab* wave);
    engine::Routine PowerupBonusInit();
    engine::Routine PowerupBonusCreation();
    engine::Routine NewWeaponBonusCreation();
    engine::Routine BackgroundPlanetsCreation();
    void GenerateBonusDeadEnemy(engine::Transform& position);
    void GenerateBonusDeadBoss(engine::Transform& position);

    // Which dead-bonus entry a draw of v in [0, 1] picks, or -1 for none.
    int PickDeadBonus(float v, int lives) const;
    // Enemies a wave counts for: its count, or its group's size when count is 1.
    static int WaveSize(const engine::Prefab& wave);

private:
    engine::Routine PlayWaves();
    engine::Vector3 FallingBonusPosition(const engine::Prefab& bonus) const;
    bool ShipHasLives() const;
    bool Playing() const;

    engine::Ref<engine::Camera> mainCamera;
    std::vector<const engine::Prefab*> planetsList;
    std::vector<const engine::Prefab*> bonusesList;
};

}  // namespace game
