/*
 * Pins down which hooks a component hears, and in what order, as its object is created, switched
 * on and off and destroyed. Recorders write their label and the hook's name into the fixture's
 * journal; a test changes something, steps the runtime where a frame is needed, and compares what
 * Take returns with the expected list. Prefabs are used where the object must be complete, or
 * already inactive, before the first hook can run.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "support/HookRecorder.h"

using namespace engine;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this has to stay above the
    // runtime.
    Journal journal;  // outlives the runtime, whose teardown still reports hooks
    Runtime rt;

    // The recorder is added to an object that already exists, so if that object is active in the
    // hierarchy, created and activated are in the journal by the time this returns.
    GameObject& Make(const std::string& name, const std::string& label, Transform* parent = nullptr) {
        GameObject& go = parent ? parent->gameObject().AddChild(name) : CreateObject(name);
        go.AddComponent<HookRecorder>(journal, label);
        return go;
    }
    // Hands over the entries and leaves the journal empty, so each check sees only the hooks since
    // the last call. Some tests call it just to discard the setup's entries.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, ObjectCreatedActive) {
    GameObject& go = Make("a", "a");
    EXPECT_EQ(Take(), (Journal{"a:created", "a:activated"}));
    go.GetComponent<HookRecorder>()->recordFrames = true;
    rt.Step();  // 1/60 s: no physics step is due yet
    EXPECT_EQ(Take(), (Journal{"a:first-frame", "a:frame"}));
    rt.Step();
    // The physics step comes before the frame hook, and first-frame is not repeated.
    EXPECT_EQ(Take(), (Journal{"a:step", "a:frame"}));
}

TEST_F(Lifecycle, CreatedInactiveThenActivated) {
    Prefab prefab("P", [&](GameObject& root) {
        root.AddComponent<HookRecorder>(journal, "p");
        // Switching off inside the builder makes the copy start out inactive, so not even created
        // runs on instantiation.
        root.SetActive(false);
    });
    GameObject& go = Instantiate(prefab);
    rt.Step();
    EXPECT_EQ(Take(), Journal{}) << "nothing runs on an object that was never active";
    go.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"p:created", "p:activated"}));
    rt.Step();
    // No frame entry follows, because recordFrames is left off here.
    EXPECT_EQ(Take(), Journal{"p:first-frame"});
}

TEST_F(Lifecycle, ActivatedWhileParentInactive) {
    GameObject& parent = CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = Make("child", "c", &parent.transform());
    child.SetActive(false);
    // The child's own flag is on again, but with the parent inactive even created is held back
    // until the parent is switched on.
    child.SetActive(true);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(Take(), Journal{});
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"c:created", "c:activated"}));
}

TEST_F(Lifecycle, DeactivatedAndReactivated) {
    GameObject& go = Make("a", "a");
    rt.Step();
    Take();
    go.SetActive(false);
    EXPECT_EQ(Take(), Journal{"a:deactivated"});
    go.SetActive(true);
    rt.Step();
    EXPECT_EQ(Take(), Journal{"a:activated"}) << "created and first frame happen once";
}

TEST_F(Lifecycle, DestroyedAtEndOfFrame) {
    GameObject& go = Make("a", "a");
    rt.Step();
    Take();
    Ref<GameObject> ref(go);
    Destroy(go);
    EXPECT_TRUE(ref) << "a deferred destroy keeps the object until the end of the frame";
    rt.Step();
    EXPECT_EQ(Take(), (Journal{"a:deactivated", "a:destroyed"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, WithChildrenParentsFirst) {
    Prefab prefab("Ship", [&](GameObject& root) {
        root.AddComponent<HookRecorder>(journal, "root");
        GameObject& gun = root.AddChild("gun");
        gun.AddComponent<HookRecorder>(journal, "gun");
        gun.AddChild("flash").AddComponent<HookRecorder>(journal, "flash");
    });
    GameObject& ship = Instantiate(prefab);
    EXPECT_EQ(ship.name(), "Ship(Clone)");
    // Going down the tree, each object gets both of its hooks before its child gets the first one.
    EXPECT_EQ(Take(), (Journal{"root:created", "root:activated", "gun:created", "gun:activated", "flash:created",
                               "flash:activated"}));
    ship.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"root:deactivated", "gun:deactivated", "flash:deactivated"}));
    ship.SetActive(true);
    Take();
    DestroyImmediate(ship);
    // Destruction goes over the tree twice: the whole ship is deactivated before the first part
    // hears destroyed.
    EXPECT_EQ(Take(), (Journal{"root:deactivated", "gun:deactivated", "flash:deactivated", "root:destroyed",
                               "gun:destroyed", "flash:destroyed"}));
}

TEST_F(Lifecycle, DestroyingAnInactiveObjectSkipsDeactivation) {
    GameObject& go = Make("a", "a");
    go.SetActive(false);
    Take();
    DestroyImmediate(go);
    EXPECT_EQ(Take(), Journal{"a:destroyed"});
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrames) {
    GameObject& go = Make("a", "a");
    auto* rec = go.GetComponent<HookRecorder>();
    rec->recordFrames = true;
    rec->SetEnabled(false);
    rt.Step();
    // The recorder was already activated when it was added, so disabling it reports a deactivation
    // though the object stays active.
    EXPECT_EQ(Take(), (Journal{"a:created", "a:activated", "a:deactivated"}));
    rec->SetEnabled(true);
    rt.Step();
    // The first-frame hook was not used up by the frame spent disabled. It comes on the first
    // frame after enabling, ahead of the physics step.
    EXPECT_EQ(Take(), (Journal{"a:activated", "a:first-frame", "a:step", "a:frame"}));
}

// A hook that deactivates a sibling further down the same subtree: the sibling
// never hears of the activation it missed.
TEST_F(Lifecycle, HookMayDeactivateLaterPartOfSubtree) {
    struct Switcher : Component {
        GameObject* target = nullptr;
        void OnActivated() override { target->SetActive(false); }
    };
    Prefab prefab("P", [&](GameObject& root) {
        GameObject& b = root.AddChild("b");
        b.AddComponent<HookRecorder>(journal, "b");
        root.AddComponent<Switcher>().target = &b;
    });
    Instantiate(prefab);
    // The root's hooks run before those of b, so b is inactive when its turn comes and misses
    // created as well.
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Lifecycle, ComponentsBuiltByPrefabSeeTheirFieldsInCreated) {
    struct Speed : Component {
        // Seen tells the cases apart: -1 means the hook never ran, 0 that it ran before the
        // builder's value was there, 12 that it ran after.
        float speed = 0, seen = -1;
        void OnCreated() override { seen = speed; }
    };
    Prefab prefab("Shot", [](GameObject& root) { root.AddComponent<Speed>().speed = 12; });
    EXPECT_EQ(Instantiate(prefab).GetComponent<Speed>()->seen, 12);
    EXPECT_EQ(prefab.Get<Speed>()->seen, -1) << "the template never runs hooks";
}

}  // namespace
