/*
 * Builds a headless one-ship game from plain engine objects. The constructor makes the services
 * first, then the ship with its guns and ray, and the run controller last, all in one build scope.
 * A test then calls Start(), usually Fire(), and steps time with the run helpers. Results are read
 * back from the audio backend, the pool, the shield's animator and the sprites on the HUD images.
 */
#include "support/ShipRig.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/levelrun/GameController.h"
#include "game/progress/GalaxyManager.h"
#include "game/scene/PoolingController.h"
#include "game/services/SoundManager.h"
#include "game/ship/Player.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerRay.h"
#include "game/ship/PlayerShooting.h"
#include "game/ship/Projectile.h"
#include "game/ship/Rocket.h"
#include "game/ship/SwirlingProjectileCenter.h"

namespace testing_support {

using engine::GameObject;
using engine::Vector3;

namespace {

// One white pixel is enough, as the sprites are told apart by name, which NameOf reads back.
engine::SpriteRef Picture(const std::string& name) {
    return std::make_shared<engine::Sprite>(
        std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, name));
}

std::string NameOf(const engine::SpriteRef& sprite) { return sprite ? sprite->name() : ""; }

GameObject& At(GameObject& parent, const char* name, Vector3 local) {
    GameObject& go = parent.AddChild(name);
    go.transform().SetLocalPosition(local);
    return go;
}

engine::ParticleSystem& Flash(GameObject& go) {
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    // Off, so that a flash plays only when something starts it.
    ps.main.playOnAwake = false;
    return ps;
}

// Counts how often the shield's animator enters its hit state.
class ImpactCounter : public engine::StateMachineBehaviour {
public:
    explicit ImpactCounter(int& count) : count_(count) {}
    void OnStateEnter(engine::Animator&) override { ++count_; }

private:
    int& count_;
};

// The trigger leads from any state to Hit, whose behaviour adds one to `impacts` on entry; Hit
// returns to Idle once its time is up. The counter is taken by reference, so entries show in the
// rig's impacts() at once.
std::shared_ptr<engine::AnimatorController> ShieldLook(int& impacts) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Impact").AddBool("BoosterShield");
    c->AddState("Idle");
    c->AddState("Hit").AddBehaviour([&impacts] { return std::make_unique<ImpactCounter>(impacts); });
    c->AddAnyStateTransition("Hit").When(engine::AnimatorCondition::Trigger("Impact"));
    c->AddTransition("Hit", "Idle").ExitTime(1);
    return c;
}

// `pooled` is true for the laser shot, a prefab in its own right, and false for the halves of a
// swirling pair, which are children of one prefab.
void ShotBody(GameObject& go, bool pooled) {
    go.SetTag("Projectile");
    go.AddComponent<game::Projectile>().isPooled = pooled;
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.05f);
}

}  // namespace

engine::RuntimeOptions ShipRig::Options(double frameTime, engine::NullAudioBackend*& audio) {
    engine::RuntimeOptions o;
    o.frameTime = frameTime;
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // Taken before the move, after which `o.audio` owns the backend and `backend` is null.
    audio = backend.get();
    o.audio = std::move(backend);
    return o;
}

// Options() fills in `audio` while `rt` is being initialised. That works because `audio` is
// declared before `rt` and has no initialiser; one placed after `rt` would overwrite the pointer.
ShipRig::ShipRig(double frameTime)
    : laserShot("LaserShot", [](GameObject& go) { ShotBody(go, true); }),
      swirlingPair("SwirlingPair",
                   [](GameObject& go) {
                       go.AddComponent<game::SwirlingProjectileCenter>();
                       for (const char* half : {"HalfA", "HalfB"}) ShotBody(go.AddChild(half), false);
                   }),
      rocket("Rocket",
             [this](GameObject& go) {
                 go.SetTag("Rocket");
                 // Only the address of `blast` is taken, so it does not matter that `blast` is
                 // constructed after `rocket`.
                 go.AddComponent<game::Rocket>().explosionVFX = &blast;
                 go.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
             }),
      blast("Blast", [](GameObject&) {}),
      rt(Options(frameTime, audio)) {
    engine::Core::BuildScope scope;  // hooks run once everything is in place, as in a loaded scene
    BuildServices();
    BuildShip();
}

