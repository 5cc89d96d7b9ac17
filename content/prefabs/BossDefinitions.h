// The bosses and mini-bosses, one row each: which rig they wear, how much they
// take, what they pay, their two attacks, how they chase and how hard they turn
// when enraged. A new boss is a new row (and its rig in the art book); the
// templates and their animator controllers are made from the rows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// One attack: `volleys` calls of the attack, `interval` seconds apart, each
// firing `shot` from every muzzle of the attack.
struct BossAttackDefinition {
    std::string shot;   // a shot template
    std::string sound;  // a game sound
    int volleys = 3;
    float interval = 0.3f;
    float spread = 0;  // degrees between the fanned muzzles of one barrel
    float turn = 0;    // degrees each new ring is turned from the last (not pooled shots)
};

struct BossDefinition {
    std::string name;  // the template's and the rig's name: "Boss1", "MiniBoss1"
    bool miniBoss = false;
    int health = 100;
    int score = 5000;
    engine::Vector2 hitBox{2, 1.6f};  // the box the ship's shots hit, about the core
    float fightY = 2.6f;              // where the entrance stops
    BossAttackDefinition attack1, attack2;
    float moveSpeed = 1;     // BossMove
    float attack1Speed = 1;  // BossAttack1
    float attack1Range = 3;
    float attack2Speed = 2;  // BossAttack2
    float attack2Range = 1;
    bool randomAttack1 = false;  // a fourth of the first attacks, drawn at random, fire twice as long
    float rage = 1.4f;           // how much faster the enraged boss plays its states
};

const std::vector<BossDefinition>& BossDefinitions();

}  // namespace content
