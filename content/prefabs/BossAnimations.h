// The animator controller of a boss or mini-boss, made from its row and the
// names of its parts. Every such controller runs the same cycle:
//
//   Entrance (warning banner and sound, slides in, the bar appears)
//     → Move1 → Hunt1 ─"Attack1"→ Fire1 (or Fire1Long) → Move2 → Hunt2 ─"Attack2"→ Fire2 → Move1 …
//
// A boss adds its rage and its death: "IsEnraged" takes any state of the cycle
// to Enrage (invulnerable, its glow flaring) and on to the same cycle played
// faster with the glow on (RageMove1 …); "Death" takes any state to Death
// (invulnerable), a chain of blasts that calls Explocion and, last,
// Destruction. A hunt that never lines up gives up after a few seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/BossDefinitions.h"
#include "engine/anim/AnimatorController.h"

namespace content {

// Where a boss waits above the screen for its entrance.
inline constexpr float kBossEntranceTop = 7.8f;

// The names of the animated objects under the boss.
struct BossPartNames {
    std::vector<std::string> arms, turrets, lights;  // mirrored ones end in " (mirrored)"
    std::string core = "Core", glow;
    std::vector<std::string> blasts;  // the death's blasts, in the order they go off
};

std::shared_ptr<engine::AnimatorController> BossAnimator(const BossDefinition& boss, const BossPartNames& parts);

}  // namespace content
