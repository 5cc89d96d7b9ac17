// The ships as they stand in the game scene: each with its guns, flashes,
// shield, thruster and ray.
#include "content/scenes/PlayerShips.h"

#include "content/art/Art.h"
#include "content/audio/GameSounds.h"
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "content/scenes/GameAnimations.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "game/scene/Tags.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerRay.h"
#include "game/ship/PlayerShooting.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The Falcon is all-round; the Viper is quick, small and fires the fastest
// laser; the Nova is slow and broad, with the heaviest swirls and rockets.
const ShipLook kShips[] = {
    {"Falcon", "ship1", "ShipFalcon", {0.5f, 0.9f, 1, 1}, 4.5f, 2.2f, 1.3f, 30, {0.5f, 0.6f}},
    {"Viper", "ship2", "ShipViper", {1, 0.6f, 0.35f, 1}, 5.2f, 2.3f, 1.4f, 38, {0.42f, 0.52f}},
    {"Nova", "ship3", "ShipNova", {0.85f, 0.6f, 1, 1}, 4.6f, 2.8f, 1.7f, 24, {0.58f, 0.66f}},
};

// The position is relative to the parent, so guns, shield and effects travel with the ship.
GameObject& At(GameObject& parent, const char* name, Vector3 local) {
    GameObject& go = parent.AddChild(name);
    go.transform().SetLocalPosition(local);
    return go;
}

// A looping emitter of small flares, used for the beam's stages and for the groups at its ends. It
// does not play by itself; a caller that wants it running as soon as its object is active sets
// playOnAwake on the returned system.
engine::ParticleSystem& Glows(GameObject& go, Color colour, float size) {
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = true;
    ps.main.duration = 1;
    ps.main.startLifetime = engine::MinMaxValue(0.15f, 0.3f);
    ps.main.startSpeed = engine::MinMaxValue(0.2f, 1.2f);
    // The given size is the upper limit: 0.25 yields particles from 0.15 to 0.25.
    ps.main.startSize = engine::MinMaxValue(size * 0.6f, size);
    ps.main.startColor = colour;
    // In world space, particles already emitted stay where they are when the ship moves away.
    ps.main.simulationSpace = engine::SimulationSpace::World;
    ps.emission.rateOverTime = 40;
    ps.shape.type = engine::ParticleSystem::ShapeType::Circle;
    ps.shape.radius = 0.08f;
    ps.sprite = ArtSprite("Flare");
    // One above the muzzle flashes, which are drawn at kShipShot + 1.
    ps.sortingOrder = order::kShipShot + 2;
    return ps;
}

void Thruster(GameObject& ship) {
    GameObject& go = At(ship, "Thruster", {0, -0.45f, 0});
    // Turned half round so that the flame blows backwards, away from the nose.
    go.transform().SetLocalRotation(180);
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.loop = true;
    ps.main.duration = 1;
    ps.main.startLifetime = engine::MinMaxValue(0.12f, 0.25f);
    ps.main.startSpeed = engine::MinMaxValue(2, 3.5f);
    ps.main.startSize = engine::MinMaxValue(0.12f, 0.26f);
    ps.main.startColor = {1, 0.75f, 0.4f, 1};
    ps.main.simulationSpace = engine::SimulationSpace::World;
    ps.emission.rateOverTime = 70;
    ps.shape.angle = 10;
    ps.colorOverLifetime.enabled = true;
    // Alpha runs out to 0 while the size shrinks to a fifth, so a particle fades away and does not
    // pop.
    ps.colorOverLifetime.color = engine::ColorGradient({1, 0.9f, 0.6f, 1}, {1, 0.2f, 0.1f, 0});
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.start = 1;
    ps.sizeOverLifetime.end = 0.2f;
    ps.sprite = ArtSprite("Flare");
    // Just behind the hull, which covers the root of the flame.
    ps.sortingOrder = order::kShip - 1;
}

// The beam: its line, its collider (which lets every enemy it crosses show the
// burn), its effect layers, and the effect groups at both of its ends.
void Ray(GameObject& ship, game::PlayerShooting& shooting, Color colour) {
    game::Guns& guns = shooting.guns;
    GameObject& fire = At(ship, "RayFirePosition", {0, 0.5f, 0});
    GameObject& beam = At(fire, "PlayerRay", {0, 0, 0});
    beam.SetLayer(layers::kShipShot);
    auto& line = beam.AddComponent<engine::LineRenderer>();
    line.SetPositionCount(2);
    line.startWidth = line.endWidth = 1;
    line.SetColors({0.6f, 1, 0.8f, 1}, {0.5f, 1, 0.9f, 0.8f});
    line.sprite = ArtSprite("RayBeam");
    line.blend = engine::BlendMode::Additive;
    line.sortingOrder = order::kShipShot;
    // A box is placed by its centre, so it is moved up by half its length to begin at the fire
    // position. A length of 10, for instance, gives an offset of 5 and covers 0 to 10.
    AddBox(beam, {0.3f, game::PlayerShooting::kRayLength}, {0, game::PlayerShooting::kRayLength / 2});
    auto& ray = beam.AddComponent<game::PlayerRay>();
    ray.frequency = 0.25f;
    GameObject& s2 = At(beam, "Stage2", {0, 0, 0});
    // The stage emitters start with their stage object, unlike those of the start and end groups,
    // which keep playOnAwake off.
    Glows(s2, colour, 0.25f).main.playOnAwake = true;
    GameObject& s3 = At(beam, "Stage3", {0, 0.15f, 0});
    Glows(s3, {1, 1, 1, 0.8f}, 0.2f).main.playOnAwake = true;
    GameObject& s4 = At(beam, "Stage4", {0, 0.3f, 0});
    Glows(s4, {0.7f, 1, 0.6f, 1}, 0.35f).main.playOnAwake = true;
    // There is no entry for a first stage: index 0 holds Stage2 and index 2 holds Stage4.
    ray.rayVfx = {s2, s3, s4};
    // Switching off the beam object takes its line, collider and stages with it.
    beam.SetActive(false);

    GameObject& start = At(ship, "RayStartVFX", {0, 0.5f, 0});
    Glows(At(start, "Core", {}), {0.7f, 1, 0.8f, 1}, 0.35f);
    Glows(At(start, "Halo", {}), colour, 0.55f);
    GameObject& end = At(ship, "RayEndVFX", {0, 4, 0});
    Glows(At(end, "Sparks", {}), {0.8f, 1, 0.7f, 1}, 0.3f);
    Glows(At(end, "Glow", {}), colour, 0.6f);
    // The hum is a child of the ship, not of the beam, so deactivating the beam does not by itself
    // silence it.
    auto& hum = ship.AddChild("RayHum").AddComponent<engine::AudioSource>();
    hum.clip = GameSound("laserLoop");
    hum.loop = true;
    hum.volume = 0.45f;
    // `guns` refers to the struct inside the shooting component, so these lines fill the component
    // directly.
    guns.PlayerRay = beam;
    guns.rayFirePosition = fire;
    guns.rayStartVFX = start;
    guns.rayEndVFX = end;
    shooting.rayHum = hum;
}

