#include <gtest/gtest.h>

#include "game/ship/PlayerShooting.h"
#include "game/ship/SwirlingProjectileCenter.h"
#include "support/ShipRig.h"

using engine::GameObject;
using engine::Vector3;
using game::SwirlingProjectileCenter;
using testing_support::ShipRig;

namespace {

class SwirlingPair : public ::testing::Test {
protected:
    ShipRig rig;

    void SetUp() override { rig.Start(); }
    SwirlingProjectileCenter& Launch() {
        engine::Core::BuildScope scope;  // the values are authored before its first frame
        GameObject& go = engine::Instantiate(rig.swirlingPair, Vector3{10, 0, 0}, 0);
        auto& centre = *go.GetComponent<SwirlingProjectileCenter>();
        centre.speed = 4;
        centre.basicRotationSpeed = 36;  // 360 degrees a second at power 1
        centre.basicMaxRadius = 0.2f;
        centre.expansionSpeed = 1;
        return centre;
    }
    static float HalfX(SwirlingProjectileCenter& c, std::size_t i) {
        return c.transform().GetChild(i).localPosition().x;
    }
};

// The power is read once, on the pair's first frame; above 4 (a raised
// maxweaponPower) the pair flies as at 4 rather than spreading off the screen.
TEST_F(SwirlingPair, SpinAndWidthGrowWithThePowerAtLaunch) {
    struct Case {
        int set, power;
    };
    rig.shooting->maxweaponPower = 6;
    for (const auto [set, power] : {Case{1, 1}, Case{3, 3}, Case{6, 4}}) {
        SCOPED_TRACE(set);
        rig.shooting->SetWeaponPower(set);
        SwirlingProjectileCenter& c = Launch();
        rig.rt.Step();
        rig.shooting->SetWeaponPower(2);
        const float spun = c.transform().localRotation();
        rig.RunFor(1);
        EXPECT_NEAR(c.transform().localRotation() - spun, 360.0f * static_cast<float>(power), 1)
            << "degrees in a second";
        const float widest = 0.2f * static_cast<float>(power);
        const float oneFrame = static_cast<float>(rig.rt.frameTime());
        EXPECT_GE(HalfX(c, 1), widest);
        EXPECT_LE(HalfX(c, 1), widest + oneFrame + 1e-4f);
        EXPECT_FLOAT_EQ(HalfX(c, 0), -HalfX(c, 1)) << "opposite sides";
        engine::DestroyImmediate(c.gameObject());
    }
}

TEST_F(SwirlingPair, CentreClimbsStraightUpWhateverItsSpin) {
    SwirlingProjectileCenter& c = Launch();
    rig.RunFor(1);
    EXPECT_NEAR(c.transform().position().y, 4, 0.1f);
    EXPECT_NEAR(c.transform().position().x, 10, 1e-4f);
}

// A hit removes one half while the pair widens: the other keeps widening and
// the centre climbing; when both are gone the centre goes.
TEST_F(SwirlingPair, HalfRemovedByAHitLeavesTheOtherFlying) {
    SwirlingProjectileCenter& c = Launch();
    engine::Ref<GameObject> centre(c.gameObject());
    rig.RunFor(0.05);
    GameObject& first = c.transform().GetChild(0).gameObject();
    engine::Destroy(first);
    rig.RunFor(0.5);
    ASSERT_TRUE(centre);
    ASSERT_EQ(c.transform().childCount(), 1u);
    EXPECT_GE(HalfX(c, 0), 0.2f) << "the second half kept widening";
    const float y = c.transform().position().y;
    rig.RunFor(0.25);
    EXPECT_GT(c.transform().position().y, y + 0.9f);

    engine::Destroy(c.transform().GetChild(0).gameObject());
    rig.rt.Step();
    rig.rt.Step();
    EXPECT_FALSE(centre);
}

}  // namespace
