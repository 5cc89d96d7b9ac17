#include "content/audio/GameSounds.h"

namespace content {

engine::AudioClipPtr GameSound(const std::string&) { return nullptr; }

}  // namespace content
