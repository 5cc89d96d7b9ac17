// Animation clips made in code, as an editor's animation window would make them.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace content::animations {

inline std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<engine::AnimationClip>(name, length, loop);
}

}  // namespace content::animations
