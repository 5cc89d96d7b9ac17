/*
 * Tests the world that holds trigger bodies, finds their contacts at each step and answers ray and
 * overlap queries. Bodies are added with a shape, layer, order and group; Step then fills events()
 * with pairs that began, stayed or ended, and later calls refer to a contact through its event.
 * Bodies can also be removed or parked, which ends their contacts at once and without an end
 * event. Small scenes check each rule by itself, and the last two tests compare long random runs
 * with plain loops over all bodies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/TriggerWorld.h"

using namespace engine;

namespace {

using PairSet = std::set<std::pair<BodyId, BodyId>>;  // (lower order, higher order)

// The pairs of one step sorted by kind. Sets make the comparison independent of the order of the
// events, which has a test of its own.
struct Events {
    PairSet begun, stayed, ended;
};

Events Collect(const TriggerWorld& w) {
    Events e;
    for (const ContactEvent& ev : w.events()) {
        auto& set = ev.kind == ContactKind::Begin ? e.begun : ev.kind == ContactKind::Stay ? e.stayed : e.ended;
        set.insert({ev.first, ev.second});
    }
    // A set swallows a repeat, so a pair given twice with the same kind makes the sizes add up to
    // less than the number of events.
    EXPECT_EQ(e.begun.size() + e.stayed.size() + e.ended.size(), w.events().size()) << "a pair reported twice";
    return e;
}

class TriggerWorldTest : public ::testing::Test {
protected:
    TriggerWorld world;
    // Rises with each body added and so stands for its age. Ids cannot do this, because a freed id
    // is given out again.
    uint32_t nextOrder = 1;

    // Group 0 means no group; bodies that share any other group do not meet each other.
    BodyId Add(TriggerShape shape, int layer = 0, uintptr_t group = 0) {
        return world.Add({shape, layer, nextOrder++, group});
    }
};

// The circle's right edge is at 0.5. The box's left edge starts at 2.5, moves to 0.4 and so
// overlaps, then to 0.6 and is clear again. The end is reported in one step and not repeated in
// the next.
TEST_F(TriggerWorldTest, ContactBeginsStaysAndEnds) {
    const BodyId a = Add(TriggerShape::Circle({0, 0}, 0.5f));
    const BodyId b = Add(TriggerShape::Box({3, 0}, {1, 1}));
    world.Step();
    EXPECT_TRUE(world.events().empty());

    world.SetShape(b, TriggerShape::Box({0.9f, 0}, {1, 1}));
    world.Step();
    EXPECT_EQ(Collect(world).begun, (PairSet{{a, b}}));
    world.Step();
    EXPECT_EQ(Collect(world).stayed, (PairSet{{a, b}}));

    world.SetShape(b, TriggerShape::Box({1.1f, 0}, {1, 1}));
    world.Step();
    EXPECT_EQ(Collect(world).ended, (PairSet{{a, b}}));
    world.Step();
    EXPECT_TRUE(world.events().empty());
}

TEST_F(TriggerWorldTest, EventsFollowCreationOrder) {
    // Body ids are reused, so the ids run against the creation order here.
    const BodyId gone = Add(TriggerShape::Circle({50, 50}, 1));
    world.Remove(gone);
    world.Step();
    const BodyId first = Add(TriggerShape::Circle({0, 0}, 1));
    const BodyId second = Add(TriggerShape::Circle({0.5f, 0}, 1));
    const BodyId third = Add(TriggerShape::Circle({-0.5f, 0}, 1));
    // Guards the premise of the test: the oldest of the three bodies must really have been given
    // the freed id.
    ASSERT_EQ(first, gone);
    world.Step();
    std::vector<std::pair<BodyId, BodyId>> seen;
    for (const ContactEvent& e : world.events()) seen.push_back({e.first, e.second});
    // Events are sorted by the order of the first body and then of the second, and within a pair
    // the older body comes first.
    EXPECT_EQ(seen, (std::vector<std::pair<BodyId, BodyId>>{{first, second}, {first, third}, {second, third}}));
}

TEST_F(TriggerWorldTest, LayerMatrixAndGroupsDecideWhoMeets) {
    const BodyId shot = Add(TriggerShape::Circle({0, 0}, 1), 8);
    const BodyId otherShot = Add(TriggerShape::Circle({0.1f, 0}, 1), 8);
    const BodyId enemy = Add(TriggerShape::Circle({0.2f, 0}, 1), 9);
    const BodyId enemyPart = Add(TriggerShape::Circle({0.3f, 0}, 1), 9, /*group=*/42);
    const BodyId enemyOtherPart = Add(TriggerShape::Circle({0.4f, 0}, 1), 9, /*group=*/42);
    // Bodies on layer 8 no longer meet each other, which rules out the pair of shots.
    world.layers().Set(8, 8, false);
    world.Step();
    // Five bodies at nearly one spot make ten pairs. The layer rule removes shot with otherShot,
    // the shared group removes the two parts, and eight remain.
    EXPECT_EQ(Collect(world).begun, (PairSet{{shot, enemy},
                                             {shot, enemyPart},
                                             {shot, enemyOtherPart},
                                             {otherShot, enemy},
                                             {otherShot, enemyPart},
                                             {otherShot, enemyOtherPart},
                                             {enemy, enemyPart},
                                             {enemy, enemyOtherPart}}));
    // Switching a pair of layers off ends their contacts at the next step.
    world.layers().Set(9, 8, false);
    world.Step();
    const Events e = Collect(world);
    // Two shots times three bodies on layer 9. The layers were given as (9, 8) while the shots
    // come first in the pairs, so the setting holds both ways round.
    EXPECT_EQ(e.ended.size(), 6u);
    EXPECT_EQ(e.stayed, (PairSet{{enemy, enemyPart}, {enemy, enemyOtherPart}}));
}

