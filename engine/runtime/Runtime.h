// Runtime: one running game. It owns the Core and the services the game reads
// (preference store, trigger physics, ...), and runs a frame's phases in their
// fixed order. The same Runtime serves the desktop program and every headless test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

struct RuntimeOptions {
    double frameTime = 1.0 / 60.0;      // seconds per Step() when no time is given
    uint64_t seed = 0;
    std::unique_ptr<PrefStore> prefs;  // an in-memory store when empty
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Core& core() { return *core_; }
    PhysicsWorld& physics() { return *physics_; }
    PrefStore& prefs() { return *prefs_; }

    void SetBuildList(std::vector<SceneDef> scenes) { core_->scenes().SetBuildList(std::move(scenes)); }
    void LoadScene(int buildIndex) { core_->LoadSceneNow(buildIndex); }

    // One frame of `seconds` (the fixed frame time by default).
    void Step(double seconds);
    void Step() { Step(frameTime_); }
    void RunFor(double seconds);
    // Steps until `done` holds, at most `timeout` seconds of frames; true if it held.
    bool RunUntil(const std::function<bool()>& done, double timeout);

    double frameTime() const { return frameTime_; }

private:
    double frameTime_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<Core> core_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
