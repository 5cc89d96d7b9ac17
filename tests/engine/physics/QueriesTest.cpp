/*
 * Tests the static physics queries, ray casts and circle overlaps, through a running Runtime with
 * real objects and colliders. Objects are created and changed through their transforms and
 * components, a step or SyncTransforms lets the physics read them, and the queries are then
 * compared by object name. Layer names and masks narrow what a query may find. Bad arguments and
 * bad collider values are expected to be refused with one log line each, which a log capture reads
 * back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TriggerRecorder.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using namespace physics_test;

namespace {

// Each test gets its own runtime and has the three layer names defined on the same numbers before
// its body runs.
class Queries : public ::testing::Test {
protected:
    // One frame lasts one fixed step, so each rt.Step() runs exactly one physics step and the
    // tests can count on when changes are read.
    Runtime rt{OneStepPerFrame()};

    Queries() {
        LayerMask::DefineLayer(8, "Enemy");
        LayerMask::DefineLayer(9, "Asteroid");
        LayerMask::DefineLayer(10, "Shot");
    }
    // The layer goes by name and must be one that is defined, since an unknown name would give -1.
    GameObject& Ball(const std::string& name, Vector2 at, const std::string& layer, float radius = 0.5f) {
        GameObject& go = CreateObject(name);
        go.transform().SetPosition(at);
        go.SetLayer(LayerMask::NameToLayer(layer));
        go.AddComponent<CircleCollider2D>().SetRadius(radius);
        return go;
    }
    // Keeps the order of the query's result, so comparing names also checks the order in which
    // colliders come back.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (Collider2D* c : cs) out.push_back(c->gameObject().name());
        return out;
    }
};

// A mask has one bit for each named layer: Enemy on 8 and Shot on 10 give 256 + 1024 = 1280.
TEST_F(Queries, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Asteroid"), 9);
    EXPECT_EQ(LayerMask::LayerToName(10), "Shot");
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Shot"}), (1 << 8) | (1 << 10));

    log::Capture capture;
    EXPECT_EQ(LayerMask::NameToLayer("Boss"), -1);
    // The unknown name adds no bit, and the known one beside it still counts.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Boss"}), 1 << 8);
    LayerMask::DefineLayer(11, "Enemy");  // taken
    LayerMask::DefineLayer(32, "Boss");   // no such layer
    // Both refused definitions leave the table as it was: the name stays with layer 8, and layer
    // 11 stays unnamed.
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::LayerToName(11), "");
    EXPECT_TRUE(capture.Contains("no layer is named 'Boss'"));
    EXPECT_TRUE(capture.Contains("already layer 8"));
    EXPECT_TRUE(capture.Contains("outside 0..31"));
}

// A step reads again only the colliders whose shape could have changed: each
// thing a shape is made of must still reach the queries after the next step.
TEST_F(Queries, EveryChangeToWhatAShapeIsMadeOfReachesTheNextStep) {
    struct Change {
        const char* what;
        std::function<void(GameObject& holder, GameObject& ball)> apply;
        Vector2 nowAt{0, 0};  // where a query finds it after the change
    };
    // The ball has radius 0.5 and starts at (5, 0), clear of a query circle of radius 1 at either
    // place used here. Each change has to bring it into that circle: a radius of 5, for instance,
    // makes it reach from x = 5 back to x = 0.
    const Change changes[] = {
        {"radius", [](GameObject&, GameObject& b) { b.GetComponent<CircleCollider2D>()->SetRadius(5); }},
        {"offset",
         [](GameObject&, GameObject& b) {
             // The object stays at x = 5 while the collider's centre goes to 5 - 5 = 0.
             b.GetComponent<CircleCollider2D>()->SetOffset({-5, 0});
         }},
        {"own position",
         [](GameObject&, GameObject& b) {
             b.transform().SetPosition({0.5f, 0});
         }},
        {"parent moved",
         [](GameObject& h, GameObject&) {
             // Nothing on the ball itself changes: its world position goes from 5 to 0 through the
             // parent alone.
             h.transform().SetPosition({-5, 0});
         }},
        {"parent turned", [](GameObject& h, GameObject&) { h.transform().SetLocalRotation(180); }, {-5, 0}},
        {"parent scaled",
         [](GameObject& h, GameObject&) {
             // The ball's place under the holder shrinks with it, from x = 5 to 0.5, which is
             // inside the query circle.
             h.transform().SetLocalScale({0.1f, 0.1f, 1});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        GameObject& holder = CreateObject("holder");
        GameObject& ball = Ball("ball", {5, 0}, "Enemy");
        ball.transform().SetParent(&holder.transform());
        rt.Step();
        rt.Step();  // read once and then left alone: the second step skips it
        // The spot must be empty first, or finding the ball there later would prove nothing about
        // the change.
        ASSERT_TRUE(Names(Physics2D::OverlapCircleAll(change.nowAt, 1)).empty());
        change.apply(holder, ball);
        rt.Step();
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll(change.nowAt, 1)), std::vector<std::string>{"ball"});
        // The ball is a child of the holder and has to go with it, because the next round expects
        // an empty spot and then a single ball.
        DestroyImmediate(holder);
        rt.Step();
    }
    GameObject& ball = Ball("ball", {0, 0}, "Enemy");
    rt.Step();
    rt.Step();
    // A layer is no part of the shape, yet a change to it must also get through to the queries
    // after a step.
    ball.SetLayer(LayerMask::NameToLayer("Shot"));
    rt.Step();
    EXPECT_TRUE(Names(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::GetMask({"Enemy"}))).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::GetMask({"Shot"}))),
              std::vector<std::string>{"ball"});
}

// Along x = 0 the near surfaces lie at y = 0.5 for the shot, 4.5 for the rock, 6.5 for the boss
// box and 8.5 for the far enemy. The objects are not created in that order, so the nearest hit
// cannot come from creation order.
TEST_F(Queries, RaycastFindsTheNearestColliderOnTheMask) {
    Ball("shot", {0, 1}, "Shot");
    Ball("far enemy", {0, 9}, "Enemy");
    Ball("rock", {0, 5}, "Asteroid");
    GameObject& box = CreateObject("boss");
    box.transform().SetPosition({0, 7});
    box.SetLayer(8);
    box.AddComponent<BoxCollider2D>().SetSize({3, 1});
    const int mask = LayerMask::GetMask({"Enemy", "Asteroid"});

    // The direction has length 2, and the distance must still be in world units: 4.5, not 2.25.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 2}, 15, mask);  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "rock") << "the shot is not on the mask";
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 4.5f);

    // Without the rock, the box's lower edge at 7 - 0.5 = 6.5 comes before the far enemy at 9 -
    // 0.5 = 8.5.
    hit = Physics2D::Raycast({0, 0}, {0, 1}, 15, LayerMask::GetMask({"Enemy"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "boss");
    EXPECT_FLOAT_EQ(hit.distance, 6.5f);

    // The rock's surface is at 4.5, just beyond the reach of 4.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 4, mask)) << "out of reach";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 15, mask)) << "behind";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 15, LayerMask::kNothing));

    // The origin is 0.2 from the rock's centre and so inside its radius of 0.5; the hit point is
    // then the origin itself.
    hit = Physics2D::Raycast({0, 5.2f}, {1, 0}, 15, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "rock");
    EXPECT_EQ(hit.distance, 0) << "starting inside counts";
    EXPECT_EQ(hit.point, (Vector2{0, 5.2f}));
}

// The query circle sits at (0.5, 0) with radius 1. Ball d is 1.5 away, which equals the two radii
// together, so bare touching counts. Ball c is 2.5 away and stays out.
TEST_F(Queries, OverlapCircleFindsEveryColliderInTheCircleOldestFirst) {
    Ball("a", {0, 0}, "Enemy");
    Ball("b", {1.4f, 0}, "Enemy");
    Ball("c", {3, 0}, "Enemy");
    Ball("d", {-1, 0}, "Shot");
    GameObject& wall = CreateObject("wall");
    wall.transform().SetPosition({0, 1.8f});
    wall.SetLayer(8);
    wall.AddComponent<BoxCollider2D>().SetSize({8, 2});  // reaches down to y = 0.8

    // Results come in order of creation, not of distance: b is 0.9 from the centre and the wall
    // 0.8, yet b is listed first.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 0}, 1)), (std::vector<std::string>{"a", "b", "d", "wall"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 0}, 1, LayerMask::GetMask({"Enemy"}))),
              (std::vector<std::string>{"a", "b", "wall"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({10, 0}, 1)), std::vector<std::string>{});
}

// Moves wait for a step or for SyncTransforms, while enabling and deactivating a collider show in
// the queries at once.
TEST_F(Queries, QueriesSeeCollidersAsOfTheLastStep) {
    GameObject& rock = Ball("rock", {0, 5}, "Asteroid");
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1})) << "a collider is seen from the moment it is enabled";
    // At x = 4 the rock is well clear of the ray along x = 0, so a hit after this line comes from
    // the position read earlier.
    rock.transform().SetPosition({4, 5, 0});
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1})) << "not moved until the next step";
    Physics2D::SyncTransforms();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    rock.transform().SetPosition({0, 5, 0});
    rt.Step();
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
    rock.SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1})) << "gone at once";
}

// Covers a zero direction, a negative reach or radius, and NaN in a position. Each call returns an
// empty result and writes one line, which makes the five counted below.
TEST_F(Queries, BadArgumentsFindNothingAndSaySo) {
    Ball("rock", {0, 0}, "Asteroid");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    log::Capture capture;
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {0, 0}, 5));
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, -1));
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}, 5));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, nan}, 1).empty());
    EXPECT_EQ(capture.lines().size(), 5u);
    EXPECT_TRUE(capture.Contains("ray cast from (-2, 0) along (0, 0) for 5 ignored"));
    EXPECT_TRUE(capture.Contains("circle overlap at (0, 0) with radius -1 ignored"));

    Physics2D::SetLayerCollision(3, 40, false);
    Physics2D::SetCellSize(0);
    EXPECT_TRUE(capture.Contains("layers 3 and 40"));
    EXPECT_TRUE(capture.Contains("cell size 0 refused"));
    // The refused value leaves the cell size in force as it was.
    EXPECT_EQ(Physics2D::cellSize(), 1.0f);
}

// All three balls share one spot, so a usable shape on 'odd' would make its recorder hear the
// others. A layer outside the range does not disable a collider: it is treated as layer 0.
TEST_F(Queries, CollidersWithBadValuesTouchNothingAndSaySo) {
    Ball("rock", {0, 0}, "Asteroid");
    GameObject& odd = Ball("odd", {0, 0}, "Enemy", -1);
    GameObject& stray = Ball("stray", {0, 0}, "Enemy");
    stray.SetLayer(77);
    Journal journal;
    odd.AddComponent<TriggerRecorder>(journal, "odd");
    log::Capture capture;
    // Two steps are run to show that the complaints are not repeated with each step.
    rt.Step();
    rt.Step();
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(capture.lines().size(), 2u) << "once each";
    EXPECT_TRUE(capture.Contains("collider on 'odd' has no usable shape"));
    EXPECT_TRUE(capture.Contains("'stray' is on layer 77, outside 0..31: its collider counts as layer 0"));
    // The mask 1 has just bit 0 set, so it selects layer 0. The rock on layer 9 is left out, and
    // 'stray' is found despite its layer of 77.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, 1)), std::vector<std::string>{"stray"});
}

}  // namespace
