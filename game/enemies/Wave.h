// Wave: spawns its enemies (or one group) along its path, hands them the wave's
// shooting values and runs their firing sequences; then replays (test mode),
// stays (looping waves) or goes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"

namespace game {

class Wave : public engine::Component {
public:
    const engine::Prefab* enemy = nullptr;
    int count = 0;
    int enemyGroup = 0;
    float speed = 10;
    float timeBetween = 1;
    std::vector<engine::Ref<engine::GameObject>> pathPoints;
    bool rotationByPath = false;
    bool Loop = false;
    engine::Color pathColor = engine::Color::FromBytes(255, 235, 4);
    Shooting shooting;
    bool testMode = false;

    // The next point of the path, a child of the wave ("Point0", "Point1", ...)
    // at `at` from it.
    void AddPathPoint(engine::Vector3 at);

    void OnFirstFrame() override { StartRoutine(CreateEnemyWave()); }
    engine::Routine CreateEnemyWave();

private:
    void SpawnSingle();
    void SpawnGroup();
};

}  // namespace game
