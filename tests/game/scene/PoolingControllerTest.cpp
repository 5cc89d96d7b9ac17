#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/PoolingController.h"

using namespace engine;
using game::PoolingController;

namespace {

class Pool : public ::testing::Test {
protected:
    Runtime rt;
    Prefab shot{"Shot", [](GameObject&) {}};
    Prefab shotClone{"Shot(Clone)", [](GameObject&) {}};
    PoolingController* pool = nullptr;

    void SetUp() override {
        GameObject& group = CreateObject("PoolGroup");
        pool = &group.AddComponent<PoolingController>();
        pool->poolingObjectsClass = {{&shot, 3}};
        rt.Step();  // first frame: the up-front copies
    }
    void TearDown() override { PoolingController::instance.reset(); }
};

TEST_F(Pool, UpFrontCopiesAreInactiveClonesUnderTheGroup) {
    ASSERT_EQ(pool->pooledObjectsList().size(), 3u);
    for (const auto& ref : pool->pooledObjectsList()) {
        EXPECT_EQ(ref->name(), "Shot(Clone)");
        EXPECT_FALSE(ref->activeSelf());
        EXPECT_EQ(ref->parent(), &pool->gameObject());
    }
    EXPECT_EQ(PoolingController::instance.get(), pool);
}

TEST_F(Pool, SameCopyUntilActivatedThenTheNextThenANewOne) {
    GameObject* first = pool->pooledObjectsList()[0].get();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(&pool->GetPoolingObject(shot), first);

    std::vector<GameObject*> got;
    for (int i = 0; i < 4; ++i) {
        GameObject& go = pool->GetPoolingObject(shot);
        go.SetActive(true);
        got.push_back(&go);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], pool->pooledObjectsList()[i].get());
    EXPECT_EQ(pool->pooledObjectsList().size(), 4u);
    EXPECT_EQ(got[3], pool->pooledObjectsList()[3].get());

    got[1]->SetActive(false);
    got[0]->SetActive(false);
    EXPECT_EQ(&pool->GetPoolingObject(shot), got[0]) << "the first free copy in creation order";
}

TEST_F(Pool, UnlistedTemplateIsCreatedOnDemandAndReused) {
    Prefab rocket{"Rocket", [](GameObject&) {}};
    GameObject& a = pool->GetPoolingObject(rocket);
    EXPECT_EQ(a.name(), "Rocket(Clone)");
    a.SetActive(true);
    a.SetActive(false);
    EXPECT_EQ(&pool->GetPoolingObject(rocket), &a);
}

TEST_F(Pool, TemplatesWhoseNamesNestDoNotMix) {
    GameObject& c = pool->GetPoolingObject(shotClone);
    EXPECT_EQ(c.name(), "Shot(Clone)(Clone)");
    EXPECT_NE(&c, pool->pooledObjectsList()[0].get());
    EXPECT_EQ(&pool->GetPoolingObject(shot), pool->pooledObjectsList()[0].get());
}

// A copy belongs to its template: a second template of the same name, or a new
// name on a copy, changes nothing; a destroyed copy is skipped but stays listed.
TEST_F(Pool, CopiesBelongToTheirTemplateWhateverTheirName) {
    Prefab namesake{"Shot", [](GameObject& go) { go.SetTag("Namesake"); }};
    GameObject& other = pool->GetPoolingObject(namesake);
    EXPECT_EQ(other.name(), "Shot(Clone)");
    EXPECT_EQ(other.tag(), "Namesake");
    EXPECT_EQ(pool->pooledObjectsList().size(), 4u) << "a copy of its own, though the free ones carry its name";
    other.SetActive(true);
    other.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        GameObject& go = pool->GetPoolingObject(shot);
        EXPECT_NE(&go, &other);
        go.SetActive(true);
    }
    EXPECT_EQ(&pool->GetPoolingObject(namesake), &other);

    GameObject* first = pool->pooledObjectsList()[0].get();
    GameObject* second = pool->pooledObjectsList()[1].get();
    first->SetActive(false);
    second->SetActive(false);
    first->SetName("Renamed");
    EXPECT_EQ(&pool->GetPoolingObject(shot), first) << "renamed, it is still a Shot";
    DestroyImmediate(*first);
    EXPECT_EQ(&pool->GetPoolingObject(shot), second);
    EXPECT_EQ(pool->pooledObjectsList().size(), 4u);
}

// Back in the pool, a copy's last use is over: whoever held it then lets go.
TEST_F(Pool, ReturnEndsTheCopysLife) {
    struct Mark : Component {};
    Prefab marked{"Marked", [](GameObject& go) { go.AddComponent<Mark>(); }};
    GameObject& go = pool->GetPoolingObject(marked);
    go.SetActive(true);
    Ref<GameObject> held(go);
    Ref<Mark> mark(go.GetComponent<Mark>());
    LastingRef<GameObject> listed(go);
    ASSERT_TRUE(held && mark);

    go.SetActive(false);
    EXPECT_FALSE(held) << "taken in its last use";
    EXPECT_FALSE(mark);
    EXPECT_TRUE(listed);
    EXPECT_EQ(&pool->GetPoolingObject(marked), &go);
    go.SetActive(true);
    EXPECT_FALSE(held) << "not even once it is out again";
    EXPECT_TRUE(Ref<GameObject>(go)) << "a Ref taken now reaches it";
}

