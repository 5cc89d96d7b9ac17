// SpriteFactory: the game's procedural art, made once and kept by key.
//
//   SpriteRef ship = SpriteFactory::Get("ship.player", {{1.0f, 1.2f}}, [](SpritePainter& p) {
//       p.Fill(Shape::Star({0, 0}, 5, 0.5f, 0.2f), Color::FromBytes(255, 210, 60));
//   });
//
// The first call with a key makes the sprite; later calls return the same one.
// Its picture is painted when its pixels are first needed (the first time it is
// drawn, or ahead of that on another thread): headless runs paint nothing. The
// art must not touch shared state, since it may be painted on any thread; Get
// itself belongs to the main thread. With a disk cache, a picture is read from
// it instead of painted when an earlier run stored it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite/PictureCache.h"
#include "engine/render/sprite/SpritePainter.h"

namespace engine {

struct SpriteFormat {
    Vector2 size{1, 1};  // world units
    float pixelsPerUnit = 128;
    Vector2 pivot{0.5f, 0.5f};
};

class SpriteFactory {
public:
    using Art = std::function<void(SpritePainter&)>;

    static SpriteRef Get(const std::string& key, const SpriteFormat& format, const Art& art);
    // A sprite made earlier; nullptr, with a log line, if none has this key.
    static SpriteRef Find(const std::string& key);

    // The sprites made from now on are kept in `cache` (none: painted every time).
    static void UseDiskCache(std::shared_ptr<const PictureCache> cache);
    // What a sprite is made from, as the disk cache files it.
    static std::string RecipeOf(const SpriteFormat& format);

    // Shared pictures of the engine: a soft round dot (particles) and a strip
    // whose edges fade (lines).
    static SpriteRef SoftDot();
    static SpriteRef SoftStrip();
};

}  // namespace engine
