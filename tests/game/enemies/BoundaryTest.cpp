// The play-field boundary: a box half again as large as the view, that recycles
// or removes what flies out of it by its tag.
#include <gtest/gtest.h>

#include "content/prefabs/Layers.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/camera/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/enemies/Boundary.h"
#include "game/ship/Projectile.h"

using namespace engine;
namespace layers = content::layers;

namespace {

// In pixels, but only the ratio matters to the view: its height is fixed by the camera and its
// width is height times width / height.
struct Screen {
    int width, height;
};

// Open may be called several times in one test; each call replaces the runtime and everything in
// it.
class Field : public ::testing::Test {
protected:
    std::unique_ptr<Runtime> rt;
    // Points into the current runtime, so it is valid only until the next Open, which sets it
    // again.
    BoxCollider2D* box = nullptr;

    void Open(Screen screen = {1080, 1920}) {
        RuntimeOptions o;
        o.screenWidth = screen.width;
        o.screenHeight = screen.height;
        // The old runtime has to go before the new one is built. The assignment alone would
        // construct the new one while the old still lived.
        rt.reset();
        rt = std::make_unique<Runtime>(std::move(o));
        // Has to come before the first SetLayer below, and again for each new runtime.
        layers::Define();
        GameObject& camera = CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        // Half the view's height in world units, so the view is 10 high at every screen size and
        // the box 15.
        camera.AddComponent<Camera>().orthographicSize = 5;
        GameObject& boundary = CreateObject("Boundary");
        boundary.SetLayer(layers::kBoundary);
        box = &boundary.AddComponent<BoxCollider2D>();
        boundary.AddComponent<game::Boundary>();
        // The tests read the box straight after Open, so the boundary must have sized it by the
        // end of this frame.
        rt->Step();
    }
};

TEST_F(Field, BoxIsHalfAgainTheView) {
    struct Case {
        Screen screen;
        Vector2 size;
    };
    const Case cases[] = {
        {{1080, 1920}, {8.4375f, 15}},  // aspect 0.5625: the view is 5.625 x 10
        {{560, 1000}, {8.4f, 15}},      // a view of half-extents 2.8 x 5
        {{1000, 1000}, {15, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width);
        Open(c.screen);
        EXPECT_FLOAT_EQ(box->size().x, c.size.x);
        EXPECT_FLOAT_EQ(box->size().y, c.size.y);
    }
}

TEST_F(Field, WhatLeavesIsRecycledOrRemovedByItsTag) {
    Open();
    struct Case {
        const char* tag;
        int layer;
        bool projectile, pooled;
        bool alive, active;  // afterwards
    };
    // The tag alone does not settle it: a pooled projectile is switched off for reuse, one outside
    // the pool is destroyed. A rocket is switched off too, and an enemy is left as it is.
    const Case cases[] = {
        {"Projectile", layers::kShipShot, true, true, true, false},
        {"Projectile", layers::kEnemyShot, true, false, false, false},
        {"Rocket", layers::kShipShot, false, false, true, false},
        {"Bonus", layers::kPickup, false, false, false, false},
        {"Planet", layers::kScenery, false, false, false, false},
        {"Asteroides", layers::kEnemy, false, false, false, false},
        {"Enemy", layers::kEnemy, false, false, true, true},
    };
    // A Ref turns false once its object is destroyed, which is how removal is told from switching
    // off; a plain pointer would dangle.
    std::vector<Ref<GameObject>> flyers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        GameObject& go = CreateObject(c.tag);
        go.SetTag(c.tag);
        go.SetLayer(c.layer);
        // One unit apart from x = -3.5 to 2.5. The box reaches 8.4375 / 2, about 4.2, to each
        // side, so all seven start inside, and with a radius of 0.1 they do not touch each other.
        go.transform().SetPosition({-3.5f + static_cast<float>(i), 0, 0});
        go.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        if (c.projectile) go.AddComponent<game::Projectile>().isPooled = c.pooled;
        flyers.emplace_back(go);
    }
    rt->RunFor(0.1);
    for (const auto& go : flyers) ASSERT_TRUE(go->activeSelf()) << "inside the field nothing happens";

    // The top edge is at 7.5, so a circle centred at 9 is wholly outside.
    for (const auto& go : flyers) go->transform().Translate({0, 9, 0});  // out over the top edge
    rt->RunFor(0.1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.tag) + (c.projectile ? (c.pooled ? ", pooled" : ", not pooled") : ""));
        // Has to stop the test on a mismatch, because the next check looks through the Ref and
        // needs the object to exist.
        ASSERT_EQ(static_cast<bool>(flyers[i]), c.alive);
        if (c.alive) {
            EXPECT_EQ(flyers[i]->activeSelf(), c.active);
        }
    }
}

}  // namespace
