// References: empty once their target is gone, and, for a Ref, once its target
// begins a new life (a pooled copy reused).
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Singleton : Component {
    static inline Ref<Singleton> instance;
    void OnCreated() override {
        if (!instance) instance = this;
    }
};

TEST(Refs, EmptyOnceTargetIsDestroyed) {
    Runtime rt;
    GameObject& a = CreateObject("a");
    a.AddComponent<Singleton>();
    Ref<Transform> t(a.transform());
    EXPECT_EQ(Singleton::instance.get(), a.GetComponent<Singleton>());
    DestroyImmediate(a);
    EXPECT_FALSE(Singleton::instance) << "a destroyed singleton counts as none";
    EXPECT_FALSE(t);
    CreateObject("b").AddComponent<Singleton>();
    EXPECT_TRUE(Singleton::instance) << "so the next one registers";
    Singleton::instance.reset();
}

struct Shooter : Component {
    int volleys = 0;
    int calls = 0;
    Routine Fire() {
        for (;;) {
            co_await Wait(0.5f);
            ++volleys;
        }
    }
    void Call() { ++calls; }
};

// What the object's earlier use took hold of no longer reaches it: Refs, a member
// routine run by someone else, a timed call. Its own bookkeeping, references to
// its parts, and what is taken in the new life do.
TEST(Refs, NewLifeLetsGoOfWhatTheLastUseHeld) {
    Runtime rt;
    GameObject& go = CreateObject("copy");
    auto& shooter = go.AddComponent<Shooter>();
    GameObject& part = go.AddChild("Muzzle");
    Component& wave = CreateObject("wave").AddComponent<Component>();
    wave.StartRoutine(shooter.Fire());
    shooter.Invoke(&Shooter::Call, 0.75f);
    Ref<GameObject> object(go);
    Ref<Shooter> component(shooter);
    Ref<Transform> placement(go.transform());
    Ref<GameObject> muzzle(part);
    LastingRef<Shooter> listed(shooter);
    rt.RunFor(0.6);
    ASSERT_EQ(shooter.volleys, 1);

    go.BeginNewLife();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(placement);
    EXPECT_FALSE(Ref<Shooter>(component)) << "a copy of a stale Ref is stale";
    EXPECT_TRUE(muzzle) << "its parts keep their own lives";
    EXPECT_TRUE(listed);
    Ref<Shooter> now(shooter);
    rt.RunFor(2);
    EXPECT_EQ(shooter.volleys, 1) << "the routine of the last use ended";
    EXPECT_EQ(shooter.calls, 0) << "and so did its timed call";
    EXPECT_EQ(now.get(), &shooter);
    EXPECT_EQ(rt.core().routines().running(), 0u);
}

}  // namespace
