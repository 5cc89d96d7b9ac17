#include "game/autopilot/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/enemies/FollowThePath.h"
#include "game/scene/DirectMoving.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/Projectile.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// How an object moves: bullets by their mover, enemies by their path (a group's
// members by the group's).
Vector3 VelocityOf(const GameObject& go) {
    if (const auto* mover = go.GetComponent<DirectMoving>()) return go.transform().up() * mover->speed;
    for (const GameObject* g = &go; g; g = g->parent()) {
        const auto* path = g->GetComponent<FollowThePath>();
        if (!path || !path->movingIsActive) continue;
        const auto c = FollowThePath::CreatePoints(path->pathPositions);
        if (c.empty()) break;
        constexpr float kDt = 0.05f;
        const float t = path->currentPathPercent;
        return (FollowThePath::Interpolate(c, t + path->speed / 100 * kDt) - FollowThePath::Interpolate(c, t)) / kDt;
    }
    return {};
}

// Where the ship will be `t` seconds after heading for `to` at the finger's pace.
Vector3 ShipAt(Vector3 from, Vector3 to, float t) {
    return Vector3::MoveTowards(from, to, PlayerMoving::kPointerSpeed * t);
}

}  // namespace

Autopilot::Situation Autopilot::Look(const engine::Transform& ship) const {
    Situation s;
    s.ship = ship.position();
    const Borders& b = PlayerMoving::instance->borders;
    s.minX = b.minX;
    s.maxX = b.maxX;
    s.minY = b.minY;
    s.maxY = b.maxY;
    for (GameObject* go : engine::FindAllWithTag("Projectile")) {
        const auto* p = go->GetComponent<Projectile>();
        if (p && p->enemyBullet) s.threats.push_back({go->transform().position(), VelocityOf(*go), 0.25f});
    }
    for (const char* tag : {"Enemy", "Asteroides", "BossEnemy", "MiniBossEnemy"}) {
        for (GameObject* go : engine::FindAllWithTag(tag)) {
            const Vector3 at = go->transform().position();
            s.threats.push_back({at, VelocityOf(*go), 0.7f});
            s.targets.push_back(at);
        }
    }
    for (GameObject* go : engine::FindAllWithTag("Bonus")) s.pickups.push_back(go->transform().position());
    return s;
}

Vector3 Autopilot::ChooseTarget(const Situation& s) {
    Vector3 best = s.ship;
    float bestCost = std::numeric_limits<float>::max();
    const float rows[] = {s.minY + 0.2f, s.minY + 0.9f, s.minY + 1.7f};
    for (float y : rows) {
        if (y > s.maxY) continue;
        for (float x = s.minX; x <= s.maxX + 1e-4f; x += 0.2f) {
            const Vector3 c{x, y, 0};
            float cost = 0.15f * Vector3::Distance(c, s.ship) + 0.1f * (y - s.minY);
            for (const Mover& m : s.threats) {
                for (float t = 0.05f; t <= 0.8f; t += 0.05f) {
                    const float d = Vector3::Distance(m.position + m.velocity * t, ShipAt(s.ship, c, t));
                    const float reach = m.radius + 0.45f;
                    if (d < reach) cost += 40 * (reach - d) / reach * (1.0f - t);
                }
            }
            float aim = 0;
            for (const Vector3& e : s.targets)
                if (e.y > y + 0.8f)
                    aim = std::max(aim, std::exp(-(e.x - x) * (e.x - x) / 0.15f) * (1 + 0.05f * (8 - e.y)));
            cost -= 2.5f * aim;
            for (const Vector3& p : s.pickups)
                if (p.y > y - 0.5f) cost -= 1.2f * std::exp(-(Vector3::Distance(p, c)) / 0.8f);
            if (cost < bestCost) {
                bestCost = cost;
                best = c;
            }
        }
    }
    return best;
}

void Autopilot::OnFrame() {
    PlayerMoving* moving = PlayerMoving::instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!moving || !camera || !moving->gameObject().activeInHierarchy()) {
        Release();
        return;
    }
    const Vector3 aim = ChooseTarget(Look(moving->transform()));
    const Vector3 screen = camera->WorldToScreenPoint(aim);
    if (!pressed_) {
        engine::Input::Press(kFinger, {screen.x, screen.y});
        pressed_ = true;
    } else {
        engine::Input::MoveTo(kFinger, {screen.x, screen.y});
    }
}

void Autopilot::OnDeactivated() { Release(); }

void Autopilot::Release() {
    if (!pressed_) return;
    engine::Input::Release(kFinger);
    pressed_ = false;
}

}  // namespace game
