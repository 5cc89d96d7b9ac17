// A headless game holding only what the ship works with: a camera over the
// 1080 x 1920 screen, the progress store, a run controller, an object pool, a
// sound manager whose clips carry their own field names (so the null audio
// backend tells which one played), the lives and power images of the HUD, and
// one ship with its movement, health and weapons, three guns and a ray.
//
// The constructor builds all of it; Start() runs the first frame. Anything the
// first frame reads (border offsets, the shield booster flag) is set in between.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/runtime/Runtime.h"

namespace engine {
class Camera;
class Image;
class LineRenderer;
}  // namespace engine

namespace game {
class GalaxyManager;
class GameController;
class Player;
class PlayerMoving;
class PlayerShooting;
class PoolingController;
enum class ActiveShootingMode : int32_t;
}  // namespace game

namespace testing_support {

class ShipRig {
public:
    static constexpr int kTargetLayer = 10;  // what the ray can hit
    static constexpr float kRayRate = 0.2f;  // the ray's tick period at power 1

    explicit ShipRig(double frameTime = 1.0 / 60.0);
    ~ShipRig();
    ShipRig(const ShipRig&) = delete;
    ShipRig& operator=(const ShipRig&) = delete;

    // The first frame; the progress store's hand-over to the menus is called off.
    void Start();
    // Play as the run controller starts it, firing `mode` at `power`.
    void Fire(game::ActiveShootingMode mode, int power);

    double now() { return rt.core().clock().time(); }
    // Whole frames until the game clock reads `time` (within a microsecond).
    void RunUntilTime(double time);
    void RunFor(double seconds) { RunUntilTime(now() + seconds); }

    // Plays of the clip named `clip` on the effect and interface channels.
    int Plays(const std::string& clip) const;
    // Whether the ray's hum sounds now.
    bool RayHumming() const;
    // Copies of `prefab` in the pool that are out (active), in creation order.
    std::vector<engine::GameObject*> Out(const engine::Prefab& prefab) const;
    // Name of the picture the lives and power images show ("" for none).
    std::string LivesShown() const;
    std::string PowerShown() const;
    // Times the shield animator took the trigger "Impact".
    int impacts() const { return impacts_; }
    bool ShieldShown() const;

    // A box of 0.6 on the ray's layer, tagged `tag`; a Target also carries an
    // enemy component of type T (Enemy, BossController, MiniBossController).
    engine::GameObject& Obstacle(const std::string& tag, engine::Vector3 at);
    template <class T>
    T& Target(const std::string& tag, engine::Vector3 at, int health = 100);

    // Templates first: the copies made from them go before them.
    engine::Prefab laserShot, swirlingPair, rocket, blast;

    engine::NullAudioBackend* audio;  // owned by rt
    engine::Runtime rt;
    engine::Camera* camera = nullptr;
    game::GalaxyManager* progress = nullptr;
    game::GameController* run = nullptr;
    game::PoolingController* pool = nullptr;
    engine::GameObject* ship = nullptr;
    game::Player* player = nullptr;
    game::PlayerMoving* moving = nullptr;
    game::PlayerShooting* shooting = nullptr;
    engine::LineRenderer* beam = nullptr;

private:
    static engine::RuntimeOptions Options(double frameTime, engine::NullAudioBackend*& audio);
    void BuildServices();
    void BuildShip();
    void Guns();
    void Ray();

    engine::Image* livesImage_ = nullptr;
    engine::Image* powerImage_ = nullptr;
    int impacts_ = 0;
};

template <class T>
T& ShipRig::Target(const std::string& tag, engine::Vector3 at, int health) {
    engine::Core::BuildScope scope;  // the health is set before its hooks run
    T& enemy = Obstacle(tag, at).AddComponent<T>();
    enemy.health = health;
    return enemy;
}

}  // namespace testing_support
