// The game's pictures, all painted by the program itself. Ask for one by name:
//
//   renderer.sprite = content::ArtSprite("ShipFalcon");
//
// World pictures are sized in world units (the view is about 5.6 x 10); HUD
// pictures in canvas units (1080 x 1920).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/art/BossRig.h"
#include "engine/platform/WorkerPool.h"
#include "engine/render/sprite/Sprite.h"

namespace content {

// The picture of that name, painted when first drawn. An unknown name is logged
// and gives a small magenta placeholder.
engine::SpriteRef ArtSprite(const std::string& name);

// Paints every picture now.
void PaintAllArt();
// Paints every picture on the workers, so that none is painted on the main
// thread in the middle of play; one drawn before its turn is painted then.
void PaintAllArt(engine::WorkerPool& workers);

// Keeps the pictures made from now on in `directory` between runs: one painted
// in an earlier run is read back instead, unless its recipe or the art's
// version changed. Only a window calls it: headless runs paint nothing.
void UseArtCache(const std::filesystem::path& directory);
// The version of the code that paints the art (a hash of it, made by the build).
const char* ArtVersion();

// How the pictures of the boss or mini-boss `name` ("Boss1", "MiniBoss3") go
// together; nullptr, with a log line, when there is no such rig.
const BossRig* FindBossRig(const std::string& name);
// Every rig, a mini-boss and a boss for each world.
const std::vector<BossRig>& BossRigs();

// Every name there is a picture for, in the order of the art book.
std::vector<std::string> ArtNames();

}  // namespace content
