/*
 * Checks where objects end up through chains of parents, which counters tell a reader that a
 * placement changed, and which objects a search by name, tag or component finds. The transform
 * tests set local or world values at one level and read world values at another, against numbers
 * worked out by hand. The finding tests change tags, parents and active states, then search again.
 * Each case starts its own Runtime, so no objects carry over from the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "support/ExpectNear.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

TEST(Transforms, WorldPlacementThroughRotatedScaledParent) {
    Runtime rt;
    GameObject& parent = CreateObject("p");
    parent.transform().SetPosition({1, 2, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.AddChild("c");
    // Scale, then turn, then move: (1, 0) doubled is (2, 0), a quarter turn makes it (0, 2), and
    // the parent's (1, 2) brings it to (1, 4).
    child.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(child.transform().position(), {1, 4, 0});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4f);
    // The child has no turn of its own, so its directions are the parent's: up, (0, 1), turned by
    // 90 degrees is (-1, 0).
    ExpectNear(child.transform().up(), {-1, 0, 0});
    ExpectNear(child.transform().right(), {0, 1, 0});
    ExpectNear(child.transform().left(), {0, -1, 0});

    // A world position is taken back through the parent: (5, 5) less (1, 2) is (4, 3), turned back
    // by 90 degrees is (3, -4), and halved gives a local (1.5, -2).
    child.transform().SetPosition({5, 5, 0});
    ExpectNear(child.transform().position(), {5, 5, 0});
}

TEST(Transforms, ReparentingKeepsWorldPlacement) {
    Runtime rt;
    GameObject& a = CreateObject("a");
    a.transform().SetPosition({3, 0, 0});
    a.transform().SetLocalRotation(30);
    GameObject& b = CreateObject("b");
    b.transform().SetPosition({1, 1, 0});
    b.transform().SetLocalRotation(10);
    // By default the world placement is kept, so the local values must change: under a parent
    // turned by 30, a world turn of 10 becomes a local turn of -20.
    b.transform().SetParent(&a.transform());
    ExpectNear(b.transform().position(), {1, 1, 0});
    EXPECT_NEAR(b.transform().rotation(), 10, 1e-4f);
    EXPECT_EQ(&a.transform().GetChild(0), &b.transform());
    b.transform().SetParent(nullptr);
    ExpectNear(b.transform().position(), {1, 1, 0});
    EXPECT_EQ(a.transform().childCount(), 0u);
}

TEST(Transforms, UpTurnsToFaceADirection) {
    Runtime rt;
    GameObject& bullet = CreateObject("b");
    bullet.transform().SetUp({1, -1, 0});
    // The direction given has a length of about 1.41; up comes back with a length of one.
    ExpectNear(bullet.transform().up(), Vector3{1, -1, 0}.Normalized());
    // This replaces the turn that SetUp made and does not add to it. Up is then (sin 15, cos 15),
    // which is (0.25882, 0.96593) before the factor of ten.
    bullet.transform().SetLocalRotation(-15);
    ExpectNear(bullet.transform().up() * 10, {2.5882f, 9.6593f, 0});
}

// Kept world values follow every change above them: a chain of three, each
// read once (so that its values are kept), then the top changed, then each read
// again against the placement worked out by hand, level by level. Once with
// every level turned and scaled, once with each only moved (a plain translation,
// as a pool's copies sit under it), which a turn above makes turned again.
TEST(Transforms, KeptWorldValuesFollowAChangeAnywhereAbove) {
    struct Level {
        Vector3 position;
        float rotation;
        Vector3 scale;
    };
    // Carries a point outwards one level at a time: scale, then turn about z, then move. The order
    // matters, since a scale that differs by axis gives another result after the turn. The z value
    // takes no part in the turn. An empty point gives the world position of the innermost object
    // itself.
    auto byHand = [](const std::vector<Level>& chain, Vector3 p) {  // innermost first
        for (const Level& l : chain) {
            const float r = l.rotation * kDeg2Rad;
            const Vector3 s{p.x * l.scale.x, p.y * l.scale.y, p.z * l.scale.z};
            p = {s.x * std::cos(r) - s.y * std::sin(r) + l.position.x,
                 s.x * std::sin(r) + s.y * std::cos(r) + l.position.y, s.z + l.position.z};
        }
        return p;
    };
    struct Change {
        const char* what;
        // Changes the object and its record alike, so that byHand keeps describing the real chain
        // afterwards.
        std::function<void(Transform&, Level&)> apply;  // on the top object and its record
    };
    const Change changes[] = {
        {"moved",
         [](Transform& t, Level& l) {
             // The assignment inside the call stores the new value in the record and hands the
             // same value to the transform.
             t.SetPosition(l.position = {-2, 1.5f, 0.25f});
         }},
        {"turned", [](Transform& t, Level& l) { t.SetLocalRotation(l.rotation = 135); }},
        {"turned by", [](Transform& t, Level& l) { t.Rotate(-20), l.rotation -= 20; }},
        {"scaled",
         [](Transform& t, Level& l) {
             t.SetLocalScale(l.scale = {0.5f, 3, 2});
         }},
        {"moved locally",
         [](Transform& t, Level& l) {
             t.SetLocalPosition(l.position = {4, -4, 1});
         }},
        {"turned, read below, turned back",
         [](Transform& t, Level& l) {
             // The record is left alone because the turn ends where it began. The read in between
             // makes the leaf keep values for the passing turn of 40 degrees more, and those must
             // not outlive the turn back.
             t.SetLocalRotation(l.rotation + 40);
             t.GetChild(0).GetChild(0).position();
             t.SetLocalRotation(l.rotation);
         }},
    };
    // Each chain runs from the leaf to the top, the order byHand walks in, so index 2 is the level
    // that gets changed.
    const std::vector<Level> chains[] = {
        {{{0.5f, 0.25f, 0}, 30, {1, 1, 1}},  // child, parent, top
         {{1, 0, 0}, -45, {2, 1, 1}},
         {{3, 2, 0}, 10, {1, 1.5f, 1}}},
        {{{0.5f, 0.25f, 0}, 0, {1, 1, 1}}, {{1, 0, -1}, 0, {1, 1, 1}}, {{3, 2, 0.5f}, 0, {1, 1, 1}}}};
    for (const std::vector<Level>& start : chains)
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            // Only the plain chain has a leaf turn of zero, so that one value tells the two apart
            // in a failure message.
            SCOPED_TRACE(start.front().rotation == 0 ? "plain" : "turned");
            Runtime rt;
            std::vector<Level> chain = start;
            GameObject& top = CreateObject("top");
            GameObject& mid = top.AddChild("mid");
            GameObject& leaf = mid.AddChild("leaf");
            // The same order as the records, so that one index serves both the object and its
            // level.
            GameObject* objects[] = {&leaf, &mid, &top};
            for (int i = 0; i < 3; ++i) {
                objects[i]->transform().SetLocalPosition(chain[i].position);
                objects[i]->transform().SetLocalRotation(chain[i].rotation);
                objects[i]->transform().SetLocalScale(chain[i].scale);
            }
            Transform& t = leaf.transform();
            // This first read also makes the leaf keep its world values, without which the change
            // below would have nothing stale to expose.
            ExpectNear(t.position(), byHand(chain, {}));
            const uint32_t seen = t.changes();
            t.position();
            EXPECT_EQ(t.changes(), seen) << "reading is no change";

            change.apply(top.transform(), chain[2]);
            // Only the top was touched, yet the counter asked is the leaf's, two levels down. The
            // test asks that it differs, not by how much.
            EXPECT_NE(t.changes(), seen);
            ExpectNear(t.position(), byHand(chain, {}));
            ExpectNear(t.TransformPoint({1, -2, 0.5f}), byHand(chain, {1, -2, 0.5f}));
            // The way back must undo every level, including the uneven scales, and return the
            // local point it started from.
            ExpectNear(t.InverseTransformPoint(byHand(chain, {1, -2, 0.5f})), {1, -2, 0.5f});
            // World turns simply add up, whatever the scales: with the top turned to 135, the
            // first chain gives 30 - 45 + 135 = 120.
            EXPECT_NEAR(t.rotation(), chain[0].rotation + chain[1].rotation + chain[2].rotation, 1e-3f);
            // The scales are multiplied axis by axis with no regard to the turns between them: (1,
            // 1.5, 1), (2, 1, 1) and (1, 1, 1) give (2, 1.5, 1) before any change.
            ExpectNear(t.lossyScale(), Vector3::Scale(Vector3::Scale(chain[2].scale, chain[1].scale), chain[0].scale));
            const float r = t.rotation() * kDeg2Rad;
            // Up follows the summed turn alone and keeps a length of one, even where the scales
            // are uneven.
            ExpectNear(t.up(), {-std::sin(r), std::cos(r), 0});

            t.SetPosition({1, 1, 0});  // through the changed parents' kept inverse
            ExpectNear(t.position(), {1, 1, 0});
            // The local position that was stored must lead back to the same world point through
            // the parent, which checks it apart from the leaf's own kept values.
            ExpectNear(mid.transform().TransformPoint(t.localPosition()), {1, 1, 0});
        }
}

// turns() tells a reader that only the position moved: a move above leaves it,
// a turn or a scale above (or a new parent) counts, and changes() counts them all.
// Setting the turn or the scale it already has is no change at all.
TEST(Transforms, TurnsCountOnlyWhatMayTurnOrScale) {
    // What a case must count as: nothing leaves both counters alone, a move changes only
    // changes(), and a turn changes both.
    enum Counts { kNothing, kMove, kTurn };
    struct Case {
        const char* what;
        std::function<void(Transform& top, Transform& leaf, Transform& other)> apply;
        Counts counts;
    };
    // The cases that set a value again rely on the starting turn of 20 and scale of (1, 2, 1)
    // given to the top below. In the last case -0.0f equals 0.0f in a float comparison and still
    // has to count as a turn, so a plain == cannot be what decides that nothing changed.
    const Case cases[] = {
        {"top moved",
         [](Transform& t, Transform&, Transform&) {
             t.SetPosition({1, 2, 0});
         },
         kMove},
        {"top moved locally",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalPosition({-1, 0, 3});
         },
         kMove},
        {"top translated",
         [](Transform& t, Transform&, Transform&) {
             t.Translate({0, 1, 0});
         },
         kMove},
        {"leaf moved",
         [](Transform&, Transform& l, Transform&) {
             l.SetPosition({4, 4, 0});
         },
         kMove},
        {"top turned", [](Transform& t, Transform&, Transform&) { t.Rotate(15); }, kTurn},
        {"top scaled",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalScale({2, 1, 1});
         },
         kTurn},
        {"leaf turned up",
         [](Transform&, Transform& l, Transform&) {
             l.SetUp({1, 1, 0});
         },
         kTurn},
        {"leaf moved under another", [](Transform&, Transform& l, Transform& o) { l.SetParent(&o); }, kTurn},
        {"top turned to the turn it has", [](Transform& t, Transform&, Transform&) { t.SetLocalRotation(20); },
         kNothing},
        {"top scaled to the scale it has",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalScale({1, 2, 1});
         },
         kNothing},
        {"leaf turned by nothing", [](Transform&, Transform& l, Transform&) { l.Rotate(0); }, kNothing},
        {"leaf turned to its own world turn", [](Transform&, Transform& l, Transform&) { l.SetRotation(l.rotation()); },
         kNothing},
        {"leaf turned from zero to minus zero", [](Transform&, Transform& l, Transform&) { l.SetLocalRotation(-0.0f); },
         kTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime rt;
        GameObject& top = CreateObject("top");
        top.transform().SetLocalRotation(20);
        top.transform().SetLocalScale({1, 2, 1});
        // The object in the middle is not touched directly, so a change at the top has to pass
        // through it to reach the leaf.
        GameObject& leaf = top.AddChild("mid").AddChild("leaf");
        GameObject& other = CreateObject("other");
        other.transform().SetLocalRotation(40);
        Transform& t = leaf.transform();
        // Read before the counters are noted, so that the leaf has kept values to go stale and the
        // last check has a direction to compare with.
        const Vector3 up = t.up();
        const uint32_t changes = t.changes(), turns = t.turns();
        c.apply(top.transform(), t, other.transform());
        EXPECT_EQ(t.changes() != changes, c.counts != kNothing);
        EXPECT_EQ(t.turns() != turns, c.counts == kTurn);
        // A reader that trusts an unchanged turns() may go on using its old directions, so they
        // must still hold.
        if (c.counts != kTurn) ExpectNear(t.up(), up);
    }
}

TEST(Transforms, ReparentedUnderAMovedParentTakesItsPlacement) {
    Runtime rt;
    GameObject& pool = CreateObject("pool");
    GameObject& shot = CreateObject("shot");
    // With false the local values are kept and the world placement follows from the new parent;
    // here both sit at the origin, so nothing moves yet.
    shot.transform().SetParent(&pool.transform(), false);
    ExpectNear(shot.transform().position(), {});
    pool.transform().SetPosition({2, 0, 0});
    pool.transform().SetLocalRotation(90);
    ExpectNear(shot.transform().position(), {2, 0, 0});
    ExpectNear(shot.transform().up(), {-1, 0, 0});
    shot.transform().SetParent(nullptr);  // keeps where it is
    // Once it is detached, moving the old parent must not drag the shot along.
    pool.transform().SetPosition({-5, 0, 0});
    ExpectNear(shot.transform().position(), {2, 0, 0});
    EXPECT_NEAR(shot.transform().rotation(), 90, 1e-4f);
}

TEST(Finding, ByTagNameAndComponentActiveOnly) {
    Runtime rt;
    struct Marker : Component {};
    GameObject& hud = CreateObject("Canvas");
    GameObject& score = hud.AddChild("ScoreText");
    score.SetTag("Score");
    score.AddComponent<Marker>();
    GameObject& hidden = CreateObject("Hidden");
    hidden.SetTag("Score");
    // It carries the same tag as the score, so a search that counted inactive objects would find
    // two.
    hidden.SetActive(false);
    EXPECT_EQ(FindWithTag("Score"), &score);
    EXPECT_EQ(FindAllWithTag("Score").size(), 1u);
    EXPECT_EQ(Find("ScoreText"), &score);
    EXPECT_EQ(FindObjectOfType<Marker>(), score.GetComponent<Marker>());
    EXPECT_EQ(hud.GetComponentInChildren<Marker>(), score.GetComponent<Marker>());
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(score.GetComponentInParent<Marker>(), score.GetComponent<Marker>());
    score.SetActive(false);
    EXPECT_EQ(hud.GetComponentInChildren<Marker>(), nullptr);
    // Passing true lets the search include inactive objects.
    EXPECT_NE(hud.GetComponentInChildren<Marker>(true), nullptr);
}

// The index by tag follows every way an object gains, changes or loses its tag.
TEST(Finding, ByTagFollowsRetaggingReparentingAndDestruction) {
    Runtime rt;
    GameObject& pool = CreateObject("pool");
    GameObject& a = CreateObject("a");
    GameObject& b = pool.AddChild("b");
    GameObject& c = CreateObject("c");
    for (GameObject* go : {&a, &b, &c}) go->SetTag("Enemy");
    auto names = [] {
        std::vector<std::string> out;
        for (GameObject* go : FindAllWithTag("Enemy")) out.push_back(go->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"})) << "creation order";
    b.SetTag("Bonus");
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(FindWithTag("Bonus"), &b);
    // Now a and b both sit under the pool, so switching the pool off hides them together while c
    // stays visible.
    a.transform().SetParent(&pool.transform());
    pool.SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"c"})) << "inactive through its parent";
    EXPECT_EQ(FindWithTag("Bonus"), nullptr);
    // With the pool active again, a could be found if it were still indexed, so the empty result
    // below shows that its destruction removed it.
    pool.SetActive(true);
    DestroyImmediate(a);
    c.SetTag("Untagged");
    EXPECT_TRUE(names().empty());
    // Both the pool and c have the default tag at this point; the pool was created first.
    EXPECT_EQ(FindWithTag("Untagged"), &pool) << "the default tag is found by a walk";
    b.SetTag("Enemy");
    EXPECT_EQ(names(), (std::vector<std::string>{"b"}));
}

}  // namespace
