// BossParts: the objects that make a boss's or mini-boss's look, built from
// its rig (content/art/BossRig.h) under the boss's own object, so that each
// part can be moved, turned, pulsed or shown on its own.
//
//   const BossLooks looks = AddBossParts(go, *FindBossRig("Boss1"), order::kEnemy);
//   boss.sprites = looks.sprites;  // the hit flash tints these
//
// Parts are children of the boss, named after their pictures ("Boss1Turret",
// and "Boss1Turret (mirrored)" for the left copy). A mirrored part is drawn
// flipped: turn it by the negative of its right twin's angle. Muzzles are
// children of the part they sit on, turned to fire down the screen.
#pragma once

#include <vector>

#include "content/art/BossRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/sprite/SpriteRenderer.h"

namespace content {

struct BossLooks {
    engine::Ref<engine::SpriteRenderer> core;
    std::vector<engine::Ref<engine::GameObject>> arms, turrets;  // each right part, then its mirror
    std::vector<engine::Ref<engine::SpriteRenderer>> lights;     // additive, to pulse
    engine::Ref<engine::GameObject> glow;                        // additive, inactive until enraged
    std::vector<engine::Ref<engine::GameObject>> muzzles1, muzzles2;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;  // the core, arms and turrets
};

// `sortingOrder` is the core's; every part sorts relative to it.
BossLooks AddBossParts(engine::GameObject& boss, const BossRig& rig, int sortingOrder);

}  // namespace content
