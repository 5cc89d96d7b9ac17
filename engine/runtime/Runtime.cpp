#include "engine/runtime/Runtime.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/backend/NullRenderBackend.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
std::unique_ptr<RenderBackend> BackendFor(RuntimeOptions& options) {
    if (options.renderer) return std::move(options.renderer);
    return std::make_unique<NullRenderBackend>(options.screenWidth, options.screenHeight);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : frameTime_(options.frameTime),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefStore>()),
      graphics_(std::make_unique<Graphics>(BackendFor(options))),
      audio_(options.audio ? std::move(options.audio) : std::make_unique<NullAudioBackend>()),
      mainThread_(std::make_shared<MainThreadQueue>()),
      core_(std::make_unique<Core>(options.seed)),
      physics_(std::make_unique<PhysicsWorld>()) {
    Prefs::Bind(prefs_.get());
    Input::Bind(&touches_, &backKey_, &focus_);
    Audio::Bind(audio_.get());
    MainThread::Bind(mainThread_);
    NetworkReachability::SetMode(options.network);
    Application::ClearQuit();
    Canvas::ReserveBottomStrip(0);
}

Runtime::~Runtime() {
    physics_.reset();  // first, so that tearing the scene down reports no contacts
    core_.reset();     // the last hooks may still read the store and stop their sounds
    MainThread::Bind(nullptr);
    NetworkReachability::SetMode(NetworkMode::Auto);
    Audio::Bind(nullptr);
    Input::Bind(nullptr);
    Prefs::Bind(nullptr);
}

void Runtime::Step(double seconds) {
    core_->BeginFrame(seconds);
    touches_.Update();
    backKey_.Update();
    focus_.Update();
    // Away from the game, nothing is heard.
    if (focus_.changed()) audio_->SetMuted(!focus_.focused());
    pointers_.Update(touches_.touches());
    audio_->Update(seconds);
    // Callbacks from other threads land right after input, before any hook of the frame.
    mainThread_->Drain();
    core_->RunFirstFrames();
    while (core_->NextPhysicsStep()) {
        core_->RunPhysicsStepHooks();
        physics_->Step();
    }
    core_->clock().EndPhysicsSteps();
    core_->RunFrameHooks();
    core_->RunTimedCalls();
    core_->RunRoutines();
    const Clock& clock = core_->clock();
    animators_.Update(static_cast<float>(clock.deltaTime()), static_cast<float>(clock.unscaledDeltaTime()));
    tweens_.Update(static_cast<float>(clock.deltaTime()));
    graphics_->RenderFrame();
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
