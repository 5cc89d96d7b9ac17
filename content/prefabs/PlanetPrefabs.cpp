// Background planets: each a drifting group whose planet leaves through the
// bottom of the field.
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/scene/Planets_Parent.h"
#include "game/scene/Spinner.h"
#include "game/scene/Tags.h"

namespace content {

using engine::GameObject;

namespace {

// x is where the group starts across the field, radius is the collider's and does not scale the
// picture, and spin is in degrees per second, its sign giving the direction.
struct Planet {
    const char* art;
    float x, radius, spin;
};

// By world (content/art/WorldLook.cpp), three each.
const Planet kPlanets[] = {
    {.art = "PlanetAmber", .x = -1.4f, .radius = 0.8f, .spin = 2},
    {.art = "PlanetRinged", .x = 1.5f, .radius = 1.0f, .spin = 0},
    {.art = "PlanetIce", .x = 0.6f, .radius = 0.6f, .spin = -3},
    {.art = "PlanetMagma", .x = -1.3f, .radius = 0.7f, .spin = 2},
    {.art = "PlanetRust", .x = 1.4f, .radius = 0.8f, .spin = 0},
    {.art = "MoonCinder", .x = 0.9f, .radius = 0.38f, .spin = -4},
    {.art = "PlanetToxic", .x = -1.4f, .radius = 0.76f, .spin = 1.5f},
    {.art = "PlanetOcean", .x = 1.3f, .radius = 0.6f, .spin = -2},
    {.art = "MoonJade", .x = -0.7f, .radius = 0.38f, .spin = 3},
    {.art = "PlanetGeode", .x = 1.3f, .radius = 0.65f, .spin = 2},
    {.art = "PlanetAmethyst", .x = -1.4f, .radius = 0.9f, .spin = 0},
    {.art = "MoonQuartz", .x = 0.7f, .radius = 0.34f, .spin = -3},
    {.art = "SunDying", .x = -1.5f, .radius = 0.75f, .spin = 0.5f},
    {.art = "PlanetGilded", .x = 1.5f, .radius = 0.56f, .spin = 2},
    {.art = "BlackHole", .x = 1.0f, .radius = 0.9f, .spin = 0},
};

}  // namespace

void AddPlanetPrefabs(PrefabSet& set) {
    for (const Planet& p : kPlanets) {
        // The row is copied into the builder, and its art name doubles as the template's name, so
        // a picture listed twice would register one name twice.
        set.Add(p.art, PrefabKind::Planet, [p](GameObject& go) {
            go.transform().SetPosition({p.x, 7.2f, 0});
            go.AddComponent<game::Planets_Parent>();
            // The group drifts while the body inside it turns, so a spin does not affect the path.
            GameObject& body = go.AddChild("Planet");
            body.SetTag(game::tags::kPlanet);
            // Scenery is set to meet just the Boundary layer, so planets pass ships, shots and
            // enemies without contact. Tag, layer and collider sit together on the body, which is
            // therefore what the boundary touches.
            body.SetLayer(layers::kScenery);
            AddSprite(body, p.art, order::kPlanet);
            AddCircle(body, p.radius);
            // A row with spin 0, such as PlanetRinged, gets no Spinner at all.
            if (p.spin != 0) body.AddComponent<game::Spinner>().degreesPerSecond = p.spin;
        });
    }
}

}  // namespace content
