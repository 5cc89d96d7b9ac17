#include "content/audio/FrontEndMusic.h"

namespace content {

std::vector<NamedSound> FrontEndMusic() { return {}; }

}  // namespace content
