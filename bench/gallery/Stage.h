// Stage: the few things every page of the art gallery is built from: a
// camera, pictures put in the world, captions, and a shot of it all.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/render/sprite/SpriteRenderer.h"

namespace gallery {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

engine::GameObject& Camera(Vector3 at, float halfHeight, Color background);

engine::SpriteRenderer& Show(engine::SpriteRef sprite, Vector3 at, Vector2 scale, int order, float rotation = 0);
// The art book's picture `name`.
engine::SpriteRenderer& Put(const std::string& name, Vector3 at, float scale = 1, int order = 0, float rotation = 0);
// A white square of one unit, to tint into backgrounds and marks.
engine::SpriteRef Blank();

// Text in the world, `pixelHeight` world units tall.
void Caption(const std::string& text, Vector3 at, float pixelHeight, Color color);

// The rig `rigName` assembled at `at` (content::AddBossParts), its arms swung
// by `swing` degrees, its turrets aimed at `target`, its glow shown when `enraged`.
void AssembleBoss(const std::string& rigName, Vector2 at, float swing, Vector2 target, bool enraged);

// Builds one page in a window of that size, runs it a few frames and writes
// its PNG. False (logged) when there is no window or the file cannot be written.
bool Shoot(const std::string& path, int width, int height, const std::function<void()>& build);

}  // namespace gallery
