// The loading overlay that every screen leaving through the scene changer
// carries: each scene opens by fading in from it, and "Start" fades it back
// over the screen with its progress bar until the next scene takes over.
#pragma once

namespace content::ui {

// Builds the overlay with its LevelChanger in the scene being built.
void AddLoadingOverlay();

}  // namespace content::ui
