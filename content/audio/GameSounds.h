// STAND-IN until the sounds land.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace content {

engine::AudioClipPtr GameSound(const std::string& name);

}  // namespace content
