/*
 * Simulates short-lived particles and draws them as square quads. OnFrame hands the game's time
 * step to Simulate, which first ages and moves the living particles and then emits new ones
 * through EmitCycle, so a newborn stays where it spawned until the next step. Spawn fixes
 * lifetime, size and starting velocity at birth, while Draw works out fading and shrinking from
 * the age and leaves the particles untouched.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/sprite/SpriteFactory.h"

namespace engine {

namespace {
// Turns counter-clockwise with y up: (0, 1) by 90 degrees becomes (-1, 0).
Vector2 Turn(Vector2 v, float degrees) {
    const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    Stop(true);
}

void ParticleSystem::Play() {
    // A one-shot system that has stopped emitting still counts as playing until Simulate finds its
    // last particle gone; a Play before then does nothing.
    if (playing_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    // The bursts at time 0 go off at the next simulation step, so that a
    // system played as it is added can still be set up first.
    startPending_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = startPending_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::OnFrame() { Simulate(Time::deltaTime()); }

void ParticleSystem::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= main.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before this step's emission, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float dt) {
    if (dt > 0) Advance(dt);
    // The range is open at its start, so a burst at time 0 is only caught by starting below 0; the
    // negative start also skips the steady rate. This comes before the dt check, so the first
    // bursts appear even while game time stands still.
    if (startPending_ && emitting_) EmitCycle(-1, 0);
    startPending_ = false;
    if (dt <= 0) return;
    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    // The loop below takes one duration off per pass and would never end with a duration of 0.
    const float duration = std::max(main.duration, 1e-3f);
    float from = time_, to = time_ + dt;
    // One step may cross the end of a cycle, even several times. Looping with duration 1, time 0.9
    // and dt 0.3, it emits for (0.9, 1], then the bursts at 0, then (0, 0.2], and time_ ends at
    // 0.2.
    while (emitting_) {
        const float end = std::min(to, duration);
        EmitCycle(from, end);
        if (to < duration) break;
        if (!main.loop) {
            emitting_ = false;
            break;
        }
        from = 0;
        to -= duration;
        EmitCycle(-1, 0);
    }
    time_ = emitting_ ? to : duration;
}

// Emission over the cycle time (from, to].
void ParticleSystem::EmitCycle(float from, float to) {
    if (!emission.enabled) return;
    for (const Burst& b : emission.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
    if (from < 0) return;
    // The fraction carries over, so low rates work at short steps: 10 per second at 0.016 s adds
    // 0.16 a step, and the seventh step reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += emission.rateOverTime * (to - from);
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector2 offset, dir{0, 1};
    switch (shape.type) {
        case ShapeType::Point:
            break;
        case ShapeType::Circle: {
            const float a = Random::Range(0.0f, std::clamp(shape.arc, 0.0f, 360.0f));
            dir = Turn({0, 1}, a);
            // The square root spreads particles evenly over the area: half the radius encloses a
            // quarter of the disc, and sqrt(0.25) is 0.5.
            offset = dir * (shape.radius * std::sqrt(Random::value()));
            break;
        }
        case ShapeType::Cone:
            offset = {Random::Range(-shape.radius, shape.radius), 0};
            dir = Turn({0, 1}, Random::Range(-shape.angle, shape.angle));
            break;
    }
    Particle p;
    p.age = 0;
    // Draw divides the age by the lifetime, so it must stay above 0.
    p.lifetime = std::max(main.startLifetime.Evaluate(Random::value()), 1e-3f);
    p.size = main.startSize.Evaluate(Random::value());
    p.velocity = dir * main.startSpeed.Evaluate(Random::value());
    p.position = offset;
    if (main.simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        // Placed in the world at birth, the particle no longer follows the object. The velocity is
        // turned but not scaled.
        p.position = t.TransformPoint(offset).xy();
        p.velocity = Turn(p.velocity, t.rotation());
    }
    particles_.push_back(p);
}

void ParticleSystem::Draw(DrawList& out, const WorldView& view) const {
    if (particles_.empty()) return;
    const SpriteRef& picture = sprite ? sprite : SpriteFactory::SoftDot();
    const Transform& t = transform();
    const bool local = main.simulationSpace == SimulationSpace::Local;
    const Vector2 origin = t.position().xy();
    const float turn = t.rotation();
    const float scale = local ? std::fabs(t.lossyScale().x) : 1.0f;
    const float c = std::cos(turn * kDeg2Rad), s = std::sin(turn * kDeg2Rad);
    const Rect screen{{0, 0}, view.screenSize};
    out.Begin(*picture->texture(), blend, gameObject().name());
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        Vector2 at = p.position;
        // Local particles are scaled, turned and shifted only here, so those already flying move
        // with the object.
        if (local) at = origin + Vector2{at.x * c - at.y * s, at.x * s + at.y * c} * scale;
        float size = p.size * scale;
        if (sizeOverLifetime.enabled) size *= mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, life);
        Color color = main.startColor;
        if (colorOverLifetime.enabled) color = color * colorOverLifetime.color.Evaluate(life);
        const float side = size * view.pixelsPerUnit;
        const Rect quad = Rect::FromCentre(view.ToScreen(at), {side, side});
        // One that has flown off the screen costs the driver a clipping pass.
        if (quad.Overlaps(screen)) out.AddQuad(quad, color);
    }
}

}  // namespace engine
