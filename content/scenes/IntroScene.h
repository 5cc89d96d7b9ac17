// The intro (build index 1): a short illustrated story with captions in the
// player's language, skipped by a tap or the back button.
#pragma once

namespace content {

void BuildIntroScene();

// How long the intro runs, seconds: four beats.
inline constexpr float kIntroLength = 11;

}  // namespace content
