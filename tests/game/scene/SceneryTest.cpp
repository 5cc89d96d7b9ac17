#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/camera/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/enemies/Boundary.h"
#include "game/scene/DestroyByTime.h"
#include "game/scene/DirectMoving.h"
#include "game/scene/HorDirectMoving.h"
#include "game/scene/HorRepeatingBackground.h"
#include "game/scene/KeepInView.h"
#include "game/scene/Planets_Parent.h"
#include "game/scene/RepeatingBackground.h"
#include "game/scene/VisualEffect.h"

using namespace engine;
using namespace game;

namespace {

TEST(Movers, FlyAlongTheirOwnDirections) {
    Runtime rt;
    GameObject& bullet = CreateObject("bullet");
    bullet.transform().SetRotation(-15);
    bullet.AddComponent<DirectMoving>().speed = 10;
    GameObject& drifter = CreateObject("drifter");
    drifter.AddComponent<HorDirectMoving>().speed = 2;
    GameObject& back = CreateObject("back");
    back.AddComponent<DirectMoving>().speed = -3;
    rt.Step();  // first frame
    bullet.transform().SetPosition({});
    drifter.transform().SetPosition({});
    back.transform().SetPosition({});
    rt.RunFor(1);
    EXPECT_NEAR(bullet.transform().position().x, 2.588f, 1e-3f);
    EXPECT_NEAR(bullet.transform().position().y, 9.659f, 1e-3f);
    EXPECT_NEAR(drifter.transform().position().x, -2, 1e-4f);
    EXPECT_NEAR(back.transform().position().y, -3, 1e-4f);
}

// A floating score that would start in the band along the top of the view, or
// so near a side that the edge would cut it, starts inside instead, and then
// moves freely.
TEST(Movers, KeepInViewMovesWhereTheyStart) {
    Runtime rt;
    GameObject& cameraObject = CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    const Camera& camera = cameraObject.AddComponent<Camera>();  // the view's top edge at y = 5
    const float right = camera.ViewportToWorldPoint({1, 1, 0}).x;
    auto rising = [](Vector3 at) -> GameObject& {
        Core::BuildScope scope;  // set up before it appears
        GameObject& go = CreateObject("score");
        go.transform().SetPosition(at);
        go.AddComponent<DirectMoving>().speed = 2;
        auto& place = go.AddComponent<KeepInView>();
        place.topMargin = 1.5f;
        place.sideMargin = 0.5f;
        return go;
    };
    const struct {
        Vector3 from, to;
    } cases[] = {
        {{0, 2, 0}, {0, 2, 0}},                              // well inside: left alone
        {{0, 4.6f, 0}, {0, 3.5f, 0}},                        // in the band: below it
        {{-right - 0.3f, 1, 0}, {-right + 0.5f, 1, 0}},      // past the left edge
        {{right - 0.1f, 4.9f, 0}, {right - 0.5f, 3.5f, 0}},  // in the top right corner
    };
    std::vector<GameObject*> scores;
    for (const auto& c : cases) {
        GameObject& go = rising(c.from);
        scores.push_back(&go);
        EXPECT_NEAR(go.transform().position().x, c.to.x, 1e-4f) << c.from.x << ", " << c.from.y;
        EXPECT_NEAR(go.transform().position().y, c.to.y, 1e-4f) << c.from.x << ", " << c.from.y;
    }
    rt.RunFor(0.5);
    for (std::size_t i = 0; i < scores.size(); ++i)
        EXPECT_NEAR(scores[i]->transform().position().y, cases[i].to.y + 1, 0.05f) << "only where it starts is kept";

    GameObject& high = *scores[1];
    high.SetActive(false);
    high.SetActive(true);  // a pooled copy handed out again
    EXPECT_FLOAT_EQ(high.transform().position().y, 3.5f);
}

// Scores of kills close together start clear of those showing: above the one
// they would cover, below when above would reach the band along the top, and
// where they were when the other lies well aside or has gone.
TEST(Movers, KeepInViewKeepsScoresClearOfEachOther) {
    Runtime rt;
    GameObject& cameraObject = CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();  // the view's top edge at y = 5
    auto score = [](Vector3 at) -> GameObject& {
        Core::BuildScope scope;
        GameObject& go = CreateObject("score");
        go.transform().SetPosition(at);
        auto& place = go.AddComponent<KeepInView>();
        place.topMargin = 1;
        place.clearance = {0.8f, 0.4f};
        return go;
    };
    const auto y = [](const GameObject& go) { return go.transform().position().y; };
    GameObject& first = score({0, 0, 0});
    EXPECT_FLOAT_EQ(y(score({0.3f, 0.1f, 0})), 0.4f) << "over the first: just above it";
    EXPECT_FLOAT_EQ(y(score({0.9f, 0, 0})), 0) << "well aside: left alone";
    EXPECT_FLOAT_EQ(y(score({-0.2f, 0.15f, 0})), -0.4f) << "above the second would be further than below the first";
    GameObject& high = score({2, 3.9f, 0});
    EXPECT_FLOAT_EQ(y(score({2, 3.95f, 0})), 3.5f) << "above would reach the top band: below";
    first.SetActive(false);
    EXPECT_FLOAT_EQ(y(score({0, 0, 0})), 0) << "the first has gone";
    EXPECT_FLOAT_EQ(y(high), 3.9f);
}

TEST(Backgrounds, WrapOnlyOnceStrictlyPastOneTile) {
    Runtime rt;
    struct Case {
        Vector3 start;
        Vector3 expected;
    };
    for (const Case& c : {Case{{1, -20.01f, 3}, {1, 19.99f, 0}}, Case{{1, -20, 3}, {1, -20, 3}}}) {
        GameObject& tile = CreateObject("tile");
        tile.AddComponent<RepeatingBackground>().verticalSize = 20;
        tile.transform().SetPosition(c.start);
        GameObject& side = CreateObject("side");
        side.AddComponent<HorRepeatingBackground>().horizontalSize = 20;
        side.transform().SetPosition({c.start.y, 1, 3});
        rt.Step();
        rt.Step();
        EXPECT_NEAR(tile.transform().position().y, c.expected.y, 1e-4f);
        EXPECT_EQ(tile.transform().position().z, c.expected.z);
        EXPECT_NEAR(side.transform().position().x, c.expected.y, 1e-4f);
        EXPECT_EQ(side.transform().position().z, c.expected.z);
    }
}

TEST(Planets, GroupWithoutPlanetsGoesOnItsFirstFrame) {
    Runtime rt;
    GameObject& empty = CreateObject("empty");
    empty.AddComponent<Planets_Parent>();
    GameObject& full = CreateObject("full");
    full.AddComponent<Planets_Parent>().speed = 1;
    GameObject& planet = full.AddChild("planet");
    Ref<GameObject> emptyRef(empty), fullRef(full);
    rt.Step();
    EXPECT_FALSE(emptyRef);
    EXPECT_TRUE(fullRef);
    DestroyImmediate(planet);
    rt.Step();
    EXPECT_FALSE(fullRef) << "gone the frame after its last planet";
}

// The boundary is the view (10 units high) half as large again: 7.5 units from
// the centre. The group sinks 4 units a second; each planet goes once it has
// wholly left, and the group the frame after its last.
TEST(Planets, PlanetsLeaveThroughTheBoundaryAndThenTheGroupGoes) {
    Runtime rt;
    Ref<GameObject> group, low, high;
    {
        Core::BuildScope scope;
        CreateObject("Main Camera").AddComponent<Camera>();
        GameObject& boundary = CreateObject("Boundary");
        boundary.AddComponent<BoxCollider2D>();
        boundary.AddComponent<Boundary>();
        GameObject& planets = CreateObject("Planets");
        planets.AddComponent<Planets_Parent>().speed = -4;
        for (float y : {0.0f, 4.0f}) {
            GameObject& planet = planets.AddChild("Planet");
            planet.SetTag("Planet");
            planet.transform().SetLocalPosition({0, y, 0});
            planet.AddComponent<CircleCollider2D>().SetRadius(0.5f);
            (y == 0 ? low : high) = planet;
        }
        group = planets;
    }
    rt.RunFor(1.9);
    EXPECT_TRUE(low) << "still touching the boundary";
    rt.RunFor(0.2);
    EXPECT_FALSE(low) << "past 8 units down";
    EXPECT_TRUE(high);
    EXPECT_TRUE(group);
    rt.RunFor(1.1);
    EXPECT_FALSE(high);
    EXPECT_FALSE(group);
}

class TimedRemoval : public ::testing::Test {
protected:
    Runtime rt;
    template <class T>
    GameObject& Make(bool pooled, float seconds) {
        Prefab p("fx", [=](GameObject& go) {
            auto& c = go.AddComponent<T>();
            c.isPooled = pooled;
            if constexpr (std::is_same_v<T, DestroyByTime>)
                c.lifetime = seconds;
            else
                c.destructionTime = seconds;
        });
        return Instantiate(p);
    }
};

TEST_F(TimedRemoval, PooledGoesBackToThePoolAndRestartsOnReuse) {
    for (GameObject* go : {&Make<DestroyByTime>(true, 1), &Make<VisualEffect>(true, 1)}) {
        Ref<GameObject> ref(go);
        rt.RunFor(0.5);
        go->SetActive(false);  // another part ends it early
        go->SetActive(true);   // and the pool hands it out again
        rt.RunFor(0.75);
        EXPECT_TRUE(go->activeSelf()) << "the old countdown must not end the new life";
        rt.RunFor(0.3);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_TRUE(ref) << "pooled copies are deactivated, not destroyed";
    }
}

TEST_F(TimedRemoval, NotPooledIsDestroyedOnTime) {
    GameObject& byTime = Make<DestroyByTime>(false, 1);
    GameObject& effect = Make<VisualEffect>(false, 1);
    Ref<GameObject> a(byTime), b(effect);
    rt.RunFor(0.5);
    byTime.SetActive(false);  // a timed destruction holds even so
    rt.RunFor(0.55);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(TimedRemoval, WaitsStopWhileTimeIsFrozen) {
    GameObject& fx = Make<VisualEffect>(true, 0.5f);
    Time::SetTimeScale(0);
    rt.RunFor(2);
    EXPECT_TRUE(fx.activeSelf());
    Time::SetTimeScale(1);
    rt.RunFor(0.55);
    EXPECT_FALSE(fx.activeSelf());
}

}  // namespace
