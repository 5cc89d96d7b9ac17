// Explosions, impacts and the floating score of a kill.
#include <memory>

#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "content/ui/HudBand.h"
#include "engine/anim/Animator.h"
#include "engine/render/text/TextMesh.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/KeepInView.h"
#include "game/scene/VisualEffect.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

struct Life {
    float seconds = 0;
    bool pooled = false;  // goes back to the pool when it ends, instead of being destroyed
};

// The seconds given should outlast the effect's longest particle, or the object goes while sparks
// still show: ImpactFX lives 0.4 against sparks of up to 0.25.
void Lifetime(GameObject& go, const Life& life) {
    auto& fx = go.AddComponent<game::VisualEffect>();
    fx.destructionTime = life.seconds;
    fx.isPooled = life.pooled;
}

struct Blast {
    float scale = 1;
    bool pooled = false;
};

void Explosion(GameObject& go, const Blast& blast) {
    const auto [scale, pooled] = blast;
    // Fixed whatever the scale, since the particle lifetimes below do not grow with it: 1.1 covers
    // sparks of 0.7 and smoke of 1.0.
    Lifetime(go, {.seconds = 1.1f, .pooled = pooled});
    // Scale multiplies number, speed and size together, and the cast drops the fraction: at 2.2
    // the 26 sparks become 57, at 1.8 they become 46.
    AddBurst(go, {.count = static_cast<int>(26 * scale),
                  .speed = 4.5f * scale,
                  .size = 0.28f * scale,
                  .lifetime = 0.7f,
                  .from = {1, 0.85f, 0.5f, 1},
                  .to = {1, 0.25f, 0.1f, 0}});
    // The smoke sits on a child, so it goes with the explosion, and one order lower, so that the
    // sparks are drawn over it.
    auto& smoke = AddBurst(go.AddChild("Smoke"), {.count = static_cast<int>(10 * scale),
                                                  .speed = 1.2f * scale,
                                                  .size = 0.6f * scale,
                                                  .lifetime = 1.0f,
                                                  .from = {0.6f, 0.45f, 0.5f, 0.5f},
                                                  .to = {0.2f, 0.15f, 0.25f, 0},
                                                  .sortingOrder = order::kEffect - 1});
    smoke.sprite = nullptr;  // the soft dot
    // Alpha blending lets the dark end of the smoke dim what lies behind it, which added light
    // could not do.
    smoke.blend = engine::BlendMode::Alpha;
}

// The clip drives a child called Text and lasts 0.8 seconds, so both must agree with FloatingScore
// below. The text pops from 0.6 to 1.15 of its size by 0.12, settles at 1 by 0.25, and fades from
// 0.5 to the end.
std::shared_ptr<engine::AnimatorController> RiseAndFade() {
    auto clip = std::make_shared<engine::AnimationClip>("ScoreRise", 0.8f, false);
    clip->AddCurve("Text", engine::AnimatedProperty::Alpha, {{0, 1}, {0.5f, 1}, {0.8f, 0}});
    clip->AddCurve("Text", engine::AnimatedProperty::LocalScale, {{0, 0.6f}, {0.12f, 1.15f}, {0.25f, 1}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Rise", clip);
    return c;
}

}  // namespace

// AddEnemyPrefabs fetches Explosion and RayBurn as soon as it is called, so these must be
// registered before it. The boss builders fetch BigExplosion and RayBurn later, when they run.
void AddEffectPrefabs(PrefabSet& set) {
    set.Add("Explosion", PrefabKind::Effect, [](GameObject& go) { Explosion(go, {.scale = 1, .pooled = true}); });
    // Not pooled, so it is destroyed when its time is up, as is ShipExplosion.
    set.Add("BigExplosion", PrefabKind::Effect, [](GameObject& go) { Explosion(go, {.scale = 2.2f}); });
    set.Add("ShipExplosion", PrefabKind::Effect, [](GameObject& go) { Explosion(go, {.scale = 1.8f}); });
    set.Add("RocketBlast", PrefabKind::Effect, [](GameObject& go) {
        Lifetime(go, {.seconds = 0.8f});
        AddBurst(go, {.count = 30,
                      .speed = 5.5f,
                      .size = 0.32f,
                      .lifetime = 0.5f,
                      .from = {1, 0.75f, 0.35f, 1},
                      .to = {1, 0.2f, 0.05f, 0}});
    });
    set.Add("ImpactFX", PrefabKind::Effect, [](GameObject& go) {
        Lifetime(go, {.seconds = 0.4f});
        AddBurst(go, {.count = 6,
                      .speed = 2.5f,
                      .size = 0.14f,
                      .lifetime = 0.25f,
                      .from = {0.7f, 1, 1, 1},
                      .to = {0.2f, 0.6f, 1, 0}});
    });
    // Has no Lifetime, unlike the other effects here, so nothing in the template ends it.
    set.Add("ClickBurst", PrefabKind::Effect, [](GameObject& go) {
        auto& burst = AddBurst(go, {.count = 18,
                                    .speed = 3.2f,
                                    .size = 0.16f,
                                    .lifetime = 0.45f,
                                    .from = {0.75f, 0.95f, 1, 1},
                                    .to = {0.3f, 0.6f, 1, 0},
                                    .sortingOrder = order::kText});
        burst.shape.type = engine::ParticleSystem::ShapeType::Circle;
        // Widens the circle from the 0.1 that AddBurst sets, so the sparks start spread out around
        // the centre.
        burst.shape.radius = 0.5f;
    });
    set.Add("RayBurn", PrefabKind::Effect, [](GameObject& go) {
        Lifetime(go, {.seconds = 0.3f, .pooled = true});
        AddBurst(go, {.count = 5,
                      .speed = 1.5f,
                      .size = 0.16f,
                      .lifetime = 0.25f,
                      .from = {0.7f, 1, 0.7f, 1},
                      .to = {0.2f, 1, 0.4f, 0}});
    });
    set.Add("FloatingScore", PrefabKind::Effect, [](GameObject& go) {
        constexpr float kRise = 1.1f, kLife = 0.8f;
        Lifetime(go, {.seconds = kLife, .pooled = true});
        go.AddComponent<game::DirectMoving>().speed = kRise;
        // It starts low enough that its text, 0.2 above its centre, ends its rise
        // under the HUD band, and far enough from a side for four digits.
        auto& place = go.AddComponent<game::KeepInView>();
        // The rise covers 1.1 * 0.8 = 0.88, so with the text's 0.2 the start is held 1.08 below
        // the band.
        place.topMargin = ui::kHudBandWorldHeight + kRise * kLife + 0.2f;
        place.sideMargin = 0.45f;
        place.clearance = {0.8f, 0.42f};  // four digits across, a line at its pop's largest up
        // The clip scales and fades this child while DirectMoving moves its parent, so the two do
        // not disturb each other.
        GameObject& label = go.AddChild("Text");
        auto& text = label.AddComponent<engine::TextMesh>();
        text.fontSize = 30;
        text.bold = true;
        text.sortingOrder = order::kText;
        text.SetColor({1, 0.92f, 0.45f, 1});
        go.AddComponent<engine::Animator>().controller = RiseAndFade();
    });
}

}  // namespace content
