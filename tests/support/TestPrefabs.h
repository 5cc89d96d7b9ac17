// Templates built by a test: enemies, asteroids and waves shaped like the game's,
// but small enough that a test shows every value it relies on. The shelf keeps
// them for as long as the copies made from them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/enemies/Enemy.h"

namespace testing_support {

// Notes the name of its object and the game time each time the object becomes
// active. A pooled copy counts once more: the pool makes it active, then puts it away.
class Appearances : public engine::Component {
public:
    struct Entry {
        std::string name;
        float time;
    };
    explicit Appearances(std::vector<Entry>& log) : log_(log) {}
    void OnActivated() override;

private:
    std::vector<Entry>& log_;
};

struct EnemyValues {
    int health = 1;
    int score = 10;
    bool asteroid = false;  // tag "Asteroides", not counted by the level
    bool pooled = false;
    const engine::Prefab* bullet = nullptr;
    int muzzles = 0;  // in a row below the centre
    const engine::Prefab* explosion = nullptr;
    std::vector<Appearances::Entry>* appearances = nullptr;
};

struct WaveValues {
    const engine::Prefab* enemy = nullptr;
    int count = 1;
    int enemyGroup = 0;
    float speed = 10;
    float timeBetween = 0;
    bool loop = true;
    bool rotationByPath = false;
    bool testMode = false;
    game::Shooting shooting{};
    std::vector<engine::Vector3> path{{0, 4, 0}, {0, -4, 0}};
};

class PrefabShelf {
public:
    const engine::Prefab& Add(std::string name, engine::Prefab::Builder build);
    // An enemy ship or asteroid with its path follower and a sprite on a child.
    const engine::Prefab& Enemy(std::string name, EnemyValues values = {});
    // A group: a path follower at the root, `members` enemies as children.
    const engine::Prefab& Group(std::string name, int members, EnemyValues values = {});
    // A wave whose path points are its own children.
    const engine::Prefab& Wave(std::string name, WaveValues values);
    // An object that only notes its appearances (a bullet, a bonus, an effect).
    const engine::Prefab& Marker(std::string name, std::vector<Appearances::Entry>& log);

private:
    std::deque<std::unique_ptr<engine::Prefab>> prefabs_;
};

// How many entries of `log` carry `name`.
int CountOf(const std::vector<Appearances::Entry>& log, const std::string& name);

}  // namespace testing_support