TEST_F(TriggerWorldTest, RemovalEndsContactsAndNamesAnnouncedPartners) {
    const BodyId a = Add(TriggerShape::Circle({0, 0}, 1));
    const BodyId b = Add(TriggerShape::Circle({0.5f, 0}, 1));
    const BodyId c = Add(TriggerShape::Circle({-0.5f, 0}, 1));
    world.Step();
    for (const ContactEvent& e : world.events())
        if (e.first == a && e.second == b) world.Announce(e.contact);  // only a-b was delivered so far
    std::vector<BodyId> partners;
    // Lists just the partners whose contact was announced. Body c also touched a, but that begin
    // was not delivered, so c must not be named.
    world.Remove(a, &partners);
    EXPECT_EQ(partners, std::vector<BodyId>{b});
    // Removal leaves the event list as it was, so code that is still going through it has to ask
    // ContactAlive. The contacts of a are dead and b-c lives on.
    for (const ContactEvent& e : world.events())
        EXPECT_EQ(world.ContactAlive(e.contact), e.first != a) << e.first << "-" << e.second;
    // A newcomer that takes the freed id in the same place is a new contact, not the old one.
    const BodyId newcomer = Add(TriggerShape::Circle({0, 0}, 1));
    ASSERT_EQ(newcomer, a);
    world.Step();
    const Events e = Collect(world);
    EXPECT_EQ(e.stayed, (PairSet{{b, c}}));
    // The newcomer has the old id but a later order, so it comes second in its pairs, where a came
    // first.
    EXPECT_EQ(e.begun, (PairSet{{b, newcomer}, {c, newcomer}}));
    EXPECT_TRUE(e.ended.empty()) << "no end for the removed body's contacts";
}

