// The templates of the bosses and mini-bosses, one per row of BossDefinitions:
// the rig's parts, the hit box, the controller with its muzzles and sounds, the
// health bar and warning banner of its own HUD, the blasts of its death, and
// its animator.
#include <map>
#include <string>

#include "content/art/Art.h"
#include "content/audio/GameSounds.h"
#include "content/prefabs/BossAnimations.h"
#include "content/prefabs/BossParts.h"
#include "content/prefabs/Layers.h"
#include "content/prefabs/Parts.h"
#include "content/prefabs/PrefabSet.h"
#include "content/ui/HudBand.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Slider.h"
#include "game/enemies/BossController.h"
#include "game/enemies/ControlSonidosFx.h"
#include "game/enemies/HealthBar.h"
#include "game/enemies/MiniBossController.h"
#include "game/enemies/TurretAim.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kBossFlash{1, 0.55f, 0.85f, 1};
// NamesOf and AddBlasts both count to this, so the animator's list of blasts matches the children
// Blast0 to Blast6. Raising it needs new positions in AddBlasts; lowering it below the seven
// listed there does not compile.
constexpr int kBlasts = 7;

// Parts of one picture used twice get a number, so that clips can tell them apart.
void NameEveryPartOnce(const BossLooks& looks) {
    // One count runs through arms, turrets and lights, so a name repeated across lists is caught
    // too. The first holder keeps its name: two parts called Boss1Turret end as Boss1Turret and
    // Boss1Turret 2.
    std::map<std::string, int> seen;
    const auto rename = [&](GameObject& part) {
        const int n = ++seen[part.name()];
        if (n > 1) part.SetName(part.name() + " " + std::to_string(n));
    };
    for (const auto* list : {&looks.arms, &looks.turrets})
        for (const auto& part : *list) rename(*part);
    for (const auto& light : looks.lights) rename(light->gameObject());
}

// Copies the names as they stand, so it must run after NameEveryPartOnce, or two parts would be
// listed under one name. A rig may have no glow, and then that name is skipped.
BossPartNames NamesOf(const BossLooks& looks) {
    BossPartNames names;
    for (const auto& arm : looks.arms) names.arms.push_back(arm->name());
    for (const auto& turret : looks.turrets) names.turrets.push_back(turret->name());
    for (const auto& light : looks.lights) names.lights.push_back(light->gameObject().name());
    if (looks.glow) names.glow = looks.glow->name();
    for (int i = 0; i < kBlasts; ++i) names.blasts.push_back("Blast" + std::to_string(i));
    return names;
}

// The muzzles of one barrel fan out `spread` degrees apart about straight down.
void FanOut(const std::vector<engine::Ref<GameObject>>& muzzles, float spread) {
    // The parent transform tells the barrels apart, so muzzles on different parts fan separately,
    // and those of one barrel keep their order in the list.
    std::map<const engine::Transform*, std::vector<GameObject*>> byBarrel;
    for (const auto& m : muzzles) byBarrel[m->transform().parent()].push_back(m.get());
    for (auto& [barrel, group] : byBarrel)
        for (std::size_t i = 0; i < group.size(); ++i) {
            // With a spread of 10, three muzzles get offsets -10, 0 and 10 and so turn to 190, 180
            // and 170; two get 185 and 175; a lone one stays at 180. A group exists only once a
            // muzzle is in it, so size() - 1 cannot wrap below zero.
            const float offset = (static_cast<float>(i) - static_cast<float>(group.size() - 1) / 2) * spread;
            group[i]->transform().SetLocalRotation(180 - offset);
        }
}

// Blasts scattered over the hull, which the death sets off one after another.
void AddBlasts(GameObject& boss, Vector2 hull) {
    // Fractions of the hit box, measured from its centre and kept within half its size, so they
    // suit a boss of any size: on a hull 4 wide and 2 high the first lands at (-1.2, 0.2).
    const Vector2 at[kBlasts] = {{-0.3f, 0.1f},    {0.35f, -0.2f}, {-0.1f, -0.35f}, {0.4f, 0.3f},
                                 {-0.42f, -0.15f}, {0.1f, 0.4f},   {0, 0}};
    for (int i = 0; i < kBlasts; ++i) {
        GameObject& blast = boss.AddChild("Blast" + std::to_string(i));
        blast.transform().SetLocalPosition(Vector2{at[i].x * hull.x, at[i].y * hull.y});
        AddBurst(blast, {.count = 22,
                         .speed = 3.5f,
                         .size = 0.3f,
                         .lifetime = 0.55f,
                         .from = {1, 0.9f, 0.55f, 1},
                         .to = {1, 0.3f, 0.1f, 0}});
        // A burst plays when its object is activated, so the blasts must start inactive or they
        // would go off as the boss appears.
        blast.SetActive(false);
    }
}

