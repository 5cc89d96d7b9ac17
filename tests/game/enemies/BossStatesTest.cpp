// The behaviours on the boss's animator states: they slide the boss toward the
// ship's x, ask for an attack once it is lined up, and make it invulnerable for
// exactly as long as their state lasts.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "game/enemies/BossAttack1.h"
#include "game/enemies/BossAttack2.h"
#include "game/enemies/BossController.h"
#include "game/enemies/BossInvulnerable.h"
#include "game/enemies/BossMove.h"

using namespace engine;

namespace {

class BossStates : public ::testing::Test {
protected:
    Runtime rt;
    GameObject* boss = nullptr;
    GameObject* ship = nullptr;
    Animator* animator = nullptr;
    StateMachineBehaviour* made_ = nullptr;  // the behaviour of the boss's first state

    // A boss at `bossX` whose machine starts in a state with behaviour B, which
    // goes on to "Fired" when its attack trigger is set; a ship at `shipX` below.
    template <class B>
    B& Start(float bossX, float shipX, std::function<void(B&)> tune = {}) {
        {
            Core::BuildScope scope;
            ship = &CreateObject("Ship");
            ship->SetTag("Player");
            ship->transform().SetPosition({shipX, -3, 0});
            boss = &CreateObject("Boss");
            boss->transform().SetPosition({bossX, 3, 0});
            boss->AddComponent<Rigidbody2D>();
            boss->AddComponent<game::BossController>();
            auto c = std::make_shared<AnimatorController>();
            c->AddTrigger("Attack1").AddTrigger("Attack2").AddInteger("RandondAttack1", -1);
            c->AddState("Chase").AddBehaviour([this, tune] {
                auto b = std::make_unique<B>();
                if (tune) tune(*b);
                made_ = b.get();
                return b;
            });
            c->AddState("Fired");
            for (const char* t : {"Attack1", "Attack2"})
                c->AddTransition("Chase", "Fired").When(AnimatorCondition::Trigger(t));
            animator = &boss->AddComponent<Animator>();
            animator->controller = c;
        }
        rt.Step();
        return *static_cast<B*>(made_);
    }
    float BossX() const { return boss->transform().position().x; }
};

TEST_F(BossStates, AttackOneFiresWithinItsRangeOfTheShipsMirroredDistance) {
    const struct {
        float bossX, shipX;
        bool fires;
    } cases[] = {
        {1.0f, 3.9f, true},   // 2.9 apart
        {1.0f, 4.1f, false},  // 3.1 apart: it keeps sliding toward the ship
        {-2.0f, 2.0f, true},  // mirrored about the middle counts as lined up
        {-0.5f, -4.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bossX) + " / " + std::to_string(c.shipX));
        game::BossAttack1& attack = Start<game::BossAttack1>(c.bossX, c.shipX);
        EXPECT_NEAR(attack.distance, std::fabs(std::fabs(c.bossX) - std::fabs(c.shipX)), 1e-4);
        rt.Step();  // the transition is taken in the update after the trigger
        EXPECT_EQ(animator->currentState(), c.fires ? "Fired" : "Chase");
        EXPECT_EQ(animator->GetInteger("RandondAttack1"), -1) << "no variant is drawn unless asked for";
        Destroy(*boss);
        Destroy(*ship);
        rt.Step();
    }
}

TEST_F(BossStates, AttackOneDrawsOneOfFourVariantsWhenAsked) {
    Start<game::BossAttack1>(1, 1, [](game::BossAttack1& b) { b.randondAttack1 = true; });
    const int variant = animator->GetInteger("RandondAttack1");
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 3);
}

TEST_F(BossStates, AttackTwoNeedsTheShipCloserAndLeavingResetsTheTrigger) {
    game::BossAttack2& attack = Start<game::BossAttack2>(0, 1.5f);
    EXPECT_FLOAT_EQ(attack.speed, 2);
    rt.Step();
    EXPECT_EQ(animator->currentState(), "Chase") << "1.5 apart is beyond its range of 1";
    rt.RunUntil([&] { return animator->currentState() == "Fired"; }, 2);
    EXPECT_EQ(animator->currentState(), "Fired");
    EXPECT_NEAR(BossX(), 0.5f, 0.05f) << "it fired as soon as it was within 1";
}

TEST_F(BossStates, TheChaseStepsAtItsSpeedOnPhysicsTimeAndStopsUnderTheShip) {
    Start<game::BossMove>(0, 3, [](game::BossMove& b) { b.speed = 1; });
    const float before = BossX();
    rt.RunFor(1.0);
    EXPECT_NEAR(BossX() - before, 1.0f, 0.05f) << "one unit a second";
    ship->transform().SetPosition({BossX(), -3, 0});
    const float under = BossX();
    rt.RunFor(0.5);
    EXPECT_FLOAT_EQ(BossX(), under) << "with the ship straight below it stays put";
    EXPECT_FLOAT_EQ(boss->transform().position().y, 3) << "only x is chased";
}

TEST_F(BossStates, AShipLostAtGameOverIsStillChasedWhereItWas) {
    Start<game::BossMove>(0, 2);
    ship->SetActive(false);
    rt.RunFor(3.0);
    EXPECT_NEAR(BossX(), 2, 0.02f);
}

TEST_F(BossStates, WithoutAShipTheBossWaitsAndLooksAgainEachFrame) {
    game::BossMove& move = Start<game::BossMove>(0, 2);
    Destroy(*ship);
    rt.RunFor(0.1);  // the last move asked for is made
    const float x = BossX();
    rt.RunFor(0.5);
    EXPECT_FLOAT_EQ(BossX(), x);
    EXPECT_FALSE(move.player);
    GameObject& late = CreateObject("Late");
    late.SetTag("Player");
    late.transform().SetPosition({-2, -3, 0});
    rt.Step();
    EXPECT_TRUE(move.player) << "found on a later frame";
    rt.RunFor(3.0);
    EXPECT_NEAR(BossX(), -2, 0.02f);
}

// Entering a rage or a death makes the boss invulnerable; leaving either clears
// it, whatever set it before.
TEST(BossInvulnerable, LastsExactlyAsLongAsItsState) {
    Runtime rt;
    GameObject& boss = CreateObject("Boss");
    auto& controller = boss.AddComponent<game::BossController>();
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Go");
    c->AddState("Fight");
    c->AddState("Enrage").AddBehaviour<game::BossEnraged>();
    c->AddState("Death").AddBehaviour<game::BossDeath>();
    c->AddTransition("Fight", "Enrage").When(AnimatorCondition::IsTrue("Go"));
    c->AddTransition("Enrage", "Fight").When(AnimatorCondition::IsFalse("Go"));
    auto& animator = boss.AddComponent<Animator>();
    animator.controller = c;
    rt.Step();
    EXPECT_FALSE(controller.isInvulnerable);
    animator.SetBool("Go", true);
    rt.Step();
    EXPECT_TRUE(controller.isInvulnerable);
    animator.SetBool("Go", false);
    rt.Step();
    EXPECT_FALSE(controller.isInvulnerable);

    controller.isInvulnerable = true;  // set by someone else
    animator.Play("Death");
    rt.Step();
    EXPECT_TRUE(controller.isInvulnerable);
    animator.Play("Fight");
    rt.Step();
    EXPECT_FALSE(controller.isInvulnerable) << "leaving the state clears it, whatever set it";
}

}  // namespace
