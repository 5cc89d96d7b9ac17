// Bonuses, coins and energy: they drift down the screen until the ship takes them.
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "game/pickups/Bonus.h"
#include "game/pickups/Coin.h"
#include "game/pickups/Energy.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/Tags.h"

namespace content {

using engine::GameObject;
using game::BonusType;

namespace {

void Pickup(GameObject& go, const std::string& art, float fall) {
    go.SetTag(game::tags::kBonus);
    go.SetLayer(layers::kPickup);
    AddSprite(go, art, order::kPickup);
    AddCircle(go, 0.3f);
    // The fall is given as a positive number and negated here, because a positive DirectMoving
    // speed moves up, as the floating score does.
    go.AddComponent<game::DirectMoving>().speed = -fall;
}

// The name serves for the template and its picture alike, so the two must match. It is captured by
// value because the builder may run after this call has returned, when a reference would be dead.
void AddBonus(PrefabSet& set, const std::string& name, BonusType type, float seconds = 0) {
    set.Add(name, PrefabKind::Pickup, [name, type, seconds](GameObject& go) {
        Pickup(go, name, 1.6f);
        auto& b = go.AddComponent<game::Bonus>();
        b.bonusType = type;
        b.timeBonus = seconds;
    });
}

}  // namespace

void AddPickupPrefabs(PrefabSet& set) {
    AddBonus(set, "PowerUp", BonusType::levelup);
    AddBonus(set, "LaserBonus", BonusType::short_Lazer);
    AddBonus(set, "RocketBonus", BonusType::rocket);
    AddBonus(set, "SwirlingBonus", BonusType::swirling);
    AddBonus(set, "RayBonus", BonusType::ray);
    AddBonus(set, "LifeBonus", BonusType::life);
    // The last argument becomes timeBonus; the bonuses above leave it at 0.
    AddBonus(set, "ShieldBonus", BonusType::shield, 6);
    AddBonus(set, "FullPowerBonus", BonusType::powerfull, 8);
    // Coins and cells carry their own component instead of Bonus, so they skip AddBonus but share
    // Pickup, falling at 2.2 and 2.0 against 1.6.
    set.Add("Coin", PrefabKind::Pickup, [](GameObject& go) {
        Pickup(go, "Coin", 2.2f);
        go.AddComponent<game::Coin>();
    });
    set.Add("EnergyCell", PrefabKind::Pickup, [](GameObject& go) {
        Pickup(go, "EnergyCell", 2.0f);
        go.AddComponent<game::Energy>();
    });
}

}  // namespace content
