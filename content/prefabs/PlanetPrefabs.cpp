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

const Planet kPlanets[] = {
    {"PlanetAmber", -1.4f, 0.8f, 2},
    {"PlanetRinged", 1.5f, 1.0f, 0},
    {"PlanetIce", 0.6f, 0.6f, -3},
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