// Spawn and Release are the one way to take a copy and to end one, pooled or not.
// A reused copy starts where and as it is sent, whatever its last life left.
TEST_F(Pool, SpawnTakesFromThePoolOrMakesACopyAndReleaseMatches) {
    GameObject& first = PoolingController::Spawn(shot, true, {1, 2, 0}, 30);
    EXPECT_EQ(&first, pool->pooledObjectsList()[0].get()) << "from the pool";
    EXPECT_TRUE(first.activeSelf());
    first.transform().SetRotation(75);  // its flight turned it
    PoolingController::Release(first, true);
    EXPECT_FALSE(first.activeSelf()) << "back in the pool, not destroyed";
    EXPECT_FALSE(first.IsDestroyed());

    GameObject& again = PoolingController::Spawn(shot, true, {-1, 4, 0});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().position(), (Vector3{-1, 4, 0}));
    EXPECT_FLOAT_EQ(again.transform().rotation(), 0) << "not the turn of its last life";

    const std::size_t copies = pool->pooledObjectsList().size();
    GameObject& made = PoolingController::Spawn(shot, false, {3, 3, 0}, 90);
    EXPECT_EQ(pool->pooledObjectsList().size(), copies) << "a copy of its own, outside the pool";
    EXPECT_TRUE(made.activeSelf());
    EXPECT_FLOAT_EQ(made.transform().rotation(), 90);
    Ref<GameObject> gone(made);
    PoolingController::Release(made, false);
    rt.Step();  // destruction is deferred to the end of the frame
    EXPECT_FALSE(gone) << "destroyed";
}

// A copy sent out as it came back is only moved: its collider is moved at the
// next step, not made anew. One sent out otherwise turned is turned.
TEST_F(Pool, SpawnCountsATurnOnlyWhenItTurnsTheCopy) {
    struct Case {
        const char* what;
        float lastLife, degrees;
        bool turns;
    };
    const Case cases[] = {
        {"unturned, sent out unturned", 0, 0, false},
        {"turned, sent out so again", 30, 30, false},
        {"turned, sent out unturned", 75, 0, true},
        {"unturned, sent out turned", 0, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& copy = PoolingController::Spawn(shot, true, {0, 0, 0}, c.lastLife);
        PoolingController::Release(copy, true);
        const Transform& t = copy.transform();
        t.position();
        const uint32_t turns = t.turns();
        PoolingController::Spawn(shot, true, {2, 5, 0}, c.degrees);
        EXPECT_EQ(t.turns() != turns, c.turns);
        EXPECT_EQ(t.position(), (Vector3{2, 5, 0}));
        EXPECT_FLOAT_EQ(t.rotation(), c.degrees);
        PoolingController::Release(copy, true);
    }
}

// What the copy does by itself goes on in every life: a pop-up put back and sent
// out again in the same frame still plays its animation.
TEST_F(Pool, ReusedCopyStillAnimates) {
    Prefab popup{"Popup", [](GameObject& go) {
                     auto clip = std::make_shared<AnimationClip>("Grow", 1.0f, false);
                     clip->AddCurve("", AnimatedProperty::LocalScale, {{0, 0}, {1, 1}});
                     auto controller = std::make_shared<AnimatorController>();
                     controller->AddState("Grow", clip);
                     go.AddComponent<Animator>().controller = controller;
                 }};
    GameObject& go = pool->GetPoolingObject(popup);
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        go.SetActive(true);
        rt.RunFor(0.5);
        EXPECT_NEAR(go.transform().localScale().x, 0.5f, 0.05f);
        rt.RunFor(0.6);
        EXPECT_EQ(go.transform().localScale().x, 1);
        go.SetActive(false);
        ASSERT_EQ(&pool->GetPoolingObject(popup), &go);
    }
}

TEST_F(Pool, FreeMeansItsOwnFlagEvenUnderAnInactiveParent) {
    GameObject* first = pool->pooledObjectsList()[0].get();
    GameObject& elsewhere = CreateObject("Elsewhere");
    first->SetActive(true);
    first->transform().SetParent(&elsewhere.transform());
    elsewhere.SetActive(false);
    EXPECT_NE(&pool->GetPoolingObject(shot), first) << "active itself, though hidden by its new parent";
    first->SetActive(false);
    EXPECT_EQ(&pool->GetPoolingObject(shot), first) << "a re-parented copy is still its template's";
}

}  // namespace
