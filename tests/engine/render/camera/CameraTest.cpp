/*
 * Checks how an orthographic camera converts between viewport, screen and world points, and which
 * camera counts as the main one. The fixture starts a headless Runtime and puts one camera in it;
 * the tests compare conversions with values worked out from a view 10 units high. The screen size
 * is shared through static functions, so the test that changes it sets it back at its end.
 */
#include <gtest/gtest.h>

#include "engine/render/backend/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/runtime/Runtime.h"
#include "support/ExpectNear.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

constexpr float kOnScreen = 1e-3f;  // a thousandth of a pixel or of a unit

class CameraOnAPhoneScreen : public ::testing::Test {
protected:
    Runtime rt;  // headless: 1080 x 1920
    // Members are built in the order they are declared, so the Runtime above is there when this
    // object is created.
    Camera& camera = CreateObject("cam").AddComponent<Camera>();
};

}  // namespace

TEST_F(CameraOnAPhoneScreen, SizeAndAspectComeFromTheScreen) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(camera.pixelWidth(), 1080);
    EXPECT_EQ(camera.pixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
}

TEST_F(CameraOnAPhoneScreen, ConvertsBetweenViewportScreenAndWorld) {
    // Standing at z = -10 makes a depth of 10 land on z = 0 in the world.
    camera.transform().SetPosition({1, 2, -10});
    struct Case {
        Vector3 viewport, screen, world;
    };
    // Half the view is 5 units high and 2.8125 units wide.
    const Case cases[] = {
        {{0.5f, 0.5f, 10}, {540, 960, 10}, {1, 2, 0}},
        {{0, 0, 10}, {0, 0, 10}, {-1.8125f, -3, 0}},
        {{1, 0, 10}, {1080, 0, 10}, {3.8125f, -3, 0}},
        {{0, 1, 10}, {0, 1920, 10}, {-1.8125f, 7, 0}},
        {{0.25f, 0.75f, 0}, {270, 1440, 0}, {-0.40625f, 4.5f, -10}},
    };
    // Each row is checked in both directions. For viewport (0.25, 0.75) the world x is 1 - 0.25 *
    // 5.625 = -0.40625 and y is 2 + 0.25 * 10 = 4.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "viewport " << c.viewport.x << "," << c.viewport.y);
        ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, kOnScreen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, kOnScreen);
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, kOnScreen);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, kOnScreen);
    }
}

TEST_F(CameraOnAPhoneScreen, FollowsAScreenOfAnotherSize) {
    // 720 / 1280 is again 0.5625, so the top right corner stays at the same world point although
    // its pixel differs.
    Screen::SetResolution(720, 1280);
    ExpectNear(camera.ScreenToWorldPoint({720, 1280, 0}), {2.8125f, 5, 0}, kOnScreen);
    Screen::SetResolution(1200, 1920);  // wider than 9:16: more world to the sides
    // 1200 / 1920 = 0.625, and half the width is 5 * 0.625 = 3.125 units; the height stays as it
    // was.
    EXPECT_FLOAT_EQ(camera.aspect(), 0.625f);
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 0}), {3.125f, 5, 0}, kOnScreen);
    Screen::SetResolution(1080, 1920);
}

TEST(MainCamera, PrefersTheTaggedOneThenTheFirstActive) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& a = CreateObject("a");
    Camera& first = a.AddComponent<Camera>();
    GameObject& b = CreateObject("b");
    Camera& tagged = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    b.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    b.SetActive(false);
    // An inactive camera is passed over even when it has the tag.
    EXPECT_EQ(Camera::main(), &first);
    Destroy(a);
    rt.Step();
    EXPECT_EQ(Camera::main(), nullptr);
}
