/*
 * Plays the real game scene on calm test levels. SetUp picks the level source and the build list,
 * Load starts a level, and the two run helpers step the runtime until the player has control or a
 * game time is reached. TearDown points the level source back at the game's own levels, since `rt`
 * does not hold that setting.
 */
#include "support/GameSceneFixture.h"

#include "content/levels/LevelLibrary.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DirectStart.h"
#include "engine/core/Core.h"
#include "game/enemies/Enemy.h"

namespace testing_support {

engine::RuntimeOptions GameSceneFixture::Options() {
    engine::RuntimeOptions o;
    o.seed = 5;
    return o;
}

void GameSceneFixture::SetUp() {
    content::LevelLibrary::UseGameLevelsFrom(std::string(NV_TEST_DATA_DIR) + "/calm");
    rt.SetBuildList(content::BuildList());
}

void GameSceneFixture::TearDown() { content::LevelLibrary::UseGameLevelsFrom(content::ContentDirectory() + "/levels"); }

void GameSceneFixture::Load(int number) { ASSERT_TRUE(content::StartAtLevel(rt, number)); }

void GameSceneFixture::PlayUntilControl() {
    ASSERT_TRUE(rt.RunUntil([] { return game::GameController::instance && run().gameIsActive; }, 10));
}

void GameSceneFixture::RunUntilGameTime(double time) {
    // The loop below ends only when game time moves on, so a time scale of zero here could keep it
    // spinning.
    ASSERT_GT(engine::Time::timeScale(), 0) << "the game is frozen";
    while (engine::Time::time() < time) rt.Step();
}

void GameSceneFixture::KillEnemies() {
    for (engine::GameObject* go : engine::FindAllWithTag("Enemy"))
        if (auto* enemy = go->GetComponent<game::Enemy>()) enemy->GetDamage(1000);
}

}  // namespace testing_support
