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

void Lifetime(GameObject& go, float seconds, bool pooled) {
    auto& fx = go.AddComponent<game::VisualEffect>();
    fx.destructionTime = seconds;
    fx.isPooled = pooled;
}

void Explosion(GameObject& go, float scale, bool pooled) {
    Lifetime(go, 1.1f, pooled);
    AddBurst(go, static_cast<int>(26 * scale), 4.5f * scale, 0.28f * scale, 0.7f, {1, 0.85f, 0.5f, 1},
             {1, 0.25f, 0.1f, 0}, order::kEffect);
    auto& smoke = AddBurst(go.AddChild("Smoke"), static_cast<int>(10 * scale), 1.2f * scale, 0.6f * scale, 1.0f,
                           {0.6f, 0.45f, 0.5f, 0.5f}, {0.2f, 0.15f, 0.25f, 0}, order::kEffect - 1);
    smoke.sprite = nullptr;  // the soft dot
    smoke.blend = engine::BlendMode::Alpha;
}

std::shared_ptr<engine::AnimatorController> RiseAndFade() {
    auto clip = std::make_shared<engine::AnimationClip>("ScoreRise", 0.8f, false);
    clip->AddCurve("Text", engine::AnimatedProperty::Alpha, {{0, 1}, {0.5f, 1}, {0.8f, 0}});
    clip->AddCurve("Text", engine::AnimatedProperty::LocalScale, {{0, 0.6f}, {0.12f, 1.15f}, {0.25f, 1}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Rise", clip);
    return c;
}

}  // namespace

void AddEffectPrefabs(PrefabSet& set) {
    set.Add("Explosion", PrefabKind::Effect, [](GameObject& go) { Explosion(go, 1, true); });
    set.Add("BigExplosion", PrefabKind::Effect, [](GameObject& go) { Explosion(go, 2.2f, false); });
    set.Add("ShipExplosion", PrefabKind::Effect, [](GameObject& go) { Explosion(go, 1.8f, false); });
    set.Add("RocketBlast", PrefabKind::Effect, [](GameObject& go) {
        Lifetime(go, 0.8f, false);
        AddBurst(go, 30, 5.5f, 0.32f, 0.5f, {1, 0.75f, 0.35f, 1}, {1, 0.2f, 0.05f, 0}, order::kEffect);
    });
    set.Add("ImpactFX", PrefabKind::Effect, [](GameObject& go) {
        Lifetime(go, 0.4f, false);
        AddBurst(go, 6, 2.5f, 0.14f, 0.25f, {0.7f, 1, 1, 1}, {0.2f, 0.6f, 1, 0}, order::kEffect);
    });
    set.Add("ClickBurst", PrefabKind::Effect, [](GameObject& go) {
        auto& burst = AddBurst(go, 18, 3.2f, 0.16f, 0.45f, {0.75f, 0.95f, 1, 1}, {0.3f, 0.6f, 1, 0}, order::kText);
        burst.shape.type = engine::ParticleSystem::ShapeType::Circle;
        burst.shape.radius = 0.5f;
    });
    set.Add("RayBurn", PrefabKind::Effect, [](GameObject& go) {
        Lifetime(go, 0.3f, true);
        AddBurst(go, 5, 1.5f, 0.16f, 0.25f, {0.7f, 1, 0.7f, 1}, {0.2f, 1, 0.4f, 0}, order::kEffect);
    });
    set.Add("FloatingScore", PrefabKind::Effect, [](GameObject& go) {
        constexpr float kRise = 1.1f, kLife = 0.8f;
        Lifetime(go, kLife, true);
        go.AddComponent<game::DirectMoving>().speed = kRise;
        // It starts low enough that its text, 0.2 above its centre, ends its rise
        // under the HUD band, and far enough from a side for four digits.
        auto& place = go.AddComponent<game::KeepInView>();
        place.topMargin = ui::kHudBandWorldHeight + kRise * kLife + 0.2f;
        place.sideMargin = 0.45f;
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
