/*
 * Builds a level run by hand in two stages. The progress store and the camera come first; then
 * Build makes the ship, pool, level and run controller inside one scope, so that their hooks wait
 * until the wiring is complete. StartRun ends with the first frame, so whatever that frame reads
 * must be set in `author` or Wire.
 */
#include "support/LevelRunFixture.h"

#include "engine/core/Core.h"
#include "engine/render/camera/Camera.h"
#include "game/ship/PlayerMoving.h"
#include "game/ship/PlayerShooting.h"

namespace testing_support {

using engine::GameObject;

engine::RuntimeOptions LevelRunFixture::Options() {
    engine::RuntimeOptions o;
    o.seed = 7;
    return o;
}

void LevelRunFixture::StartRun(const std::function<void(game::LevelController&)>& author, int levelIndex, int levels) {
    GameObject& store = engine::CreateObject("GalaxyManager");
    progress = &store.AddComponent<game::GalaxyManager>();
    progress->TOTAL_LEVEL = levels;
    // One entry, to match the single ship that Build puts in `naveList`.
    progress->NaveCost = {0};
    // The store's hooks get a frame of their own, so that there is something for CancelInvoke() to
    // cancel.
    rt.Step();
    progress->CancelInvoke();  // no hand-over to the menus
    progress->Init();
    progress->cLevel = levelIndex;

    GameObject& camera = engine::CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();

    {
        engine::Core::BuildScope scope;  // hooks once everything is wired, as in a scene load
        Build(author);
    }
    rt.Step();
}

void LevelRunFixture::Build(const std::function<void(game::LevelController&)>& author) {
    GameObject& shipObject = engine::CreateObject("Ship");
    shipObject.SetTag("Player");
    ship = &shipObject.AddComponent<game::Player>();
    shipObject.AddComponent<game::PlayerMoving>();
    shipObject.AddComponent<game::PlayerShooting>();
    pool = &engine::CreateObject("Pool").AddComponent<game::PoolingController>();

    GameObject& levelObject = engine::CreateObject("Level");
    level = &levelObject.AddComponent<game::LevelController>();
    if (author) author(*level);
    levelObject.SetActive(false);

    run = &engine::CreateObject("GameController").AddComponent<game::GameController>();
    run->naveList = {shipObject};
    run->LevelsControllers = {levelObject};
    // Comes last, so that an override finds `ship`, `pool` and `level` already set.
    Wire(*run);
}

}  // namespace testing_support
