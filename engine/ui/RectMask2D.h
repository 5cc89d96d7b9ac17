// RectMask2D: clips everything below it in the hierarchy to its rectangle,
// for drawing and for touches (a strip of pages seen through a window).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
