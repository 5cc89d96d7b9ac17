// The support bot bought in the hangar flies in the game scene: it comes with
// the run, keeps beside the ship, fires its own bullets, and goes at game over.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/ship/BotController.h"
#include "support/GameSceneFixture.h"

using namespace engine;

namespace {

class SupportBot : public testing_support::GameSceneFixture {};

TEST_F(SupportBot, ABoughtBotFliesAndFiresBesideTheShip) {
    Load(1);
    progress().BoosterBot = true;  // as the hangar leaves it
    PlayUntilControl();
    ASSERT_TRUE(run().Bot && run().Bot->activeSelf());
    rt.RunFor(2);
    const Vector3 bot = run().Bot->transform().position(), at = ship().transform().position();
    EXPECT_LT(Vector3::Distance(bot, at), 1.5f) << "beside the ship";
    int bullets = 0;
    for (GameObject* go : FindAllWithTag("Projectile")) bullets += go->name() == "BotBullet(Clone)";
    EXPECT_GT(bullets, 0);

    run().GameOver();
    EXPECT_FALSE(run().Bot->activeSelf()) << "it leaves with the ship";
}

TEST_F(SupportBot, WithoutItsBoosterItStaysAway) {
    Load(1);
    PlayUntilControl();
    EXPECT_FALSE(run().Bot->activeSelf());
}

}  // namespace
