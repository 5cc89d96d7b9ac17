// A level as authored in content/data/levels/*.json: its waves (one of which may
// bring a boss or a mini-boss: { "timeToStart": 2, "boss": "Boss1" }), the bonuses that
// fall from the top, the background planets, the background's tint and pictures,
// and the bonuses that destroyed enemies may leave. Loading checks every value and
// every name; a file with any error is refused as a whole, with each error
// reported by file, place and what is wrong.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/levels/ContentError.h"
#include "engine/core/Math.h"

namespace content {

struct ShootingData {
    int shotChance = 0;
    float shotTimeMin = 0, shotTimeMax = 0;
};

struct WaveData {
    float timeToStart = 0;
    std::string enemy;  // an enemy, a group or an asteroid of the catalogue
    int count = 0;
    int enemyGroup = 0;  // enemies in the group, for group waves
    float speed = 0;     // path progress of speed / 100 per second
    float timeBetween = 0;
    std::vector<engine::Vector2> path;
    bool rotationByPath = false;
    bool loop = false;
    bool testMode = false;
    ShootingData shooting;
    std::optional<float> showerDuration;  // an asteroid shower: written off after this long
    // A boss or mini-boss wave ({"boss": NAME}): `enemy` names it, and it comes
    // alone, making its own entrance.
    bool boss = false;
};

struct BonusScheduleData {
    std::string levelUp;  // empty: none falls
    std::vector<std::string> weaponBonus;
    float timeForFirstPowerup = 0, timeForNewPowerup = 0, timeForNewWeapon = 0;
};

struct PlanetsData {
    std::vector<std::string> planets;
    float speed = 0, timeBetween = 0;
};

struct DeadBonusData {
    std::string prefab;
    float threshold = 0;  // percent
};

struct LevelData {
    std::string file;
    std::vector<WaveData> waves;
    BonusScheduleData bonuses;
    PlanetsData planets;
    engine::Color backgroundTint;
    std::array<std::string, 2> backgroundSprites;
    std::vector<DeadBonusData> deadBonus;
};

// The names a level may use, by kind, with each group's number of enemies.
struct NameCatalogue {
    std::set<std::string> enemies, asteroids, bonuses, planets, backgrounds;
    std::map<std::string, int> groups;
    std::map<std::string, bool> bosses;  // true for a mini-boss
};

struct LevelLoad {
    std::optional<LevelData> level;
    std::vector<ContentError> errors;
};

LevelLoad ParseLevel(const std::string& file, const std::string& text, const NameCatalogue& names);
LevelLoad LoadLevelFile(const std::string& path, const NameCatalogue& names);

}  // namespace content
