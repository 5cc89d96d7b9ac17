#include "game/levelrun/LevelController.h"

#include "engine/core/Core.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/sprite/SpriteRenderer.h"
#include "game/enemies/Wave.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/Planets_Parent.h"
#include "game/scene/PoolingController.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerMoving.h"

namespace game {

using engine::GameObject;
using engine::Prefab;

namespace {

// A named function, not a lambda: a coroutine frame may not hold a type without linkage.
bool RunWaveCleared() {
    const GameController* run = GameController::instance.get();
    return run && run->WaveCleared();
}

}  // namespace

void LevelController::OnFirstFrame() {
    mainCamera = engine::Camera::main();
    InicializaTotalEnemigosNivel();
    InitBackGroundColor();
    StartRoutine(PowerupBonusInit());
    StartRoutine(BackgroundPlanetsCreation());
    StartRoutine(NewWeaponBonusCreation());
    StartRoutine(PlayWaves());
}

// The wave schedule. A turn comes whenever the current wave is cleared (at once
// for the first) while the run plays: the next wave is counted and starts after
// its own delay; once every wave has started, the turn completes the level when
// no counted enemy is left. After the level is completed no turn comes, unless a
// revival of a ship lost on its way out starts the win again.
engine::Routine LevelController::PlayWaves() {
    for (;;) {
        co_await engine::WaitUntil(&RunWaveCleared);
        CreateNextEnemyWave();
    }
}

int LevelController::WaveSize(const Prefab& wave) {
    const Wave* w = wave.Get<Wave>();
    if (!w) return 0;
    return w->count == 1 ? w->enemyGroup : w->count;
}

void LevelController::InicializaTotalEnemigosNivel() {
    GameController& run = *GameController::instance;
    int total = run.TotalEnemies();
    for (const EnemyWaves& w : enemyWaves)
        if (w.wave) total += WaveSize(*w.wave);
    run.SetTotalEnemies(total);
}

void LevelController::InitBackGroundColor() {
    for (std::size_t i = 0; i < ImageBackground.size(); ++i) {
        engine::SpriteRenderer* tile = ImageBackground[i].get();
        if (!tile) continue;
        tile->SetColor(ColorsBackground);
        if (i < SpritesBackground.size()) tile->sprite = SpritesBackground[i];
    }
}

int LevelController::GetEnemiesWave(int index) const {
    if (index < 0 || index >= static_cast<int>(enemyWaves.size()) || !enemyWaves[index].wave) return 0;
    return WaveSize(*enemyWaves[index].wave);
}

bool LevelController::ShipHasLives() const {
    const GameController* run = GameController::instance.get();
    return run && run->playerScript && run->playerScript->health >= 1;
}

// Bonuses fall only into a level being played: none behind the game-over or win panels.
bool LevelController::Playing() const {
    return ShipHasLives() && GalaxyManager::instance && GalaxyManager::instance->IsRunning();
}

void LevelController::CreateNextEnemyWave() {
    // The size of the wave whose turn it is, 0 when none is left; it stays
    // counted even if no wave starts (a ship without lives).
    GameController::instance->EnemiesCurrentWave = GetEnemiesWave(currentWaveIndex);
    if (currentWaveIndex < static_cast<int>(enemyWaves.size())) {
        if (!ShipHasLives()) return;
        const EnemyWaves& next = enemyWaves[currentWaveIndex];
        StartRoutine(CreateEnemyWave(next.timeToStart, next.wave));
        ++currentWaveIndex;
    } else if (GameController::instance->TotalEnemies() <= 0) {
        GameController::instance->LevelCompleted();
    }
}

engine::Routine LevelController::CreateEnemyWave(float delay, const Prefab* wave) {
    if (delay != 0) co_await engine::Wait(delay);
    if (wave) engine::Instantiate(*wave);
}

engine::Vector3 LevelController::FallingBonusPosition(const Prefab& bonus) const {
    const Borders& b = PlayerMoving::instance->borders;
    const float x = engine::Random::Range(b.minX, b.maxX);
    float top = 5;
    if (mainCamera) top = mainCamera->ViewportToWorldPoint({0, 1, 0}).y;
    float halfHeight = 0;
    if (auto* r = bonus.Template().GetComponentInChildren<engine::SpriteRenderer>(true))
        halfHeight = r->bounds().height() / 2;
    return {x, top + halfHeight, 0};
}

engine::Routine LevelController::PowerupBonusInit() {
    co_await engine::Wait(bonuses.timeForFirstPowerup);
    if (Playing() && bonuses.levelUp) engine::Instantiate(*bonuses.levelUp, FallingBonusPosition(*bonuses.levelUp), 0);
    StartRoutine(PowerupBonusCreation());
}

engine::Routine LevelController::PowerupBonusCreation() {
    for (;;) {
        co_await engine::Wait(bonuses.timeForNewPowerup);
        if (Playing() && bonuses.levelUp)
            engine::Instantiate(*bonuses.levelUp, FallingBonusPosition(*bonuses.levelUp), 0);
    }
}

engine::Routine LevelController::NewWeaponBonusCreation() {
    bonusesList.insert(bonusesList.end(), bonuses.weaponBonus.begin(), bonuses.weaponBonus.end());
    while (!bonusesList.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(bonusesList.size()));
        co_await engine::Wait(bonuses.timeForNewWeapon);
        if (!Playing()) continue;  // kept for the next turn
        const Prefab* taken = bonusesList[index];
        bonusesList.erase(bonusesList.begin() + index);
        if (bonusesList.empty()) bonusesList = bonuses.weaponBonus;
        if (taken) engine::Instantiate(*taken, FallingBonusPosition(*taken), 0);
    }
}

