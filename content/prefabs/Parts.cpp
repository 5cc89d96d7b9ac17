/*
 * Fits game objects with ready-set pictures, colliders and particle systems, so that the templates
 * share one set-up. The helpers that make a renderer or a particle system return it for the caller
 * to adjust, as the explosion does with its smoke. Muzzle flashes wait to be played, while bursts
 * are left to start on their own.
 */
#include "content/prefabs/Parts.h"

#include "content/art/Art.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace content {

engine::SpriteRenderer& AddSprite(engine::GameObject& go, const std::string& art, int sortingOrder) {
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = ArtSprite(art);
    r.sortingOrder = sortingOrder;
    return r;
}

// The renderer returned belongs to the child, and so does its gameObject(): the asteroid puts its
// Spinner there and leaves the collider on the parent.
engine::SpriteRenderer& AddSpriteChild(engine::GameObject& go, const std::string& art, int sortingOrder) {
    return AddSprite(go.AddChild("Sprite"), art, sortingOrder);
}

void AddCircle(engine::GameObject& go, float radius) { go.AddComponent<engine::CircleCollider2D>().SetRadius(radius); }

void AddBox(engine::GameObject& go, engine::Vector2 size, engine::Vector2 offset) {
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
}

engine::ParticleSystem& AddMuzzleFlash(engine::GameObject& go, engine::Color colour, int sortingOrder) {
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.duration = 0.05f;
    ps.main.startLifetime = engine::MinMaxValue(0.06f, 0.12f);
    ps.main.startSpeed = engine::MinMaxValue(1.0f, 2.5f);
    ps.main.startSize = engine::MinMaxValue(0.12f, 0.22f);
    ps.main.startColor = colour;
    // Local space carries the flash along with a moving muzzle.
    ps.main.simulationSpace = engine::SimulationSpace::Local;
    ps.emission.bursts = {{0, 5}};
    ps.shape.type = engine::ParticleSystem::ShapeType::Cone;
    ps.shape.angle = 20;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.start = 1;
    ps.sizeOverLifetime.end = 0.2f;
    ps.sprite = ArtSprite("Flare");
    ps.sortingOrder = sortingOrder;
    return ps;
}

engine::ParticleSystem& AddBurst(engine::GameObject& go, const Burst& burst) {
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.duration = burst.lifetime;
    // The given values are upper limits: a lifetime of 0.5 gives sparks living 0.25 to 0.5
    // seconds, and a speed of 4 gives starts of 1.2 to 4.
    ps.main.startLifetime = engine::MinMaxValue(burst.lifetime * 0.5f, burst.lifetime);
    ps.main.startSpeed = engine::MinMaxValue(burst.speed * 0.3f, burst.speed);
    ps.main.startSize = engine::MinMaxValue(burst.size * 0.5f, burst.size);
    ps.main.startColor = burst.from;
    // World space leaves the sparks where they were thrown even if their object moves on.
    ps.main.simulationSpace = engine::SimulationSpace::World;
    ps.emission.bursts = {{0, burst.count}};
    ps.shape.type = engine::ParticleSystem::ShapeType::Circle;
    ps.shape.radius = 0.1f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::ColorGradient(burst.from, burst.to);
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.start = 1;
    ps.sizeOverLifetime.end = 0.3f;
    ps.sprite = ArtSprite("Spark");
    ps.sortingOrder = burst.sortingOrder;
    return ps;
}

}  // namespace content
