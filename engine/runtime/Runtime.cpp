#include "engine/runtime/Runtime.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : frameTime_(options.frameTime),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefStore>()),
      audio_(options.audio ? std::move(options.audio) : std::make_unique<NullAudioBackend>()),
      mainThread_(std::make_shared<MainThreadQueue>()),
      core_(std::make_unique<Core>(options.seed)) {
    Prefs::Bind(prefs_.get());
    Audio::Bind(audio_.get());
    MainThread::Bind(mainThread_);
    NetworkReachability::SetMode(options.network);
}

Runtime::~Runtime() {
    core_.reset();  // the last hooks may still read the store and stop their sounds
    MainThread::Bind(nullptr);
    NetworkReachability::SetMode(NetworkMode::Auto);
    Audio::Bind(nullptr);
    Prefs::Bind(nullptr);
}

void Runtime::Step(double seconds) {
    core_->BeginFrame(seconds);
    audio_->Update(seconds);
    // Callbacks from other threads land right after input, before any hook of the frame.
    mainThread_->Drain();
    core_->RunFirstFrames();
    while (core_->NextPhysicsStep()) core_->RunPhysicsStepHooks();
    core_->clock().EndPhysicsSteps();
    core_->RunFrameHooks();
    core_->RunTimedCalls();
    core_->RunRoutines();
    const Clock& clock = core_->clock();
    animators_.Update(static_cast<float>(clock.deltaTime()), static_cast<float>(clock.unscaledDeltaTime()));
    tweens_.Update(static_cast<float>(clock.deltaTime()));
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
