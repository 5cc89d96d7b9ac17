// BossKit: the brushes the bosses' parts share, and the format of a part
// painted in its own frame.
#pragma once

#include <string>

#include "content/art/ArtBook.h"
#include "content/art/ArtKit.h"
#include "engine/core/Rect.h"
#include "engine/render/sprite/SpriteFactory.h"

namespace content::art {

// A part painted with its pivot at the origin, the picture covering `area`
// (in the part's frame): a claw painted from its shoulder, a turret from the
// point it turns about.
engine::SpriteFormat PartFormat(engine::Rect area, float pixelsPerUnit);

// The halo of an enraged boss: `silhouette` glowing hot to `reach` beyond its
// edge, brightest along it.
void PaintRageGlow(SpritePainter& p, const Shape& silhouette, float reach, Color color);

// A lamp to pulse: a white-hot middle in a halo of `color`, filling a picture
// of `radius` around the origin.
void PaintPulseLight(SpritePainter& p, float radius, Color color);
// That lamp as the picture `name`, its pivot at the middle.
void AddPulseLight(ArtBook& book, const std::string& name, float radius, Color color);

// The dark, rimmed socket a pulsing lamp sits in; dimly lit so that it still
// reads as a lamp between pulses.
void PaintLampSocket(SpritePainter& p, Vector2 at, float radius, Color color);

// A row of dark vents across a plate: slots `size` apart along x, centred on `at`.
void PaintVents(SpritePainter& p, Vector2 at, int count, Vector2 slot, float gap, Color glow);

}  // namespace content::art