// The boss's own HUD: its health bar under the HUD band and the warning banner.
void AddHud(GameObject& boss, game::BossBase& controller) {
    using namespace ui;
    GameObject& hud = boss.AddChild("BossHud");
    hud.AddComponent<engine::Canvas>().sortingOrder = -1;  // under the pause, game-over and win panels
    hud.AddComponent<engine::RectTransform>();
    GameObject& bar = Element(hud, "Bar", {kTop, {760, 46}, {0, -(kHudBandHeight + 24)}, {0.5f, 1}});
    AddImage(bar, ArtSprite("BarFrame"));
    engine::Image& fill = AddImage(Fill(bar, "Fill", 5), ArtSprite("BarFill"), Color::FromBytes(255, 80, 120));
    fill.type = engine::Image::Type::Filled;
    bar.AddComponent<engine::Slider>().fillImage = fill;
    bar.AddComponent<game::HealthBar>();
    // The controller gets the bar and the banner here, so it has to exist before AddHud is called.
    controller.sliderBar = bar;
    controller.warning = Display(Label(hud, "Warning", {kCentre, {1000, 220}, {0, -60}}, "WARNING", 120,
                                       engine::TextAnchor::MiddleCentre, Color::FromBytes(255, 70, 70), true));
}

void AddSounds(GameObject& boss) {
    auto& source = boss.AddComponent<engine::AudioSource>();
    source.volume = 0.8f;
    auto& fx = boss.AddComponent<game::ControlSonidosFx>();
    fx.audioWarning = GameSound("bossWarning");
    fx.audioInicioMontaje = GameSound("bossEntrance");
}

// Returns the shared base, so that BuildBoss fills in both kinds the same way; the explosion sound
// is set here, while the type is still known to be the mini-boss's.
game::BossBase& AddController(GameObject& go, const BossDefinition& d) {
    if (!d.miniBoss) return go.AddComponent<game::BossController>();
    auto& mini = go.AddComponent<game::MiniBossController>();
    mini.AudioExplosion = GameSound("miniBossExplosion");
    return mini;
}

// The order matters: parts are made, then renamed, then give their muzzles and sprites to the
// controller; the HUD needs that controller, and the animator needs the final names.
void BuildBoss(GameObject& go, const BossDefinition& d, const BossRig& rig, const PrefabSet& set) {
    go.SetTag(d.miniBoss ? "MiniBossEnemy" : "BossEnemy");
    go.SetLayer(layers::kEnemy);
    go.transform().SetPosition({0, kBossEntranceTop, 0});
    const BossLooks looks = AddBossParts(go, rig, order::kEnemy + 2);
    NameEveryPartOnce(looks);
    AddBox(go, d.hitBox);
    go.AddComponent<engine::Rigidbody2D>();
    for (const auto& turret : looks.turrets) turret->AddComponent<game::TurretAim>();
    // Just the first attack is fanned: the second set of muzzles keeps the rotation AddBossParts
    // gave it, and attack2.turn goes to the controller instead.
    FanOut(looks.muzzles1, d.attack1.spread);
    for (const auto* list : {&looks.muzzles1, &looks.muzzles2})
        for (const auto& m : *list) AddMuzzleFlash(*m, kBossFlash, order::kEnemyShot + 1);
    AddBlasts(go, d.hitBox);
    AddSounds(go);

    game::BossBase& boss = AddController(go, d);
    boss.health = d.health;
    boss.scoreReward = d.score;
    boss.isPooled = false;
    boss.destructionVFX = &set.Get("BigExplosion");
    boss.hitRayEffect = &set.Get("RayBurn");
    boss.Projectile = set.Find(d.attack1.shot);
    boss.Proyectile2 = set.Find(d.attack2.shot);
    boss.fire1PosMuzzle = looks.muzzles1;
    boss.fire2PosMuzzle = looks.muzzles2;
    boss.sprites = looks.sprites;
    boss.AudioFire1 = GameSound(d.attack1.sound);
    boss.AudioFire2 = GameSound(d.attack2.sound);
    boss.secondAttackTurn = d.attack2.turn;
    AddHud(go, boss);

    // One controller per row, shared by every copy: the part names are the same in each.
    static std::map<std::string, std::shared_ptr<engine::AnimatorController>> controllers;
    // The first use of a name inserts an empty pointer, so the animator is made on that build and
    // found ready on later ones.
    auto& controller = controllers[d.name];
    if (!controller) controller = BossAnimator(d, NamesOf(looks));
    go.AddComponent<engine::Animator>().controller = controller;
}

}  // namespace

// The boss builders look up the set's other templates when they run, not here. They hold d by
// reference and the rig and set by pointer, so all three must outlive them.
void AddBossPrefabs(PrefabSet& set) {
    const PrefabSet* all = &set;
    for (const BossDefinition& d : BossDefinitions()) {
        const BossRig* rig = FindBossRig(d.name);
        if (!rig) {
            engine::log::Error("boss '{}' has no rig in the art book; it is left out", d.name);
            continue;
        }
        set.Add(d.name, d.miniBoss ? PrefabKind::MiniBoss : PrefabKind::Boss,
                [&d, rig, all](GameObject& go) { BuildBoss(go, d, *rig, *all); });
    }
}

}  // namespace content
