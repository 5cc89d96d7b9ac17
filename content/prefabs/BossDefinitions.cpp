#include "content/prefabs/BossDefinitions.h"

namespace content {

const std::vector<BossDefinition>& BossDefinitions() {
    static const std::vector<BossDefinition> rows = {
        {
            .name = "MiniBoss1",
            .miniBoss = true,
            .health = 90,
            .score = 2500,
            .hitBox = {1.6f, 1.5f},
            .fightY = 2.7f,
            .attack1 = {.shot = "BossBolt", .sound = "bossFire1", .volleys = 3, .interval = 0.35f},
            .attack2 = {.shot = "BossRingSmall", .sound = "bossFire2", .volleys = 2, .interval = 0.6f, .turn = 18},
            .moveSpeed = 0.8f,
            .attack1Speed = 0.8f,
            .attack2Speed = 1.4f,
        },
        {
            .name = "Boss1",
            .health = 150,
            .score = 10000,
            .hitBox = {2.6f, 1.9f},
            .fightY = 2.5f,
            .attack1 = {.shot = "BossBolt", .sound = "bossFire1", .volleys = 3, .interval = 0.3f, .spread = 14},
            .attack2 = {.shot = "BossRing", .sound = "bossFire2", .volleys = 2, .interval = 0.6f, .turn = 8},
            .randomAttack1 = true,
            .rage = 1.15f,
        },
    };
    return rows;
}

}  // namespace content
