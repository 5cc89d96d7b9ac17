// The ray mode of PlayerShooting: a continuous beam cast every frame from the fire
// point, drawn to the first thing it hits, dealing ticks of 1 damage.
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/Enemy.h"
#include "game/services/SoundManager.h"
#include "game/ship/PlayerShooting.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

float PlayerShooting::RayWidthFor(int power) {
    switch (PatternPower(power)) {
        case 2:
            return 0.3f;
        case 3:
            return 0.35f;
        case 4:
            return 0.4f;
        default:
            return 0.25f;
    }
}

void PlayerShooting::FillListParticlesRay() {
    for (const auto* group : {&guns.rayStartVFX, &guns.rayEndVFX}) {
        if (!*group) continue;
        engine::Transform& t = (*group)->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i)
            if (auto* ps = t.GetChild(i).gameObject().GetComponent<engine::ParticleSystem>())
                particles.emplace_back(ps);
    }
}

void PlayerShooting::SetEstateParticlesRay(bool state) {
    for (auto& ps : particles) {
        if (!ps) continue;
        if (state)
            ps->Play();
        else
            ps->Stop();
    }
}

void PlayerShooting::ShootRay() {
    if (rayLineRenderer) rayLineRenderer->widthMultiplier = RayWidthFor(weaponPower_);
    if (guns.PlayerRay && !guns.PlayerRay->activeSelf()) {
        guns.PlayerRay->SetActive(true);
        SetEstateParticlesRay(true);
    }
    // Asked every frame: a ship that comes back from a game over with the ray on
    // turns its beam on again without passing the switch above.
    if (rayHum && !rayHum->isPlaying() && SoundManager::IsSoundOn()) rayHum->Play();
    if (!guns.rayFirePosition) return;
    engine::Transform& fire = guns.rayFirePosition->transform();
    const Vector3 from = fire.position();
    const auto hit = engine::Physics2D::Raycast(from.xy(), fire.up().xy(), kRayLength, layer);
    if (rayLineRenderer) rayLineRenderer->SetPosition(0, from);
    auto place = [](const engine::Ref<GameObject>& go, Vector3 p) {
        if (go) go->transform().SetPosition(p);
    };
    place(guns.rayStartVFX, from);
    if (!hit) {
        const Vector3 end{from.x, kRayLength, from.z};  // an absolute height, not ahead of the ship
        if (rayLineRenderer) rayLineRenderer->SetPosition(1, end);
        place(guns.rayEndVFX, end);
        return;
    }
    const Vector3 end{hit.point.x, hit.point.y, 0};
    if (rayLineRenderer) rayLineRenderer->SetPosition(1, end);
    place(guns.rayEndVFX, end);

    enemy = DamageReceiver::For(hit.collider->gameObject(), DamageReceiver::Others::AnyEnemy);
    if (!enemy) return;  // it stops the beam but takes nothing
    ShootingMode& ray = shootingModes[static_cast<int>(ActiveShootingMode::Ray)];
    const float now = engine::Time::time();
    if (now > ray.nextFire) {
        enemy->GetDamage(1);
        ray.nextFire = now + ray.fireRate / static_cast<float>(weaponPower_);
    }
}

}  // namespace game