// What a pooled object's body does while the object sleeps.
TEST_F(TriggerWorldTest, ParkedBodyIsGoneUntilItComesBackAsItWas) {
    const BodyId a = Add(TriggerShape::Circle({0, 0}, 1));
    const BodyId b = Add(TriggerShape::Circle({0.5f, 0}, 1));
    world.Step();
    // The one event is the contact of a and b; announcing it is what gets b into the partner list
    // below.
    world.Announce(world.events()[0].contact);
    std::vector<BodyId> partners;
    world.Park(a, &partners);
    EXPECT_EQ(partners, std::vector<BodyId>{b});
    EXPECT_FALSE(world.ContactAlive(world.events()[0].contact));
    EXPECT_TRUE(world.IsParked(a));
    // Body a would be met first, at distance 4, against 4.5 for b. Hitting b shows that a parked
    // body is left out of ray casts.
    EXPECT_EQ(world.Raycast({-5, 0}, {1, 0}, 10, ~0u)->body, b);
    std::vector<BodyId> found;
    // The small circle ends at x = -0.7, while b starts at -0.5, so nothing but a could be found
    // here.
    world.Overlap(TriggerShape::Circle({-0.8f, 0}, 0.1f), ~0u, found);  // in a only
    EXPECT_TRUE(found.empty());
    world.Step();
    EXPECT_TRUE(world.events().empty()) << "its contacts ended when it left";
    EXPECT_NE(Add(TriggerShape::Circle({9, 9}, 1)), a) << "a parked body keeps its id";

    world.Unpark(a);
    world.Step();
    // The old contact ended with the parking, so the pair is reported as a new begin and not as a
    // stay.
    EXPECT_EQ(Collect(world).begun, (PairSet{{a, b}}));
    // The body keeps its order through parking and thus its place in the pairs.
    EXPECT_EQ(world.order(a), 1u);

    // A shape given while parked is the one it comes back with.
    world.Park(a);
    // At (-5, 0) the body ends at x = -4, clear of b, so coming back with this shape makes no
    // contact. With the old shape it would begin one.
    world.SetShape(a, TriggerShape::Circle({-5, 0}, 1));
    world.Step();
    EXPECT_TRUE(world.events().empty());
    world.Unpark(a);
    world.Step();
    EXPECT_TRUE(world.events().empty());
    EXPECT_EQ(world.Raycast({-9, 0}, {1, 0}, 10, ~0u)->body, a);

    world.Park(a);
    // A parked body can be removed without being unparked first.
    world.Remove(a);
    EXPECT_FALSE(world.IsLive(a));
    EXPECT_EQ(Add(TriggerShape::Circle({0, 0}, 1)), a) << "removed while parked: its id is free";
}

// A NaN centre or a negative radius keeps a body out of contacts and queries, but its id stays
// valid and can be given another shape.
TEST_F(TriggerWorldTest, UnusableShapesTakePartInNothing) {
    const BodyId a = Add(TriggerShape::Circle({0, 0}, 1));
    const BodyId nan = Add(TriggerShape::Circle({std::numeric_limits<float>::quiet_NaN(), 0}, 1));
    // Placed right on a, so a contact would appear if the negative radius were taken for a size.
    const BodyId negative = Add(TriggerShape::Circle({0, 0}, -1));
    world.Step();
    EXPECT_TRUE(world.events().empty());
    const auto hit = world.Raycast({-5, 0}, {1, 0}, 10, ~0u);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, a);
    world.SetShape(nan, TriggerShape::Circle({0.5f, 0}, 1));
    world.SetShape(negative, TriggerShape::Circle({-0.5f, 0}, 1));
    // With usable shapes all three overlap, as their centres are at most 1 apart and the radii add
    // up to 2. That makes three pairs.
    world.Step();
    EXPECT_EQ(Collect(world).begun.size(), 3u);
}

// ---- against brute force ----------------------------------------------------------

struct Scene {
    // The three lists run in step: entry i of each belongs to the same body.
    std::vector<BodyId> ids;
    std::vector<TriggerShape> shapes;
    std::vector<int> layers;
};

// About 3 in 100 shapes are boxes 10 to 30 wide, larger than most of the field of 8 by 12. The
// rest are small, with circles and boxes in nearly equal shares.
TriggerShape RandomShape(Rng& rng) {
    const Vector2 c{rng.Range(-4.0f, 4.0f), rng.Range(-6.0f, 6.0f)};
    const float roll = rng.Value();
    if (roll < 0.03f) return TriggerShape::Box(c, {rng.Range(10.0f, 30.0f), rng.Range(10.0f, 30.0f)});  // boundary-like
    if (roll < 0.5f) return TriggerShape::Circle(c, rng.Range(0.02f, 0.6f));
    return TriggerShape::Box(c, {rng.Range(0.05f, 1.5f), rng.Range(0.05f, 1.5f)});
}

