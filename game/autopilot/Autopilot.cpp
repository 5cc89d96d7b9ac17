#include "game/autopilot/Autopilot.h"

#include <cmath>
#include <limits>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/camera/Camera.h"
#include "game/autopilot/EscapeMap.h"
#include "game/enemies/FollowThePath.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/Tags.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/Projectile.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kShipRadius = 0.32f;  // the ship's box, as a circle
constexpr float kMargin = 0.3f;       // room kept around every threat
// Seconds looked ahead: a shot is dodged at the last moment, but a ship that
// waits under a falling rock or a diving enemy has to see it coming for longer.
constexpr float kShotHorizon = 1.0f;
constexpr float kCollisionHorizon = 2.0f;
// A spot with no way out before a rock or a ship comes down on it.
constexpr float kCornered = 150;

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y; }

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

float RadiusOf(const GameObject& go, float fallback) {
    const auto* collider = go.GetComponent<engine::Collider2D>();
    if (!collider) return fallback;
    const engine::TriggerShape shape = collider->worldShape();
    return std::max(shape.extent.x, shape.extent.y);
}

struct Approach {
    float distance = std::numeric_limits<float>::max();
    float time = 0;
};

// The closest the ship comes to `m` within the look-ahead when it heads for `to`
// at the finger's pace and then waits there. Ship and mover both go in straight
// lines, so each of the two legs has its closest point in closed form: no step
// of the look-ahead can jump over a threat.
Approach Closest(Vector3 from, Vector3 to, float speed, const Autopilot::Mover& m, float horizon) {
    const float travel = Vector3::Distance(from, to) / speed;
    const Vector3 heading = travel > 0 ? (to - from) / travel : Vector3{};
    const float arrival = std::min(travel, horizon);
    Approach best;
    // The gap is `gap + closing * s` for s from 0 to `length`.
    auto leg = [&best](Vector3 gap, Vector3 closing, float start, float length) {
        const float speed2 = Dot(closing, closing);
        const float s = speed2 > 0 ? std::clamp(-Dot(gap, closing) / speed2, 0.0f, length) : 0;
        const float d = (gap + closing * s).Length();
        if (d < best.distance) best = {d, start + s};
    };
    leg(from - m.position, heading - m.velocity, 0, arrival);
    if (arrival < horizon) leg(to - (m.position + m.velocity * arrival), -m.velocity, arrival, horizon - arrival);
    return best;
}

// What heading for `c` risks: a bullet costs a life, a collision every life;
// the nearer and the sooner, the worse.
float Danger(const Autopilot::Situation& s, Vector3 c) {
    float danger = 0;
    for (const Autopilot::Mover& m : s.threats) {
        const float reach = m.radius + kShipRadius + kMargin;
        const float horizon = m.lethal ? kCollisionHorizon : kShotHorizon;
        const Approach a = Closest(s.ship, c, s.shipSpeed, m, horizon);
        if (a.distance < reach)
            danger += (m.lethal ? 120.0f : 40.0f) * (1 - a.distance / reach) * (1 - 0.6f * a.time / horizon);
    }
    return danger;
}

EscapeMap EscapesOf(const Autopilot::Situation& s) {
    std::vector<EscapeMap::Mover> lethal;
    for (const Autopilot::Mover& m : s.threats)
        if (m.lethal) lethal.push_back({m.position, m.velocity, m.radius});
    return EscapeMap({s.minX, s.maxX, s.minY, s.maxY, s.shipHalfSize, s.shipSpeed}, lethal);
}

}  // namespace

