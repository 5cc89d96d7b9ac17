/*
 * Builds one small boss from a hand-written rig and checks where AddBossParts puts each part, its
 * mirror and its muzzles, and how they are sorted and parented. The boss is moved to (1, 3) before
 * the parts are added, so an offset mistaken for a world position would show. The returned
 * BossLooks groups the results by role, and the checks go through those groups.
 */
#include "content/prefabs/BossParts.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace content;
using engine::Vector2;
using engine::Vector3;

namespace {

// Small pictures stand in for a boss's parts: only the placement is looked at.
const BossRig kRig{"TestBoss",
                   1,
                   false,
                   {{.art = "Bomber", .role = BossPartRole::Core, .at = {}, .order = 0, .muzzles = {{{0, -0.5f}, 2}}},
                    {.art = "Scout",
                     .role = BossPartRole::Turret,
                     .at = {0.9f, -0.4f},
                     .mirrored = true,
                     .order = 1,
                     .muzzles = {{{0.1f, -0.3f}, 1}}},
                    {.art = "Spark", .role = BossPartRole::Light, .at = {0, 0.2f}, .order = 2, .scale = 1.5f},
                    {.art = "Flare", .role = BossPartRole::Glow, .at = {}, .order = -1}}};

// Compares world positions and leaves z out; the tolerance takes up the float rounding of offsets
// added through parents.
void ExpectAt(const engine::GameObject& go, Vector2 at) {
    const Vector3 p = go.transform().position();
    EXPECT_NEAR(p.x, at.x, 1e-4f);
    EXPECT_NEAR(p.y, at.y, 1e-4f);
}

TEST(BossParts, PartsAndTheirMirrorsSitWhereTheRigSays) {
    engine::Runtime rt;
    engine::GameObject& boss = engine::CreateObject("Boss");
    boss.transform().SetPosition({1, 3, 0});
    const BossLooks looks = AddBossParts(boss, kRig, 10);

    ASSERT_EQ(looks.turrets.size(), 2u);
    // The boss at (1, 3) plus the offset (0.9, -0.4) gives (1.9, 2.6). The mirror negates x alone:
    // 1 - 0.9 = 0.1, at the same height.
    ExpectAt(*looks.turrets[0], {1.9f, 2.6f});
    ExpectAt(*looks.turrets[1], {0.1f, 2.6f});
    EXPECT_FALSE(looks.turrets[0]->GetComponent<engine::SpriteRenderer>()->flipX);
    EXPECT_TRUE(looks.turrets[1]->GetComponent<engine::SpriteRenderer>()->flipX) << "the left one drawn mirrored";
    EXPECT_EQ(looks.turrets[1]->name(), "Scout (mirrored)");

    ASSERT_EQ(looks.muzzles1.size(), 2u);
    // Muzzle offsets count from their turret: 1.9 + 0.1 = 2.0 and 2.6 - 0.3 = 2.3.
    ExpectAt(*looks.muzzles1[0], {2.0f, 2.3f});
    ExpectAt(*looks.muzzles1[1], {0.0f, 2.3f});  // the mirror's muzzle is mirrored too
    EXPECT_EQ(looks.muzzles1[0]->transform().parent(), &looks.turrets[0]->transform()) << "it turns with its turret";
    ASSERT_EQ(looks.muzzles2.size(), 1u);
    ExpectAt(*looks.muzzles2[0], {1, 2.5f});
    const Vector3 down = looks.muzzles2[0]->transform().up();
    EXPECT_NEAR(down.y, -1, 1e-4f) << "fires down the screen";

    ASSERT_EQ(looks.lights.size(), 1u);
    EXPECT_EQ(looks.lights[0]->blend, engine::BlendMode::Additive);
    // The rig's order is added to the base order 10 passed in: 10 + 2 here, 10 - 1 for the glow.
    EXPECT_EQ(looks.lights[0]->sortingOrder, 12);
    EXPECT_NEAR(looks.lights[0]->transform().localScale().x, 1.5f, 1e-5f);
    ASSERT_TRUE(looks.glow);
    EXPECT_FALSE(looks.glow->activeSelf()) << "hidden until enraged";
    EXPECT_EQ(looks.glow->GetComponent<engine::SpriteRenderer>()->sortingOrder, 9) << "behind the core";

    ASSERT_TRUE(looks.core);
    EXPECT_EQ(looks.core->sortingOrder, 10);
    EXPECT_EQ(looks.sprites.size(), 3u) << "the core and both turrets flash when hit; lights and glow do not";
}

}  // namespace