// Builds one ship from its row in kShips. The shooting component has to exist before Ray is
// called, since Ray writes the beam's objects into it.
GameObject& Ship(const ShipLook& look) {
    GameObject& ship = engine::CreateObject(look.name);
    ship.SetTag(game::tags::kPlayer);
    ship.SetLayer(layers::kShip);
    ship.transform().SetPosition({0, -3.2f, 0});
    AddSprite(ship, look.art, order::kShip);
    AddBox(ship, look.hitBox);

    auto& moving = ship.AddComponent<game::PlayerMoving>();
    moving.pointerSpeed = look.pointerSpeed;
    moving.borders.minXOffset = moving.borders.maxXOffset = 0.45f;
    moving.borders.minYOffset = 0.8f;
    moving.borders.maxYOffset = 1.6f;

    GameObject& shield = At(ship, "Shield", {0, 0.02f, 0});
    auto& bubble = AddSprite(shield, "ShieldBubble", order::kShip + 1);
    // An alpha of 0 hides the bubble although its object is active.
    bubble.SetColor({1, 1, 1, 0});
    shield.AddComponent<engine::Animator>().controller = animations::ShieldLook();

    auto& player = ship.AddComponent<game::Player>();
    player.damageFrequency = 1.5f;
    player.shield = shield;
    // Points at the prefab held by the set, not at a copy, so the set must outlive the ship.
    player.destructionFX = &GamePrefabs().Get("ShipExplosion");
    player.healthIndicatorsSprites = {ArtSprite("LivesIcon0"), ArtSprite("LivesIcon1"), ArtSprite("LivesIcon2"),
                                      ArtSprite("LivesIcon3")};

    auto& guns = ship.AddComponent<game::PlayerShooting>();
    const PrefabSet& prefabs = GamePrefabs();
    // The second figure changes meaning in the last row. For the first three it is shots a second,
    // so the Falcon's laser at 4.5 fires about every 0.22 s; for the ray it is a period, and 0.14
    // s makes about 7 ticks a second. The ray launches no shot, hence its null prefab.
    guns.shootingModes = {
        {"Short laser", look.laserRate, &prefabs.Get("LaserShot")},
        {"Swirling", look.swirlRate, &prefabs.Get("SwirlingPair")},
        {"Rocket", look.rocketRate, &prefabs.Get("Rocket")},
        {"Ray", 0.14f, nullptr},  // the ray's period of damage ticks at power 1
    };
    guns.powerIndicatorsSprites = {ArtSprite("Power1"), ArtSprite("Power2"), ArtSprite("Power3"), ArtSprite("Power4")};
    // The field is a bit mask, not a layer number: layer 8, say, would give 256.
    guns.layer = 1 << layers::kEnemy;  // what the ray burns; by number, so it needs no layer names yet
    // Makes a mount with a muzzle flash in the ship's colour. It captures by reference, so it must
    // not be kept beyond this function.
    auto gun = [&](const char* name, float x, float y) {
        GameObject& g = At(ship, name, {x, y, 0});
        AddMuzzleFlash(g, look.flash, order::kShipShot + 1);
        return engine::Ref<GameObject>(g);
    };
    // The side guns mirror each other across x = 0, and the central one sits further forward.
    guns.guns.rightGun = gun("RightGun", 0.27f, 0.18f);
    guns.guns.leftGun = gun("LeftGun", -0.27f, 0.18f);
    guns.guns.centralGun = gun("CentralGun", 0, 0.48f);
    Ray(ship, guns, look.flash);
    Thruster(ship);
    ship.SetActive(false);  // the run shows the chosen one
    return ship;
}

}  // namespace

// The view covers a constant table that lives as long as the program, so callers may keep it.
std::span<const ShipLook> ShipLooks() { return kShips; }

// Keeps the order of ShipLooks, so one index, such as 1 for the Viper, fits both lists.
std::vector<engine::Ref<GameObject>> BuildPlayerShips() {
    std::vector<engine::Ref<GameObject>> ships;
    for (const ShipLook& look : kShips) ships.emplace_back(Ship(look));
    return ships;
}

}  // namespace content
