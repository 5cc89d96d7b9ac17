#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transforms, WorldPlacementThroughRotatedScaledParent) {
    Runtime rt;
    GameObject& parent = CreateObject("p");
    parent.transform().SetPosition({1, 2, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.AddChild("c");
    child.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(child.transform().position(), {1, 4, 0});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4f);
    ExpectNear(child.transform().up(), {-1, 0, 0});
    ExpectNear(child.transform().right(), {0, 1, 0});
    ExpectNear(child.transform().left(), {0, -1, 0});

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
    ExpectNear(bullet.transform().up(), Vector3{1, -1, 0}.Normalized());
    bullet.transform().SetLocalRotation(-15);
    ExpectNear(bullet.transform().up() * 10, {2.5882f, 9.6593f, 0});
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
    hidden.SetActive(false);
    EXPECT_EQ(FindWithTag("Score"), &score);
    EXPECT_EQ(FindAllWithTag("Score").size(), 1u);
    EXPECT_EQ(Find("ScoreText"), &score);
    EXPECT_EQ(FindObjectOfType<Marker>(), score.GetComponent<Marker>());
    EXPECT_EQ(hud.GetComponentInChildren<Marker>(), score.GetComponent<Marker>());
    EXPECT_EQ(score.GetComponentInParent<Marker>(), score.GetComponent<Marker>());
    score.SetActive(false);
    EXPECT_EQ(hud.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(hud.GetComponentInChildren<Marker>(true), nullptr);
}

}  // namespace