// Bodies that move, leave and come back (to their old id, or any, or parked and
// put back, some moved meanwhile), against a brute-force count. Pairs are named
// by the bodies' orders, which ids are not.
TEST_F(TriggerWorldTest, StepsAgreeWithBruteForce) {
    using Orders = std::set<std::pair<uint32_t, uint32_t>>;
    Rng rng(3);
    // Starting m at l sets each pair of layers once, including a layer with itself.
    for (int l = 0; l < 4; ++l)
        for (int m = l; m < 4; ++m) world.layers().Set(l, m, rng.Value() < 0.6f);
    // The test's own record of a body. `def` must match what the world was last given, since the
    // brute-force count works from it. A body that is not live is either parked or removed, and
    // `parked` tells which.
    struct Body {
        BodyDef def;
        BodyId id;
        bool live = true;
        bool parked = false;
    };
    std::vector<Body> bodies;
    for (int i = 0; i < 400; ++i) {
        const BodyDef def{RandomShape(rng), rng.Range(0, 4), nextOrder++,
                          rng.Value() < 0.2f ? uintptr_t(rng.Range(1, 20)) : 0};
        bodies.push_back({def, world.Add(def)});
    }
    // Strays far off on two layers: those layers' shapes cannot share a dense grid.
    for (int l = 0; l < 2; ++l) {
        const BodyDef def{TriggerShape::Circle({4e4f * float(l + 1), -3e4f}, 0.2f), l, nextOrder++, 0};
        bodies.push_back({def, world.Add(def)});
    }
    // Repeats the rules of the world for each pair: both live, layers that meet, no shared group
    // other than 0, and shapes that touch.
    auto overlapping = [&] {
        Orders out;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const BodyDef &p = bodies[i].def, &q = bodies[j].def;
                if (!bodies[i].live || !bodies[j].live || !world.layers().Get(p.layer, q.layer)) continue;
                if ((p.group != 0 && p.group == q.group) || !p.shape.Touches(q.shape)) continue;
                out.insert(std::minmax(p.order, q.order));
            }
        return out;
    };
    // Turns id pairs into order pairs, so that they can be compared with the result of the plain
    // loop.
    auto orders = [&](const PairSet& ids) {
        Orders out;
        for (const auto& [a, b] : ids) out.insert({world.order(a), world.order(b)});
        return out;
    };
    // The pairs that overlapped after the step before. It starts empty, so the first step must
    // report everything as begun.
    Orders before;
    for (int step = 0; step < 12; ++step) {
        if (step == 6) world.SetCellSize(0.3f);  // a change of grid must not change the answers
        // Orders of the bodies that were parked or removed in this round.
        std::set<uint32_t> left;
        for (Body& b : bodies) {
            // One roll decides what happens to a body, depending on its state. At 0.2 a live body
            // moves, a parked one gets a new shape and stays parked, and a removed one comes back
            // asking for its old id. At 0.4 a live body rests, a parked one is unparked, and a
            // removed one comes back with no id asked for.
            const float roll = rng.Value();
            if (b.live && roll < 0.05f) {
                b.parked = roll < 0.025f;
                if (b.parked)
                    world.Park(b.id);
                else
                    world.Remove(b.id);
                b.live = false;
                left.insert(b.def.order);
            } else if (!b.live && b.parked && roll < 0.3f) {
                b.def.shape.centre += Vector2{rng.Range(-0.5f, 0.5f), 0};
                world.SetShape(b.id, b.def.shape);  // a parked body keeps it for its return
            } else if (!b.live && roll < 0.5f) {
                // Unparking keeps the id, but Add returns one that may differ from before, so it
                // has to be stored.
                if (b.parked)
                    world.Unpark(b.id);
                else
                    b.id = world.Add(b.def, roll < 0.25f ? b.id : TriggerWorld::kNoBody);
                b.live = true;
            } else if (b.live && roll < 0.35f) {
                b.def.shape.centre += Vector2{rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)};
                world.SetShape(b.id, b.def.shape);
            }
        }
        // A body that left took its contacts with it, and no end event follows. Its pairs must go
        // from the expectation, and if it comes back and overlaps again they count as begun.
        std::erase_if(before, [&](const auto& p) { return left.count(p.first) || left.count(p.second); });
        world.Step();
        const Orders now = overlapping();
        const Events e = Collect(world);
        Orders expectBegun, expectStayed, expectEnded;
        // A pair that overlaps now has stayed if it did so before, and has begun if not.
        for (const auto& p : now) (before.count(p) ? expectStayed : expectBegun).insert(p);
        for (const auto& p : before)
            if (!now.count(p)) expectEnded.insert(p);
        ASSERT_EQ(orders(e.begun), expectBegun) << "step " << step;
        ASSERT_EQ(orders(e.stayed), expectStayed) << "step " << step;
        ASSERT_EQ(orders(e.ended), expectEnded) << "step " << step;
        std::vector<std::pair<uint32_t, uint32_t>> keys;  // an ended pair's body may have a new order by now
        for (const ContactEvent& ev : world.events())
            if (ev.kind != ContactKind::End) keys.push_back({world.order(ev.first), world.order(ev.second)});
        // Looks for a neighbour that is not greater than the one before it. Finding none means the
        // keys rise strictly, which proves both the sorting and the lack of repeats.
        ASSERT_EQ(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()), keys.end())
            << "events follow the bodies' orders, once each, step " << step;
        before = now;
    }
}

