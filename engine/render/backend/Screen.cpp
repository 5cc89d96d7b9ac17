/*
 * Keeps the view size in two variables shared by the whole program, never below 1 in either
 * direction.
 */
#include "engine/render/backend/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int screenWidth = 1080;
int screenHeight = 1920;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

}  // namespace engine
