/*
 * Builds a game's services, binds them to the static entry points, and drives the frames. Step
 * runs one frame: inputs first, then physics, hooks, animation, drawing, and last destruction and
 * scene loads. While a log is set, Step also stores the inputs it has just taken in. Playback
 * restores the starting state, and StepRecorded feeds a frame's inputs to the same devices before
 * it calls Step, so played and live frames share one path.
 */
#include "engine/runtime/Runtime.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/NullUrlOpener.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/backend/NullRenderBackend.h"
#include "engine/render/backend/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Moves the renderer out of `options`, hence the non-const reference; the screen size serves the
// headless backend alone.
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
      urls_(options.urls ? std::move(options.urls) : std::make_unique<NullUrlOpener>()),
      mainThread_(std::make_shared<MainThreadQueue>()),
      core_(std::make_unique<Core>(options.seed)),
      physics_(std::make_unique<PhysicsWorld>()) {
    Prefs::Bind(prefs_.get());
    Input::Bind(&touches_, &backKey_, &focus_);
    Audio::Bind(audio_.get());
    MainThread::Bind(mainThread_);
    NetworkReachability::SetMode(options.network);
    UrlOpener::Bind(urls_.get());
    // These two reset static state, which would otherwise outlast a Runtime, as when one test
    // follows another.
    Application::ClearQuit();
    Canvas::ReserveBottomStrip(0);
}

Runtime::~Runtime() {
    physics_.reset();  // first, so that tearing the scene down reports no contacts
    core_.reset();     // the last hooks may still read the store and stop their sounds
    // The unbinding waits until the core is gone. Without the explicit resets above, the members
    // would be destroyed after this body, with the services already unbound.
    MainThread::Bind(nullptr);
    NetworkReachability::SetMode(NetworkMode::Auto);
    UrlOpener::Bind(nullptr);
    Audio::Bind(nullptr);
    Input::Bind(nullptr);
    Prefs::Bind(nullptr);
}

void Runtime::Step(double seconds) {
    core_->BeginFrame(seconds);
    touches_.Update();
    backKey_.Update();
    focus_.Update();
    // After the three updates, so that it reads this frame's inputs, and before any game code
    // runs.
    if (recording_) Record(seconds);
    // Away from the game, nothing is heard.
    if (focus_.changed()) audio_->SetMuted(!focus_.focused());
    pointers_.Update(touches_.touches());
    audio_->Update(seconds);
    // Callbacks from other threads land right after input, before any hook of the frame.
    mainThread_->Drain();
    core_->RunFirstFrames();
    // May run several times in a frame or not at all; the hooks come before the physics step each
    // time.
    while (core_->NextPhysicsStep()) {
        core_->RunPhysicsStepHooks();
        physics_->Step();
    }
    core_->clock().EndPhysicsSteps();
    core_->RunFrameHooks();
    core_->RunTimedCalls();
    core_->RunRoutines();
    const Clock& clock = core_->clock();
    // Animators get both scaled and unscaled time, tweens the scaled time alone.
    animators_.Update(static_cast<float>(clock.deltaTime()), static_cast<float>(clock.unscaledDeltaTime()));
    tweens_.Update(static_cast<float>(clock.deltaTime()));
    graphics_->RenderFrame();
    core_->RunEndOfFrameRoutines();
    // After drawing and the end-of-frame routines, and before a pending scene load.
    core_->RunDeferredDestruction();
    core_->RunPendingSceneLoad();
    core_->EndFrame();
}

void Runtime::StartRecording(ReplayLog& log, uint64_t seed) {
    // StartPlayback seeds the generator with the same number, so both runs draw the same sequence
    // from here.
    core_->random().Seed(seed);
    log.seed = seed;
    log.clock = core_->clock().state();
    log.screenWidth = Screen::width();
    log.screenHeight = Screen::height();
    log.held = touches_.FingersDown();
    // Old frames go, but build, start values and result are left to the caller.
    log.frames.clear();
    touches_.SetRecording(true);
    recording_ = &log;
}

void Runtime::StopRecording() {
    touches_.SetRecording(false);
    recording_ = nullptr;
}

void Runtime::Record(double seconds) {
    ReplayFrame frame;
    frame.seconds = seconds;
    frame.touches = touches_.TakeRecorded();
    frame.back = backKey_.down();
    // +1 for focus gained, -1 for lost, 0 for no change, as StepRecorded reads it.
    frame.focus = focus_.changed() ? (focus_.focused() ? 1 : -1) : 0;
    recording_->frames.push_back(std::move(frame));
}

void Runtime::StartPlayback(const ReplayLog& log) {
    core_->random().Seed(log.seed);
    core_->clock().Restore(log.clock);
    // A recording made on a screen of another size: its touches land at the same place of the view.
    playbackScale_ = {1, 1};
    // Recorded at 1080 x 1920 and played at 540 x 960, the scale is 0.5 both ways, and a touch at
    // (200, 400) lands at (100, 200).
    if (log.screenWidth > 0 && log.screenHeight > 0 &&
        (log.screenWidth != Screen::width() || log.screenHeight != Screen::height()))
        playbackScale_ = {static_cast<float>(Screen::width()) / static_cast<float>(log.screenWidth),
                          static_cast<float>(Screen::height()) / static_cast<float>(log.screenHeight)};
    // A copy, as the log is const; it is scaled after playbackScale_ has been set.
    std::vector<TouchTracker::HeldFinger> held = log.held;
    for (auto& finger : held) finger.position = OnThisScreen(finger.position);
    touches_.Restore(held);
}

// Inputs are handed over before Step, whose updates pick them up. The recorded seconds are used,
// not frameTime_, so the clock advances as it did.
void Runtime::StepRecorded(const ReplayFrame& frame) {
    for (TouchTracker::Queued t : frame.touches) {
        t.position = OnThisScreen(t.position);
        touches_.Replay(t);
    }
    if (frame.back) backKey_.Press();
    if (frame.focus != 0) frame.focus > 0 ? focus_.Gain() : focus_.Lose();
    Step(frame.seconds);
}

void Runtime::RunFor(double seconds) {
    // Rounds to the nearest frame: a quotient of 59.999 gives 60, where plain truncation would
    // give 59.
    const auto frames = static_cast<long>(seconds / frameTime_ + 0.5);
    for (long i = 0; i < frames; ++i) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& done, double timeout) {
    // A condition that already holds costs no step. With a timeout of 0 one step may still run,
    // and the last return checks its outcome.
    for (double t = 0; t <= timeout; t += frameTime_) {
        if (done()) return true;
        Step();
    }
    return done();
}

}  // namespace engine
