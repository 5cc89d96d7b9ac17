#include "engine/runtime/Runtime.h"

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : frameTime_(options.frameTime),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefStore>()),
      core_(std::make_unique<Core>(options.seed)),
      physics_(std::make_unique<PhysicsWorld>()) {
    Prefs::Bind(prefs_.get());
}

Runtime::~Runtime() {
    physics_.reset();  // first, so that tearing the scene down reports no contacts
    core_.reset();     // the last hooks may still read the store
    Prefs::Bind(nullptr);
}

void Runtime::Step(double seconds) {
    core_->BeginFrame(seconds);
    core_->RunFirstFrames();
    while (core_->NextPhysicsStep()) {
        core_->RunPhysicsStepHooks();
        physics_->Step();
    }
    core_->clock().EndPhysicsSteps();
    core_->RunFrameHooks();
    core_->RunTimedCalls();
    core_->RunRoutines();
    core_->RunEndOfFrameRoutines();
    core_->RunDeferredDestruction();
    core_->RunPendingSceneLoad();
    core_->EndFrame();
}

void Runtime::RunFor(double seconds) {
    const auto frames = static_cast<long>(seconds / frameTime_ + 0.5);
    for (long i = 0; i < frames; ++i) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& done, double timeout) {
    for (double t = 0; t <= timeout; t += frameTime_) {
        if (done()) return true;
        Step();
    }
    return done();
}

}  // namespace engine
