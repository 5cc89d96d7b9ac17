// BossRig: how the separate pictures of a boss or mini-boss go together, so
// that a template can give each part an object of its own and move it.
//
// Every rig has one Core (the body, at the boss's own position), one or more
// Arm or Turret parts, a Light and a Glow:
//   - Core: the body; its pivot is the boss's position.
//   - Arm: swings about its pivot (a shoulder or a wing root, on the core).
//   - Turret: turns about its pivot to aim; painted aiming straight down.
//   - Light: a lamp to pulse (alpha and scale) over the core, additive.
//   - Glow: the halo of an enraged boss, behind the core, additive; hidden
//     until the boss is enraged.
// A part's `at` is where its pivot sits, in world units from the core's pivot,
// nose down (the boss faces the ship below it). A mirrored part has a second
// copy at (-at.x, at.y) drawn with flipX, turning the other way.
// Muzzles sit in the part's own frame (unflipped) and fire straight down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

enum class BossPartRole { Core, Arm, Turret, Light, Glow };

struct BossMuzzle {
    engine::Vector2 at;  // in the part's frame
    int attack;          // 1: the first attack's muzzles, 2: the second's
};

struct BossPart {
    std::string art;  // the picture's name in the art book
    BossPartRole role;
    engine::Vector2 at{};   // the part's pivot, from the core's pivot
    bool mirrored = false;  // a flipped copy at (-at.x, at.y) as well
    int order = 1;          // sorting order relative to the core's; below 0 behind it
    float scale = 1;        // lights are placed at several sizes
    std::vector<BossMuzzle> muzzles{};
};

struct BossRig {
    std::string name;  // "MiniBoss1", "Boss3": kind and world
    int world;         // 1 to 5
    bool miniBoss;
    std::vector<BossPart> parts;

    // The first part with this role; nullptr when there is none.
    const BossPart* First(BossPartRole role) const;
};

}  // namespace content