ShipRig::~ShipRig() = default;

void ShipRig::BuildServices() {
    GameObject& cam = engine::CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();

    GameObject& store = engine::CreateObject("GalaxyManager");
    progress = &store.AddComponent<game::GalaxyManager>();
    progress->TOTAL_LEVEL = 1;

    GameObject& audioGo = engine::CreateObject("SoundManager");
    auto* sound = &audioGo.AddComponent<game::SoundManager>();
    // The child names "FX" and "UI" are also the channel names by which Plays() asks the audio
    // backend, so rename them together.
    sound->audioSourceFX = audioGo.AddChild("FX").AddComponent<engine::AudioSource>();
    sound->audioSourceUI = audioGo.AddChild("UI").AddComponent<engine::AudioSource>();
    // Each pair holds a pointer to a clip member and its name, so a field added to ClipFields()
    // gets its silent clip without a change here.
    for (const auto& [field, name] : game::SoundManager::ClipFields())
        sound->*field = std::make_shared<engine::AudioClip>(name, std::vector<float>(64, 0.0f));

    GameObject& livesGo = engine::CreateObject("Lives");
    // The images are not handed to the ship's scripts; the tags are what lets them be found.
    livesGo.SetTag("Health");
    livesImage_ = &livesGo.AddComponent<engine::Image>();
    GameObject& powerGo = engine::CreateObject("Power");
    powerGo.SetTag("PowerIndicatorUI");
    powerImage_ = &powerGo.AddComponent<engine::Image>();

    pool = &engine::CreateObject("Pool").AddComponent<game::PoolingController>();
}

void ShipRig::BuildShip() {
    ship = &engine::CreateObject("Ship");
    ship->SetTag("Player");
    ship->transform().SetPosition({0, -2, 0});
    ship->AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.6f});
    moving = &ship->AddComponent<game::PlayerMoving>();

    GameObject& shield = At(*ship, "Shield", {});
    shield.AddComponent<engine::Animator>().controller = ShieldLook(impacts_);
    player = &ship->AddComponent<game::Player>();
    player->damageFrequency = 1;
    player->shield = shield;
    player->destructionFX = &blast;
    player->healthIndicatorsSprites = {Picture("health_0"), Picture("health_1"), Picture("health_2"),
                                       Picture("health_3")};

    shooting = &ship->AddComponent<game::PlayerShooting>();
    // These names count from 1 while the lives pictures count from 0, so the first entry here
    // reads as "power_1" in PowerShown().
    shooting->powerIndicatorsSprites = {Picture("power_1"), Picture("power_2"), Picture("power_3"), Picture("power_4")};
    // The ray's entry has no prefab, as it draws a beam instead of sending out copies.
    shooting->shootingModes = {
        {"Short laser", 2, &laserShot}, {"Swirling", 2, &swirlingPair}, {"Rocket", 2, &rocket}, {"Ray", kRayRate}};
    // A bit mask, not a layer number: layer 10 becomes 1 << 10 = 1024, which matches the boxes
    // made by Obstacle().
    shooting->layer = 1 << kTargetLayer;
    // Guns() and Ray() write into `shooting->guns` and hang their objects on `ship`, so both
    // pointers must be set by now.
    Guns();
    Ray();

    GameObject& controller = engine::CreateObject("GameController");
    run = &controller.AddComponent<game::GameController>();
    run->naveList = {*ship};
}

void ShipRig::Guns() {
    game::Guns& g = shooting->guns;
    g.rightGun = At(*ship, "RightGun", {0.3f, 0.2f, 0});
    g.leftGun = At(*ship, "LeftGun", {-0.3f, 0.2f, 0});
    g.centralGun = At(*ship, "CentralGun", {0, 0.5f, 0});
    // Dereferenced twice: first the pointer to the field, then the object reference the field
    // holds.
    for (const auto* gun : {&g.rightGun, &g.leftGun, &g.centralGun}) Flash(**gun);
}

