/*
 * Searches a rig's parts in list order for the first matching role.
 */
#include "content/art/BossRig.h"

namespace content {

const BossPart* BossRig::First(BossPartRole role) const {
    for (const BossPart& part : parts)
        if (part.role == role) return &part;
    return nullptr;
}

}  // namespace content
