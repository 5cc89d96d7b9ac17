// Background planets: each a drifting group whose planet leaves through the
// bottom of the field.
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/scene/Planets_Parent.h"
#include "game/scene/Spinner.h"

namespace content {

using engine::GameObject;

namespace {

struct Planet {
    const char* art;
    float x, radius, spin;
};

// By world (content/art/WorldLook.cpp), three each.
const Planet kPlanets[] = {
    {"PlanetAmber", -1.4f, 0.8f, 2},     {"PlanetRinged", 1.5f, 1.0f, 0},    {"PlanetIce", 0.6f, 0.6f, -3},
    {"PlanetMagma", -1.3f, 0.7f, 2},     {"PlanetRust", 1.4f, 0.8f, 0},      {"MoonCinder", 0.9f, 0.38f, -4},
    {"PlanetToxic", -1.4f, 0.76f, 1.5f}, {"PlanetOcean", 1.3f, 0.6f, -2},    {"MoonJade", -0.7f, 0.38f, 3},
    {"PlanetGeode", 1.3f, 0.65f, 2},     {"PlanetAmethyst", -1.4f, 0.9f, 0}, {"MoonQuartz", 0.7f, 0.34f, -3},
    {"SunDying", -1.5f, 0.75f, 0.5f},    {"PlanetGilded", 1.5f, 0.56f, 2},   {"BlackHole", 1.0f, 0.9f, 0},
};

}  // namespace

void AddPlanetPrefabs(PrefabSet& set) {
    for (const Planet& p : kPlanets) {
        set.Add(p.art, PrefabKind::Planet, [p](GameObject& go) {
            go.transform().SetPosition({p.x, 7.2f, 0});
            go.AddComponent<game::Planets_Parent>();
            GameObject& body = go.AddChild("Planet");
            body.SetTag("Planet");
            body.SetLayer(layers::kScenery);
            AddSprite(body, p.art, order::kPlanet);
            AddCircle(body, p.radius);
            if (p.spin != 0) body.AddComponent<game::Spinner>().degreesPerSecond = p.spin;
        });
    }
}

}  // namespace content