void ShipRig::Ray() {
    game::Guns& g = shooting->guns;
    GameObject& fire = At(*ship, "RayFirePosition", {0, 0.6f, 0});
    // No offset of its own, so it sits at the fire position, 0.6 above the ship's centre: y = -1.4
    // while the ship is at y = -2.
    GameObject& ray = At(fire, "PlayerRay", {});
    beam = &ray.AddComponent<engine::LineRenderer>();
    beam->SetPositionCount(2);
    ray.AddComponent<game::PlayerRay>();
    ray.SetActive(false);
    GameObject& start = At(*ship, "RayStartVFX", {});
    // The particle system sits on a child, not on the object given to the guns, so code looking
    // for it has to search the children.
    Flash(At(start, "Glow", {}));
    GameObject& end = At(*ship, "RayEndVFX", {});
    Flash(At(end, "Sparks", {}));
    g.PlayerRay = ray;
    g.rayFirePosition = fire;
    g.rayStartVFX = start;
    g.rayEndVFX = end;
    auto& hum = At(*ship, "RayHum", {}).AddComponent<engine::AudioSource>();
    hum.clip = std::make_shared<const engine::AudioClip>("rayHum", std::vector<float>(441, 0.0f));
    // The clip is very short; looping keeps it playing, and RayHumming() true, until it is
    // stopped.
    hum.loop = true;
    shooting->rayHum = hum;
}

void ShipRig::Start() {
    rt.Step();
    // Follows the step, because by then the store's hooks have run and there is something to
    // cancel.
    progress->CancelInvoke();
}

// Sets the mode, the power and both activity flags without running a frame, so the effect shows
// from the next step on.
void ShipRig::Fire(game::ActiveShootingMode mode, int power) {
    shooting->activeShootingMode = mode;
    shooting->SetWeaponPower(power);
    run->gameIsActive = true;
    shooting->shootingIsActive = true;
}

// The margin absorbs rounding in the clock: at 60 frames a second 0.5 s takes 30 steps, and a
// reading of 0.49999999 must not cost a 31st. A time already reached runs no frame.
void ShipRig::RunUntilTime(double time) {
    while (now() < time - 1e-6) rt.Step();
}

int ShipRig::Plays(const std::string& clip) const {
    // Both channels are added up, so a test need not know which source plays a clip.
    return audio->PlayCount("FX", clip) + audio->PlayCount("UI", clip);
}

bool ShipRig::RayHumming() const { return !audio->Playing("RayHum").empty(); }

// Copies are matched by clone name, so two prefabs sharing a name would be counted together. Empty
// entries in the pool's list are passed over before anything is read from them.
std::vector<GameObject*> ShipRig::Out(const engine::Prefab& prefab) const {
    std::vector<GameObject*> out;
    for (const auto& copy : pool->pooledObjectsList())
        if (copy && copy->activeSelf() && copy->name() == prefab.CloneName()) out.push_back(copy.get());
    return out;
}

std::string ShipRig::LivesShown() const { return NameOf(livesImage_->sprite); }
std::string ShipRig::PowerShown() const { return NameOf(powerImage_->sprite); }

// Reads the animator's flag, not what is drawn. No transition in ShieldLook uses the flag, so it
// tells just what the game last set.
bool ShipRig::ShieldShown() const { return player->shield->GetComponent<engine::Animator>()->GetBool("BoosterShield"); }

// An empty tag leaves the object untagged and names it "Thing". The box reaches 0.3 to each side
// of `at`: placed at y = 3, its lower edge is at 2.7.
GameObject& ShipRig::Obstacle(const std::string& tag, Vector3 at) {
    GameObject& go = engine::CreateObject(tag.empty() ? "Thing" : tag);
    if (!tag.empty()) go.SetTag(tag);
    go.SetLayer(kTargetLayer);
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    return go;
}

}  // namespace testing_support
