/*
 * Holds one program-wide quit request, which stays set until ClearQuit, and settles at compile
 * time whether quitting is offered.
 */
#include "engine/platform/Application.h"

namespace engine::Application {

namespace {
bool quitting = false;
}

bool CanQuit() {
#if defined(__ANDROID__) || defined(__APPLE__) && defined(__IPHONEOS__)
    return false;
#else
    return true;
#endif
}

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }
void ClearQuit() { quitting = false; }

}  // namespace engine::Application