TEST_F(TriggerWorldTest, QueriesAgreeWithBruteForce) {
    Rng rng(5);
    Scene s;
    for (int i = 0; i < 300; ++i) {
        s.shapes.push_back(RandomShape(rng));
        s.layers.push_back(rng.Range(0, 3));
        // Bodies are added in the order of the lists, so a loop over the indices visits them
        // oldest first.
        s.ids.push_back(Add(s.shapes.back(), s.layers.back()));
    }
    world.Step();
    for (int q = 0; q < 200; ++q) {
        const uint32_t mask = static_cast<uint32_t>(rng.Range(1, 8));
        const Vector2 origin{rng.Range(-6.0f, 6.0f), rng.Range(-8.0f, 8.0f)};
        const float angle = rng.Range(0.0f, 2 * kPi);
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const float reach = rng.Range(0.0f, 15.0f);

        float bestT = 0;
        BodyId best = 0;
        bool any = false;
        std::vector<BodyId> inCircle;
        // Centred on the ray's origin, so that one random point serves both queries.
        const TriggerShape circle = TriggerShape::Circle(origin, rng.Range(0.0f, 2.0f));
        for (std::size_t i = 0; i < s.ids.size(); ++i) {
            // Layer n counts if bit n of the mask is set: layer 2 needs the bit worth 4.
            if (!(mask & (1u << s.layers[i]))) continue;
            float t;
            const uint32_t order = world.order(s.ids[i]);
            // The nearest hit wins, and the older body wins a tie. Ties do occur: a ray that
            // starts inside several shapes hits each of them at distance 0.
            if (s.shapes[i].Raycast(origin, dir, reach, t) &&
                (!any || t < bestT || (t == bestT && order < world.order(best)))) {
                any = true;
                bestT = t;
                best = s.ids[i];
            }
            if (circle.Touches(s.shapes[i])) inCircle.push_back(s.ids[i]);
        }
        const auto hit = world.Raycast(origin, dir, reach, mask);
        // Checked first and fatally, since the lines below read the hit and there is none when
        // nothing was in the way.
        ASSERT_EQ(hit.has_value(), any) << "ray " << q;
        if (any) {
            EXPECT_EQ(hit->body, best) << "ray " << q;
            EXPECT_FLOAT_EQ(hit->distance, bestT);
        }
        std::vector<BodyId> found;
        world.Overlap(circle, mask, found);
        // Lists are compared, not sets, so the order of the result counts as well as its contents.
        ASSERT_EQ(found, inCircle) << "circle " << q;  // both in creation order
    }
}

}  // namespace
