// The start-up scene (build index 0): the long-lived progress store and sound
// service, and a title while they hand over to the next screen.
#pragma once

namespace content {

void BuildStartupScene();

// The ship prices of the hangar, by ship index (0: owned from the start).
inline constexpr int kShipPrices[] = {0, 300, 800};

}  // namespace content
