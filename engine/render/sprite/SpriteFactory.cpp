/*
 * Makes sprites by key and keeps them for the life of the process. Get works out the surface size,
 * wraps the art in a painter, routes that through the disk cache if one is set, and records the
 * sprite; Find only looks up what Get has made.
 */
#include "engine/render/sprite/SpriteFactory.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SpriteRef>& MadeSprites() {
    static std::map<std::string, SpriteRef> cache;
    return cache;
}

std::shared_ptr<const PictureCache>& DiskCache() {
    static std::shared_ptr<const PictureCache> cache;
    return cache;
}
}  // namespace

// Affects only sprites made afterwards, so set it before the first Get.
void SpriteFactory::UseDiskCache(std::shared_ptr<const PictureCache> cache) { DiskCache() = std::move(cache); }

// Describes the format, not the art: changed drawing code needs a new cache version, or the old
// pixels are read back.
std::string SpriteFactory::RecipeOf(const SpriteFormat& format) {
    return fmt::format("{} x {} units at {} pixels, pivot {}, {}", format.size.x, format.size.y, format.pixelsPerUnit,
                       format.pivot.x, format.pivot.y);
}

SpriteRef SpriteFactory::Get(const std::string& key, const SpriteFormat& format, const Art& art) {
    auto& cache = MadeSprites();
    // A known key returns its sprite without looking at the format or art, so different pictures
    // need different keys.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const SpritePainter::Surface surface = SpritePainter::SurfaceFor(format.size, format.pixelsPerUnit);
    // Captures copies, so painting does not depend on the caller's arguments outliving Get.
    auto paintNow = [format, art] {
        SpritePainter painter(format.size, format.pixelsPerUnit, format.pivot);
        if (art) art(painter);
        return painter.Pixels();
    };
    Texture::Painter paint = paintNow;
    // The closure shares ownership of the cache, so replacing it later leaves this texture's
    // painter working.
    if (const auto& disk = DiskCache())
        paint = [disk, key, recipe = RecipeOf(format), w = surface.width, h = surface.height, paintNow] {
            return disk->Fetch(key, recipe, w, h, paintNow);
        };
    auto texture = std::make_shared<const Texture>(surface.width, surface.height, std::move(paint), key);
    SpriteRef sprite = std::make_shared<const Sprite>(std::move(texture), surface.pixelsPerUnit, format.pivot);
    cache.emplace(key, sprite);
    return sprite;
}

SpriteRef SpriteFactory::Find(const std::string& key) {
    auto& cache = MadeSprites();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    log::Error("sprite '{}' was never made", key);
    return nullptr;
}

SpriteRef SpriteFactory::SoftDot() {
    return Get("engine.soft-dot", {{1, 1}, 64}, [](SpritePainter& p) {
        // Alpha reaches 0 exactly at the circle's edge, so no hard rim shows.
        p.Fill(Shape::Circle({0, 0}, 0.5f),
               Paint::Radial({0, 0}, 0.5f,
                             {{0, Color::White()}, {0.4f, {1, 1, 1, 0.8f}}, {1, Color::White().WithAlpha(0)}}));
    });
}

SpriteRef SpriteFactory::SoftStrip() {
    // u along the line, v across it: 0 and 1 are the faded edges.
    return Get("engine.soft-strip", {{1.0f / 16, 1}, 32}, [](SpritePainter& p) {
        // Runs from top to bottom: the stop at 0.2 falls at y = 0.3, leaving a fade 0.2 units deep
        // along each edge.
        p.Flood(Paint::Linear({0, 0.5f}, {0, -0.5f},
                              {{0, Color::White().WithAlpha(0)},
                               {0.2f, Color::White()},
                               {0.8f, Color::White()},
                               {1, Color::White().WithAlpha(0)}}));
    });
}

}  // namespace engine
