// ParticleSystem: small sprites emitted over time or in bursts, moving, fading
// and shrinking over their lifetime (muzzle flashes, explosions, click bursts,
// the ray's sparks). It runs on game time, so it freezes with a time scale of 0.
//
// A cycle lasts main.duration seconds: particles are emitted at
// emission.rateOverTime per second and in the bursts; a looping system starts
// the next cycle, another stops emitting and is done once its last particle
// has died. Particles fly from the shape along the object's up direction.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/particles/MinMaxValue.h"
#include "engine/render/sprite/ColorGradient.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {

enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 1;
        bool loop = false;
        MinMaxValue startLifetime{1};
        MinMaxValue startSpeed{2};    // world units per second
        MinMaxValue startSize{0.2f};  // world units across
        Color startColor = Color::White();
        float gravity = 0;  // world units per second squared, downwards
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 0;
        std::vector<Burst> bursts;
    };
    enum class ShapeType { Point, Circle, Cone };
    struct ShapeModule {
        ShapeType type = ShapeType::Cone;
        float radius = 0;  // emitting area (Circle, Cone base)
        float angle = 25;  // Cone: half the spread, degrees from up
        float arc = 360;   // Circle: the part of the circle used, degrees from up, counter-clockwise
    };
    struct ColorOverLifetime {
        bool enabled = false;
        ColorGradient color;
    };
    struct SizeOverLifetime {
        bool enabled = false;
        float start = 1, end = 0;  // factors of the start size
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;
    SpriteRef sprite;  // a soft round dot when empty
    BlendMode blend = BlendMode::Additive;

    void Play();
    // Stops emitting; the particles alive go on (unless `clear`).
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { particles_.clear(); }

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void Draw(DrawList& out, const WorldView& view) const override;

    // Advances the simulation by `dt` seconds (OnFrame does, with game time).
    void Simulate(float dt);

private:
    struct Particle {
        Vector2 position;  // local or world, as the simulation space says
        Vector2 velocity;
        float age, lifetime, size;
    };
    void Advance(float dt);
    void EmitCycle(float from, float to);
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool startPending_ = false;
};

}  // namespace engine
