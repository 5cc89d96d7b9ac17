#include <gtest/gtest.h>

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

TEST_F(Pool, RenamedOrDestroyedCopiesAreSkippedButListed) {
    GameObject* first = pool->pooledObjectsList()[0].get();
    GameObject* second = pool->pooledObjectsList()[1].get();
    first->SetName("Renamed");
    EXPECT_EQ(&pool->GetPoolingObject(shot), second);
    DestroyImmediate(*second);
    EXPECT_EQ(&pool->GetPoolingObject(shot), pool->pooledObjectsList()[2].get());
    EXPECT_EQ(pool->pooledObjectsList().size(), 3u);
    first->SetName("Shot(Clone)");
    EXPECT_EQ(&pool->GetPoolingObject(shot), first) << "back under its clone name, it is found again";
}

TEST_F(Pool, FreeMeansItsOwnFlagEvenUnderAnInactiveParent) {
    GameObject* first = pool->pooledObjectsList()[0].get();
    GameObject& elsewhere = CreateObject("Elsewhere");
    first->SetActive(true);
    first->transform().SetParent(&elsewhere.transform());
    elsewhere.SetActive(false);
    EXPECT_NE(&pool->GetPoolingObject(shot), first) << "active itself, though hidden by its new parent";
    first->SetActive(false);
    EXPECT_EQ(&pool->GetPoolingObject(shot), first) << "a re-parented copy is still found by name";
}

}  // namespace
