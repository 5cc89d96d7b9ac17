// Runtime: one running game. It owns the Core and the services the game reads
// (preference store, trigger physics, audio, the main-thread queue), and runs a
// frame's phases in their fixed order. The same Runtime serves the desktop
// program and every headless test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimatorRunner.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Core.h"
#include "engine/input/AppFocus.h"
#include "engine/input/BackKey.h"
#include "engine/input/TouchTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/backend/RenderBackend.h"
#include "engine/runtime/ReplayLog.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

struct RuntimeOptions {
    double frameTime = 1.0 / 60.0;  // seconds per Step() when no time is given
    uint64_t seed = 0;
    std::unique_ptr<PrefStore> prefs;             // an in-memory store when empty
    std::unique_ptr<RenderBackend> renderer;      // headless (draws nothing) when empty
    int screenWidth = 1080, screenHeight = 1920;  // the headless screen, pixels
    std::unique_ptr<AudioBackend> audio;          // the null backend when empty
    NetworkMode network = NetworkMode::Auto;
    std::unique_ptr<UrlOpener> urls;  // the null opener (keeps addresses, opens nothing) when empty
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
    Graphics& graphics() { return *graphics_; }
    TouchTracker& touches() { return touches_; }
    BackKey& backKey() { return backKey_; }
    AppFocus& focus() { return focus_; }
    AnimatorRunner& animators() { return animators_; }
    TweenRunner& tweens() { return tweens_; }
    AudioBackend& audio() { return *audio_; }
    MainThreadQueue& mainThread() { return *mainThread_; }
    UrlOpener& urls() { return *urls_; }

    void SetBuildList(std::vector<SceneDef> scenes) { core_->scenes().SetBuildList(std::move(scenes)); }
    void LoadScene(int buildIndex) { core_->LoadSceneNow(buildIndex); }

    // One frame of `seconds` (the fixed frame time by default).
    void Step(double seconds);
    void Step() { Step(frameTime_); }
    void RunFor(double seconds);
    // Steps until `done` holds, at most `timeout` seconds of frames; true if it held.
    bool RunUntil(const std::function<bool()>& done, double timeout);

    double frameTime() const { return frameTime_; }

    // Recording a run: from the next frame on, each frame's inputs are kept in
    // `log`, whose seed, clock and fingers down are those the run starts from
    // (the generator is seeded with it now). The log must outlive the recording.
    void StartRecording(ReplayLog& log, uint64_t seed);
    void StopRecording();
    bool recording() const { return recording_ != nullptr; }
    // Playing a run back: the generator, the clock and the fingers down as the
    // recording started, then one frame of the log at a time, with its inputs as they came.
    void StartPlayback(const ReplayLog& log);
    void StepRecorded(const ReplayFrame& frame);

private:
    void Record(double seconds);
    // A recorded point on this screen, where it lands on the recording's.
    Vector2 OnThisScreen(Vector2 recorded) const {
        return {recorded.x * playbackScale_.x, recorded.y * playbackScale_.y};
    }

    double frameTime_;
    ReplayLog* recording_ = nullptr;
    Vector2 playbackScale_{1, 1};  // from the recording's screen to this one
    std::unique_ptr<PrefStore> prefs_;
    TouchTracker touches_;
    BackKey backKey_;
    AppFocus focus_;
    PointerRouter pointers_;
    std::unique_ptr<Graphics> graphics_;
    AnimatorRunner animators_;  // before the Core: its objects leave them as they go
    TweenRunner tweens_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<UrlOpener> urls_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Core> core_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
