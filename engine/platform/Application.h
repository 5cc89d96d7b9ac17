// Application: leaving the program, where the platform lets a program leave by
// itself (a desktop does; a phone's system closes apps, not the apps themselves).
#pragma once

namespace engine::Application {

// Whether this platform lets the program quit on its own.
bool CanQuit();
// Asks the main loop to stop after this frame.
void Quit();
bool IsQuitting();
// A new game starts with no request pending.
void ClearQuit();

}  // namespace engine::Application
