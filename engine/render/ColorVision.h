// ColorVision: how a colour reads to a viewer: its luminance and contrast as
// the web's accessibility guidelines measure them, its distance from another
// colour as the eye judges it, and how it looks to a viewer who cannot tell
// red from green. Colours are sRGB, alpha ignored.
#pragma once

#include "engine/core/Math.h"

namespace engine::vision {

enum class Deficiency { None, Protanopia, Deuteranopia };

// The colour as a viewer with that deficiency sees it (a full dichromat: the
// matrices of Machado, Oliveira and Fernandes, 2009, on linear light).
Color Simulate(Color c, Deficiency d);

// 0 (black) to 1 (white).
float RelativeLuminance(Color c);
// 1 (the same) to 21 (black on white); 3 is enough for a shape to read.
float ContrastRatio(Color a, Color b);
// Distance in CIE L*a*b* (1976): about 2 is just noticeable, 25 and more is a
// different colour.
float ColourDistance(Color a, Color b);

}  // namespace engine::vision