engine::Routine LevelController::BackgroundPlanetsCreation() {
    planetsList = backgroundPlanets.planets;
    co_await engine::Wait(10);
    // Without planets there is nothing to send.
    while (!planetsList.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(planetsList.size()));
        const Prefab* planet = planetsList[index];
        planetsList.erase(planetsList.begin() + index);
        if (planetsList.empty()) planetsList = backgroundPlanets.planets;
        if (planet) {
            GameObject& copy = engine::Instantiate(*planet);
            if (auto* drift = copy.GetComponent<Planets_Parent>()) drift->speed = backgroundPlanets.speed;
        }
        co_await engine::Wait(backgroundPlanets.timeBetween);
    }
}

int LevelController::PickDeadBonus(float v, int lives) const {
    if (DeadBonusPrefab.size() < 2) return -1;
    for (std::size_t i = 0; i < DeadBonusPrefab.size() && i < ProbabilidadPorCadaDeadBonus.size(); ++i) {
        if (i == 0 && lives >= 3) continue;  // no life bonus for a ship with all its lives
        if (v >= ProbabilidadPorCadaDeadBonus[i] / 100) return static_cast<int>(i);
    }
    return -1;
}

void LevelController::GenerateBonusDeadEnemy(engine::Transform& position) {
    if (DeadBonusPrefab.size() < 2) return;
    const GameController* run = GameController::instance.get();
    const int lives = run && run->playerScript ? run->playerScript->health : 0;
    const int pick = PickDeadBonus(engine::Random::value(), lives);
    if (pick < 0 || !DeadBonusPrefab[pick] || !PoolingController::instance) return;
    GameObject& bonus = PoolingController::instance->GetPoolingObject(*DeadBonusPrefab[pick]);
    bonus.transform().SetPosition(position.position());
    bonus.SetActive(true);
}

void LevelController::GenerateBonusDeadBoss(engine::Transform& position) {
    if (DeadBonusPrefab.empty() || !PoolingController::instance) return;
    const int n = engine::Random::Range(0, 15);
    const engine::Vector3 centre = position.position();
    constexpr float kSpacing = 0.4f;
    for (int i = 0; i < n; ++i) {
        int entry = 0;
        if (DeadBonusPrefab.size() >= 2 && engine::Random::Range(0, 100) > 70)
            entry = engine::Random::Range(1, static_cast<int>(DeadBonusPrefab.size()));
        if (!DeadBonusPrefab[entry]) continue;
        GameObject& bonus = PoolingController::instance->GetPoolingObject(*DeadBonusPrefab[entry]);
        // Two rows 0.4 apart, centred on the boss.
        const int half = n / 2, row = i < half ? 0 : 1, col = row == 0 ? i : i - half;
        const int inRow = row == 0 ? half : n - half;
        bonus.transform().SetPosition(centre +
                                      engine::Vector3{(col - (inRow - 1) / 2.0f) * kSpacing, row * kSpacing, 0});
        bonus.SetActive(true);
    }
}

}  // namespace game