Autopilot::Situation Autopilot::Look(const engine::Transform& ship) {
    Situation s;
    s.ship = ship.position();
    if (const auto* box = ship.gameObject().GetComponent<engine::Collider2D>()) {
        s.shipHalfSize = box->worldShape().extent;
    }
    s.shipSpeed = PlayerMoving::instance->pointerSpeed;
    const Borders& b = PlayerMoving::instance->borders;
    s.minX = b.minX;
    s.maxX = b.maxX;
    s.minY = b.minY;
    s.maxY = b.maxY;
    for (GameObject* go : engine::FindAllWithTag(tags::kProjectile)) {
        const auto* p = go->GetComponent<Projectile>();
        if (p && p->enemyBullet)
            s.threats.push_back({go->transform().position(), VelocityOf(*go), RadiusOf(*go, 0.1f), false});
    }
    for (const char* tag : {tags::kEnemy, tags::kAsteroid, tags::kBoss, tags::kMiniBoss}) {
        for (GameObject* go : engine::FindAllWithTag(tag)) {
            const Vector3 at = go->transform().position();
            s.threats.push_back({at, VelocityOf(*go), RadiusOf(*go, 0.4f), true});
            s.targets.push_back(at);
        }
    }
    for (GameObject* go : engine::FindAllWithTag(tags::kBonus)) s.pickups.push_back(go->transform().position());
    return s;
}

Vector3 Autopilot::ChooseTarget(const Situation& s) {
    Vector3 best = s.ship;
    float bestCost = std::numeric_limits<float>::max();
    const EscapeMap escapes = EscapesOf(s);
    const float rows[] = {s.minY + 0.2f, s.minY + 0.9f, s.minY + 1.7f, s.minY + 2.6f, s.minY + 3.6f};
    for (float y : rows) {
        if (y > s.maxY) continue;
        for (float x = s.minX; x <= s.maxX + 1e-4f; x += 0.2f) {
            const Vector3 c{x, y, 0};
            // A side of the field leaves one way out.
            const float wall = std::min(x - s.minX, s.maxX - x);
            float cost = 0.15f * Vector3::Distance(c, s.ship) + 0.1f * (y - s.minY) +
                         1.5f * std::max(0.0f, 0.8f - wall) + Danger(s, c) +
                         (escapes.SafeRoute(s.ship, c) ? 0 : kCornered);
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

// The ship is the autopilot's only while it can be steered in a running level.
bool Autopilot::ShipInPlay() {
    const PlayerMoving* moving = PlayerMoving::instance.get();
    const GalaxyManager* progress = GalaxyManager::instance.get();
    return moving && engine::Camera::main() && moving->gameObject().activeInHierarchy() && moving->controlIsActive &&
           progress && progress->IsRunning();
}

bool Autopilot::PlayerTouching() {
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).fingerId != kFinger) return true;
    return false;
}

void Autopilot::OnFrame() {
    untouchedFor_ = PlayerTouching() ? 0 : untouchedFor_ + engine::Time::unscaledDeltaTime();
    if (untouchedFor_ < kYieldSeconds || !ShipInPlay()) {
        Release();
        return;
    }
    const PlayerMoving& moving = *PlayerMoving::instance;
    const Vector3 ship = moving.transform().position();
    sinceLook_ += engine::Time::deltaTime();
    if (!pressed_ || sinceLook_ >= reactionSeconds) {
        aim_ = ChooseTarget(Look(moving.transform()));
        sinceLook_ = 0;
    }
    Vector3 aim = aim_;
    // Steering that follows the finger's movement would jump the ship: move it
    // no faster than it flies to a finger.
    if (moving.handlingType == HandlingType::offset)
        aim = Vector3::MoveTowards(ship, aim, moving.pointerSpeed * engine::Time::deltaTime());
    // A touch that begins in offset mode only sets where the steering starts from.
    const bool anchoring = !pressed_ && moving.handlingType == HandlingType::offset;
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(anchoring ? ship : moving.FingerFor(aim));
    if (!pressed_) {
        engine::Input::Press(kFinger, {screen.x, screen.y});
        pressed_ = true;
    } else {
        engine::Input::MoveTo(kFinger, {screen.x, screen.y});
    }
}

Autopilot& Autopilot::Spawn(float reactionSeconds) {
    engine::GameObject& pilot = engine::CreateObject("Autopilot");
    pilot.MarkSurviveSceneLoad();
    auto& autopilot = pilot.AddComponent<Autopilot>();
    autopilot.reactionSeconds = reactionSeconds;
    return autopilot;
}

void Autopilot::OnDeactivated() { Release(); }

void Autopilot::Release() {
    if (!pressed_) return;
    engine::Input::Release(kFinger);
    pressed_ = false;
}

}  // namespace game
