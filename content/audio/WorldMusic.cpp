#include "content/audio/WorldMusic.h"

namespace content {

std::vector<NamedSound> WorldMusic() { return {}; }

}  // namespace content
