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
        // The brood queen: aimed volleys from the mandibles, fans from the scythes.
        {
            .name = "MiniBoss2",
            .miniBoss = true,
            .health = 120,
            .score = 3500,
            .hitBox = {1.8f, 1.7f},
            .fightY = 2.7f,
            .attack1 = {.shot = "AimedBullet", .sound = "bossFire1", .volleys = 4, .interval = 0.3f},
            .attack2 = {.shot = "SpreadFan", .sound = "bossFire2", .volleys = 2, .interval = 0.7f},
            .moveSpeed = 1.0f,
            .attack1Speed = 0.9f,
            .attack2Speed = 1.5f,
            .rage = 1.3f,
        },
        // The leviathan: the stinger's fanned bolts, rings from the horns and hatches.
        {
            .name = "Boss2",
            .health = 200,
            .score = 14000,
            .hitBox = {2.4f, 2.2f},
            .fightY = 2.5f,
            .attack1 = {.shot = "BossBolt", .sound = "bossFire1", .volleys = 4, .interval = 0.28f, .spread = 12},
            .attack2 = {.shot = "BossRing", .sound = "bossFire2", .volleys = 3, .interval = 0.55f, .turn = 10},
            .moveSpeed = 1.1f,
            .randomAttack1 = true,
            .rage = 1.25f,
        },
        // The coil warden: bolts from its emitters, slow spore rings from the spheres.
        {
            .name = "MiniBoss3",
            .miniBoss = true,
            .health = 150,
            .score = 4500,
            .hitBox = {1.4f, 1.4f},
            .fightY = 2.8f,
            .attack1 = {.shot = "EnemyBolt", .sound = "bossFire1", .volleys = 3, .interval = 0.3f},
            .attack2 = {.shot = "SporeRing", .sound = "bossFire2", .volleys = 3, .interval = 0.55f, .turn = 15},
            .moveSpeed = 1.1f,
            .attack1Speed = 1.0f,
            .attack2Speed = 1.6f,
            .rage = 1.35f,
        },
        // The storm engine: a long fan of bolts from the cannons, quick rings from the rods.
        {
            .name = "Boss3",
            .health = 260,
            .score = 18000,
            .hitBox = {2.3f, 2.2f},
            .fightY = 2.5f,
            .attack1 = {.shot = "BossBolt", .sound = "bossFire1", .volleys = 5, .interval = 0.25f, .spread = 10},
            .attack2 = {.shot = "BossRingSmall", .sound = "bossFire2", .volleys = 4, .interval = 0.45f, .turn = 12},
            .moveSpeed = 1.2f,
            .randomAttack1 = true,
            .rage = 1.3f,
        },
        // The crystal sentinel: narrow fans from the gem's point, rings from the blades.
        {
            .name = "MiniBoss4",
            .miniBoss = true,
            .health = 180,
            .score = 5500,
            .hitBox = {1.1f, 2.0f},
            .fightY = 2.7f,
            .attack1 = {.shot = "NarrowFan", .sound = "bossFire1", .volleys = 3, .interval = 0.4f},
            .attack2 = {.shot = "BossRingSmall", .sound = "bossFire2", .volleys = 2, .interval = 0.6f, .turn = 20},
            .moveSpeed = 1.2f,
            .attack1Speed = 1.1f,
            .attack2Speed = 1.7f,
            .rage = 1.4f,
        },
        // The geode: bolts from the prism, dense rings from the fans of shards.
        {
            .name = "Boss4",
            .health = 320,
            .score = 22000,
            .hitBox = {2.2f, 1.9f},
            .fightY = 2.5f,
            .attack1 = {.shot = "BossBolt", .sound = "bossFire1", .volleys = 4, .interval = 0.25f, .spread = 16},
            .attack2 = {.shot = "PrismRing", .sound = "bossFire2", .volleys = 3, .interval = 0.6f, .turn = 9},
            .moveSpeed = 1.2f,
            .randomAttack1 = true,
            .rage = 1.35f,
        },
        // The gilded guard: long aimed volleys from the grille, wide fans from the shields.
        {
            .name = "MiniBoss5",
            .miniBoss = true,
            .health = 210,
            .score = 6500,
            .hitBox = {1.4f, 1.8f},
            .fightY = 2.7f,
            .attack1 = {.shot = "AimedBullet", .sound = "bossFire1", .volleys = 5, .interval = 0.25f},
            .attack2 = {.shot = "WideFan", .sound = "bossFire2", .volleys = 2, .interval = 0.6f},
            .moveSpeed = 1.3f,
            .attack1Speed = 1.2f,
            .attack2Speed = 1.8f,
            .rage = 1.45f,
        },
        // The sun tyrant: the cannons' fanned bolts and the wings' rings, fastest of all.
        {
            .name = "Boss5",
            .health = 400,
            .score = 30000,
            .hitBox = {2.2f, 2.3f},
            .fightY = 2.5f,
            .attack1 = {.shot = "BossBolt", .sound = "bossFire1", .volleys = 5, .interval = 0.22f, .spread = 14},
            .attack2 = {.shot = "BossRing", .sound = "bossFire2", .volleys = 4, .interval = 0.4f, .turn = 7},
            .moveSpeed = 1.3f,
            .randomAttack1 = true,
            .rage = 1.4f,
        },
    };
    return rows;
}

}  // namespace content
