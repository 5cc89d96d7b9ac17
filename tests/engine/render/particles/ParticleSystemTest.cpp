/*
 * Steps particle systems through a headless Runtime and checks how many particles live, whether
 * the system plays and what it draws. Most tests take a system from the fixture with a one-second
 * cycle and particles that live half a second, set its emission, and then let frames pass. The
 * expected counts follow from those times. The time scale is shared by the whole engine, so the
 * test that stops it also starts it again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    ParticleSystem& MakeSystem(bool playOnAwake = true) {
        Core::BuildScope scope;  // set up before its hooks run, as a prefab is
        GameObject& go = CreateObject("fx");
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.main.playOnAwake = playOnAwake;
        ps.main.duration = 1;
        ps.main.startLifetime = 0.5f;
        return ps;
    }
    Runtime rt;  // 60 frames a second
};

}  // namespace

TEST_F(Particles, ABurstPlaysOnAwakeAndTheSystemIsDoneWhenItsParticlesDie) {
    ParticleSystem& ps = MakeSystem();
    // Set after MakeSystem has returned but before the first frame, which is early enough for the
    // burst due at time 0.
    ps.emission.bursts = {{0, 30}, {0.9f, 5}};
    rt.Step();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 30);
    // Longer than the lifetime of 0.5 s, yet still short of the second burst at 0.9 s.
    rt.RunFor(0.6);
    EXPECT_EQ(ps.particleCount(), 0) << "the first burst has died out";
    // Now at about 1.07 s: past the second burst and the end of the cycle, but before its
    // particles die at about 1.4 s.
    rt.RunFor(0.45);
    EXPECT_EQ(ps.particleCount(), 5) << "the second went off";
    EXPECT_FALSE(ps.isEmitting()) << "one cycle, no loop";
    EXPECT_TRUE(ps.IsAlive());
    rt.RunFor(0.5);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();  // plays again once done
    rt.Step();
    EXPECT_EQ(ps.particleCount(), 30);
}

TEST_F(Particles, RateOverTimeEmitsEvenlyAndALoopKeepsGoing) {
    ParticleSystem& ps = MakeSystem();
    ps.main.loop = true;
    ps.main.startLifetime = 10;
    ps.emission.rateOverTime = 30;
    // With a lifetime of 10 s nothing dies meanwhile, so the count is all that was emitted: 30 * 2
    // = 60, give or take one at a frame boundary.
    rt.RunFor(2);
    EXPECT_NEAR(ps.particleCount(), 60, 1);
    EXPECT_TRUE(ps.isEmitting());
    // The system's time starts over with each one-second cycle instead of running on to 2.
    EXPECT_LT(ps.time(), 1.0f);
}

TEST_F(Particles, StopKeepsTheLivingParticlesAndEmitAddsAtOnce) {
    ParticleSystem& ps = MakeSystem(false);
    EXPECT_FALSE(ps.isPlaying());
    // Emit works on a system that is not playing.
    ps.Emit(7);
    EXPECT_EQ(ps.particleCount(), 7);
    ps.main.loop = true;
    ps.emission.rateOverTime = 60;
    ps.Play();
    rt.RunFor(0.25);
    const int alive = ps.particleCount();
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), alive);
    // Stopping ends emission only; those alive still age and are gone after their 0.5 s.
    rt.RunFor(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Emit(3);
    // Passing true also removes the living particles at once.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, NothingMovesAtTimeScaleZero) {
    ParticleSystem& ps = MakeSystem();
    ps.emission.bursts = {{0, 10}};
    rt.Step();
    Time::SetTimeScale(0);
    // Three seconds would outlast the particles six times over if their age still advanced.
    rt.RunFor(3);
    EXPECT_EQ(ps.particleCount(), 10);
    Time::SetTimeScale(1);
    rt.RunFor(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, DeactivationClearsAndTheCapHolds) {
    ParticleSystem& ps = MakeSystem();
    ps.main.maxParticles = 12;
    ps.emission.bursts = {{0, 50}};
    rt.Step();
    EXPECT_EQ(ps.particleCount(), 12);
    ps.gameObject().SetActive(false);
    // No frame is run in between, so the clearing must happen during SetActive itself.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, AllParticlesAreOneDrawItemInTheirBlendMode) {
    // A camera is created so that the frame has a view to be drawn through.
    GameObject& cam = CreateObject("cam");
    cam.AddComponent<Camera>();
    ParticleSystem& ps = MakeSystem();
    ps.emission.bursts = {{0, 20}};
    rt.Step();
    const DrawList& frame = rt.graphics().lastFrame();
    const DrawItem* item = frame.Find("fx");
    ASSERT_NE(item, nullptr);
    // Each particle is a quad of two triangles, so six indices.
    EXPECT_EQ(item->indexCount, 20u * 6);
    EXPECT_EQ(item->blend, BlendMode::Additive);
}

TEST(MinMax, BothFormsStayReadable) {
    const MinMaxValue constant = 1.5f;
    EXPECT_EQ(constant.mode, MinMaxValue::Mode::Constant);
    EXPECT_FLOAT_EQ(constant.constant, 1.5f);
    EXPECT_FLOAT_EQ(constant.max(), 1.5f);
    const MinMaxValue range(0.5f, 2);
    EXPECT_EQ(range.mode, MinMaxValue::Mode::TwoConstants);
    EXPECT_FLOAT_EQ(range.constantMin, 0.5f);
    EXPECT_FLOAT_EQ(range.constantMax, 2);
    EXPECT_FLOAT_EQ(range.max(), 2);
    // Halfway between the ends: 0.5 + 0.5 * (2 - 0.5) = 1.25.
    EXPECT_FLOAT_EQ(range.Evaluate(0.5f), 1.25f);
}
