// Particle systems on the engine's fixed test clock (1/60 s frames) with a seeded random
// generator: emission counts, lifetimes, motion, the velocity limit, the live-particle API,
// stop actions, templates and what a frame shows.
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/render/Particles/RegisterParticleComponents.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

using namespace render;
using engine::SceneObject;

namespace {

// One frame of the fixed clock. Frame counts in the tests turn into seconds through it: 30 steps
// are half a second.
constexpr float kDt = 1.0f / 60.0f;

// Engine on the fixed clock, a headless 540 x 960 target and an orthographic camera of size
// 5 at z -10: one world unit is 96 pixels and the world origin is pixel (270, 480).
class Particles : public ::testing::Test {
protected:
    // The clock and the random seed are set first, so every frame and every draw in a test is
    // repeatable. The camera's size is left at its default, and AtWorld depends on it: 960 pixels
    // over 2 x 5 units make 96 pixels per unit.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(kDt);
        engine::Random::Seed(7);
        RenderTargetOptions o;
        o.headless = true;
        target = RenderTarget::Create(o);
        ASSERT_TRUE(target);
        eng = std::make_unique<engine::Engine>();
        system = std::make_unique<RenderSystem>(*eng, *target);
        SceneObject& cam = SceneObject::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        Camera& c = cam.AddComponent<Camera>();
        c.orthographic = true;
        c.backgroundColor = Color::White();
    }
    // The render system goes first because it was built on the engine and the target. The fixed
    // frame delta is global, so it is put back to 0 or it would leak into later tests of the same
    // process.
    void TearDown() override {
        system.reset();
        eng.reset();
        target.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // Each step advances the clock by one frame and also draws it, as the picture tests read
    // pixels after Steps without any separate render call.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    // A one-shot system: a burst of `count` at time 0 from a point, no rate, still particles
    // of lifetime 10 s unless a test changes them.
    ParticleSystem& Burst(int count, const char* name = "Burst") {
        // The system starts playing as soon as the component is added, but it emits only in the
        // next update. Settings written before the first step, here or in a test, therefore still
        // apply to the first burst.
        SceneObject& o = SceneObject::Create(name);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.main.looping = false;
        ps.main.duration = 1.0f;
        ps.main.startLifetime = {10.0f, 10.0f};
        ps.main.startSpeed = {0.0f, 0.0f};
        ps.main.startSize = {0.5f, 0.5f};
        ps.emission.rateOverTime = 0.0f;
        ps.emission.bursts = {{0.0f, count}};
        ps.shape.shape = ParticleShapeType::Circle;
        // With radius 0 every particle is born exactly at the object's position, so distances in
        // the tests come from motion alone.
        ps.shape.radius = 0.0f;
        return ps;
    }

    // Converts a world point to a pixel of the last frame. World (-2, 0) gives column 270 - 192 =
    // 78 and row 959 - 480 = 479; y is turned over because rows run from the top. The constants
    // fit only the fixture's 540 x 960 target and camera, and the point must be in view.
    std::array<int, 3> AtWorld(float x, float y) const {
        auto px = target->ReadPixels();
        int sx = 270 + static_cast<int>(std::lround(x * 96)), sy = 959 - (480 + static_cast<int>(std::lround(y * 96)));
        std::size_t i = (static_cast<std::size_t>(sy) * 540 + static_cast<std::size_t>(sx)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<RenderSystem> system;
};

using Rgb = std::array<int, 3>;
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

// Each case gives the count after the first update and again after 61 frames, about 1.02 s.
// Particles live 10 s, so none die in between and the counts show emission and the cap alone. A
// cap of 18 lets a later burst of 10 add just 3 to the 15 already there.
TEST_F(Particles, BurstsEmitTheirCountUpToTheMaximum) {
    struct Case {
        const char* name;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        int afterFirstUpdate, afterOneSecond;
    } cases[] = {
        {"one burst", {{0.0f, 15}}, 1000, 15, 15},
        {"capped by the maximum", {{0.0f, 50}}, 20, 20, 20},
        {"a later burst adds", {{0.0f, 15}, {0.5f, 10}}, 1000, 15, 25},
        {"later burst capped", {{0.0f, 15}, {0.5f, 10}}, 18, 15, 18},
        {"a burst past the duration never fires", {{0.0f, 3}, {1.5f, 10}}, 1000, 3, 3},
        {"negative counts emit nothing", {{0.0f, -4}}, 1000, 0, 0},
        {"a negative maximum holds nothing", {{0.0f, 5}}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& ps = Burst(0);
        ps.emission.bursts = c.bursts;
        ps.main.maxParticles = c.maxParticles;
        EXPECT_EQ(ps.particleCount(), 0) << "particles appear in the next update";
        Steps(1);
        EXPECT_EQ(ps.particleCount(), c.afterFirstUpdate);
        Steps(60);
        EXPECT_EQ(ps.particleCount(), c.afterOneSecond);
        // Removed at once rather than at the end of a frame, so the next case starts without this
        // system.
        engine::DestroyImmediate(&ps.gameObject());
    }
}

// At 30 per second a frame earns 0.5 particle, and the fraction has to be carried over: 0 after
// one frame, 1 after two, 30 after sixty.
TEST_F(Particles, RateEmitsItsShareOfEachUpdateAndLoopsRefireBursts) {
    ParticleSystem& rate = Burst(0, "Rate");
    rate.emission.bursts.clear();
    rate.emission.rateOverTime = 30.0f;  // half a particle per frame
    rate.main.duration = 2.0f;

    ParticleSystem& loop = Burst(5, "Loop");
    loop.main.looping = true;
    loop.main.duration = 0.5f;

    Steps(1);
    EXPECT_EQ(rate.particleCount(), 0);
    EXPECT_EQ(loop.particleCount(), 5);
    Steps(1);
    EXPECT_EQ(rate.particleCount(), 1);
    Steps(58);  // one second
    EXPECT_EQ(rate.particleCount(), 30);
    // 65 frames make 1.08 s, so the looping system has begun its third cycle of 0.5 s and fired 3
    // x 5 particles.
    Steps(5);
    EXPECT_EQ(loop.particleCount(), 15);  // cycles started at 0, 0.5 and 1.0 s
    EXPECT_TRUE(loop.isEmitting());
    // 121 frames in all, just past the 2 s duration: 2 x 30 = 60 particles, and the extra frame
    // must not add to them.
    Steps(56);  // past the two seconds of its cycle
    EXPECT_EQ(rate.particleCount(), 60);
    EXPECT_FALSE(rate.isEmitting());
    EXPECT_TRUE(rate.isPlaying()) << "plays on while its particles live";
    Steps(60);
    EXPECT_EQ(rate.particleCount(), 60);
}

// Both systems end emission at 0.1 s, so what keeps them playing afterwards is the remaining life
// of their particles.
TEST_F(Particles, LifetimeEndsParticlesAndThenTheSystem) {
    ParticleSystem& fixed = Burst(10, "Fixed");
    fixed.main.startLifetime = {0.5f, 0.5f};
    fixed.main.duration = 0.1f;
    ParticleSystem& ranged = Burst(40, "Ranged");
    ranged.main.startLifetime = {0.2f, 0.6f};
    ranged.main.duration = 0.1f;

    Steps(1);
    ASSERT_EQ(fixed.particleCount(), 10);
    for (const Particle& p : ranged.particles()) {
        EXPECT_GE(p.startLifetime, 0.2f);
        EXPECT_LE(p.startLifetime, 0.6f);
        // Particles age in the same update that emits them, so after one step they have already
        // lost one frame.
        EXPECT_NEAR(p.remainingLifetime, p.startLifetime - kDt, 1e-5f);
    }
    // 27 frames in all. The fixed lives of 0.5 s are not over yet, while lives drawn between 0.2
    // and 0.6 s have begun to end.
    Steps(26);  // 0.45 s
    EXPECT_EQ(fixed.particleCount(), 10);
    EXPECT_TRUE(fixed.isPlaying());
    EXPECT_LT(ranged.particleCount(), 40) << "the shortest lives are over";
    Steps(6);  // 0.55 s
    EXPECT_EQ(fixed.particleCount(), 0);
    EXPECT_FALSE(fixed.isPlaying());
    EXPECT_FALSE(fixed.IsAlive());
    // 37 frames are 0.62 s, beyond the longest life that can be drawn.
    Steps(4);  // past 0.6 s
    EXPECT_EQ(ranged.particleCount(), 0);
    EXPECT_FALSE(ranged.IsAlive());
}

// The limit removes a share of the speed above it in each frame. With limit 2 and dampen 0.5, a
// speed of 10 becomes 2 + 8 x 0.5 = 6 and then 2 + 4 x 0.5 = 4. Dampen 1 removes the whole excess
// at once and 0 removes none.
TEST_F(Particles, SpeedGravityAndVelocityLimitMoveParticles) {
    struct Case {
        const char* name;
        bool limitOn;
        float limit, dampen;
        float speedAfterOne, speedAfterTwo;
    } cases[] = {
        {"no limit", false, 2.0f, 1.0f, 10.0f, 10.0f},
        {"hard limit", true, 2.0f, 1.0f, 2.0f, 2.0f},
        {"half the excess per sixtieth", true, 2.0f, 0.5f, 6.0f, 4.0f},
        {"dampen 0 keeps the speed", true, 2.0f, 0.0f, 10.0f, 10.0f},
        {"a limit of 0 stops them", true, 0.0f, 1.0f, 0.0f, 0.0f},
        {"dampen beyond 1 reads as 1", true, 3.0f, 7.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& ps = Burst(8);
        ps.main.startSpeed = {10.0f, 10.0f};
        ps.velocityLimit = {c.limitOn, c.limit, c.dampen};
        Steps(1);
        ASSERT_EQ(ps.particleCount(), 8);
        // Only the length is compared, because the direction of each particle is random.
        for (const Particle& p : ps.particles()) EXPECT_NEAR(glm::length(p.velocity), c.speedAfterOne, 1e-4f);
        Steps(1);
        for (const Particle& p : ps.particles()) EXPECT_NEAR(glm::length(p.velocity), c.speedAfterTwo, 1e-4f);
        engine::DestroyImmediate(&ps.gameObject());
    }

    // Motion: straight up the cone at 3 units/s under a gravity of -6 along y.
    ParticleSystem& ps = Burst(1);
    // A cone of angle 0 leaves one direction, straight up along y, so the path can be computed by
    // hand.
    ps.shape.shape = ParticleShapeType::Cone;
    ps.shape.angle = 0.0f;
    ps.main.startSpeed = {3.0f, 3.0f};
    ps.main.gravity = {0.0f, -6.0f, 0.0f};
    Steps(30);
    ASSERT_EQ(ps.particleCount(), 1);
    const Particle& p = ps.particles()[0];
    // Half a second at -6 takes the speed from 3 to 0. Velocity is updated before position, so the
    // height ends at 1.5 - 0.775 = 0.725 instead of the 0.75 of the exact parabola; swapping the
    // two steps would break the next check.
    EXPECT_NEAR(p.velocity.y, 3.0f - 6.0f * 0.5f, 1e-4f);
    // Semi-implicit Euler over 30 steps: sum of (3 - 6 k dt) dt for k = 1..30.
    EXPECT_NEAR(p.position.y, 3.0f * 0.5f - 6.0f * kDt * kDt * (30.0f * 31.0f / 2.0f), 1e-4f);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-6f);
}

TEST_F(Particles, VelocityLimitCanBeSwitchedWhilePlaying) {
    // The coin burst's pattern: fly out fast, held back by the limit, then released.
    ParticleSystem& ps = Burst(15);
    // The start speeds of 4 to 8 all exceed the limit of 1, and dampen 1 cuts them to it in the
    // first update.
    ps.main.startSpeed = {4.0f, 8.0f};
    ps.velocityLimit = {true, 1.0f, 1.0f};
    Steps(10);
    for (const Particle& p : ps.particles()) EXPECT_LE(glm::length(p.velocity), 1.0f + 1e-5f);
    // Released, a particle keeps the speed it is given.
    ps.velocityLimit.enabled = false;
    // The particles are edited in a copy and written back, since particles() only gives a view for
    // reading. Normalizing needs a speed above zero, which holds here because the limit left them
    // moving at about 1.
    std::vector<Particle> live(ps.particles().begin(), ps.particles().end());
    for (Particle& p : live) p.velocity = glm::normalize(p.velocity) * 5.0f;
    ps.SetParticles(live);
    Steps(10);
    for (const Particle& p : ps.particles()) EXPECT_NEAR(glm::length(p.velocity), 5.0f, 1e-4f);
    ps.velocityLimit.enabled = true;
    Steps(1);
    for (const Particle& p : ps.particles()) EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
}

// Changes one property per index, so each later check points at one kind of write: position, size,
// remaining life, velocity or colour.
TEST_F(Particles, LiveParticleWriteTakesEffect) {
    ParticleSystem& ps = Burst(6);
    ps.main.startColor = Color::Red();
    Steps(1);
    // Sized to the system's maximum so that every live particle fits. GetParticles returns how
    // many it wrote, and only those entries are meaningful.
    std::vector<Particle> buffer(static_cast<std::size_t>(ps.main.maxParticles));
    const int n = ps.GetParticles(buffer);
    ASSERT_EQ(n, 6);
    EXPECT_EQ(buffer[0].startColor, Color::Red());
    EXPECT_EQ(ps.GetParticles(std::span(buffer.data(), 2)), 2) << "never more than the buffer holds";

    for (int i = 0; i < n; ++i) buffer[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 1.0f, 0.0f};
    buffer[1].size = 0.0f;               // arrived: hidden, still alive
    buffer[2].remainingLifetime = 0.0f;  // dies in the next update
    // 60 units/s over 1/60 s is one unit, so y goes from 1 to 2 in the next step.
    buffer[3].velocity = {0.0f, 60.0f, 0.0f};
    buffer[4].startColor = Color::Blue();
    ps.SetParticles(std::span<const Particle>(buffer.data(), static_cast<std::size_t>(n)));
    // Writing a remaining life of 0 does not remove the particle; it counts until the next update.
    ASSERT_EQ(ps.particleCount(), 6);
    EXPECT_EQ(ps.particles()[5].position, glm::vec3(5.0f, 1.0f, 0.0f));

    Steps(1);
    // Index 2 is gone and the rest keep their order, so former indices 3 and 4 are now 2 and 3.
    ASSERT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(ps.particles()[1].size, 0.0f);
    EXPECT_NEAR(ps.particles()[2].position.y, 2.0f, 1e-5f) << "former index 3 moved by its new velocity";
    EXPECT_EQ(ps.particles()[3].startColor, Color::Blue());

    // Handing the system its own particles back keeps them.
    ps.SetParticles(ps.particles());
    // The span passed in views the system's own storage, so SetParticles must not empty that
    // storage before it has read the input.
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(ps.particles()[3].startColor, Color::Blue());
}

TEST_F(Particles, BrokenParticleWritesAreLeftOutAndLogged) {
    ParticleSystem& ps = Burst(0);
    ps.main.maxParticles = 3;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Entries 1 and 2 hold values that are not finite and are dropped. Of the remaining 0, 3, 4
    // and 5, the maximum of 3 keeps 0, 3 and 4.
    std::vector<Particle> in(6);
    in[1].position.x = nan;
    in[2].velocity.y = inf;
    in[3].size = -2.0f;
    engine::LogCapture log;
    ps.SetParticles(in);
    // One error covers both broken entries together and another the surplus, not one for each
    // particle.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // the broken ones, the surplus
    ASSERT_EQ(ps.particleCount(), 3);
    // The former entry 3 has moved up to index 1, and its size of -2 was raised to 0 instead of
    // being rejected.
    EXPECT_EQ(ps.particles()[1].size, 0.0f);
    // An empty span is valid input and removes every particle.
    ps.SetParticles({});
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, PlayStopAndClear) {
    ParticleSystem& ps = Burst(0);
    // Too late to hold back the start, which happened when Burst added the component; that is why
    // Stop is needed as well.
    ps.main.playOnAwake = false;
    ps.Stop();  // it was created enabled, so it played already
    ps.main.looping = true;
    ps.emission.rateOverTime = 60.0f;
    Steps(5);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    // 60 per second is one particle per frame, so the counts in this test equal the frames spent
    // emitting.
    Steps(10);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Play();  // already emitting: its clock runs on
    EXPECT_NEAR(ps.time(), 10 * kDt, 1e-5f);

    // Clear removes the particles but stops nothing, so emission goes on at once: five more
    // frames, five new particles.
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    Steps(5);
    EXPECT_EQ(ps.particleCount(), 5);

    // A plain Stop ends only the emission. isPlaying turns false immediately while IsAlive follows
    // the particles that are left.
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive()) << "its particles live on";
    Steps(5);
    EXPECT_EQ(ps.particleCount(), 5);

    // Playing again keeps the five survivors and adds one in the next frame.
    ps.Play();
    Steps(1);
    EXPECT_EQ(ps.particleCount(), 6);
    ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsAlive());
    Steps(3);
    EXPECT_EQ(ps.particleCount(), 0);
}

// The stop action waits for both conditions, emission over and no particle left. Here emission
// ends at 0.1 s, but the object stays active until the lives of 0.25 s run out.
TEST_F(Particles, StopActionDeactivatesItsObjectOnceFinished) {
    ParticleSystem& ps = Burst(4);
    ps.main.duration = 0.1f;
    ps.main.startLifetime = {0.25f, 0.25f};
    ps.main.stopAction = ParticleStopAction::Disable;
    SceneObject& o = ps.gameObject();
    Steps(14);  // 0.23 s
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(ps.particleCount(), 4);
    Steps(2);  // 0.27 s: the last particle died
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(ps.isPlaying());

    // A pool reactivates the finished effect: it plays from its activation.
    o.SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    // The burst at time 0 fires again, so activation has restarted the system's clock and not
    // continued it.
    Steps(1);
    EXPECT_EQ(ps.particleCount(), 4);
    Steps(20);
    EXPECT_FALSE(o.activeSelf());

    // A looping system finishes once stopped and its particles are gone.
    ParticleSystem& loop = Burst(2, "Loop");
    loop.main.looping = true;
    loop.main.duration = 0.05f;
    loop.main.startLifetime = {0.1f, 0.1f};
    loop.main.stopAction = ParticleStopAction::Disable;
    // A full second is twenty cycles of 0.05 s. Looping alone must never trigger the stop action.
    Steps(60);
    EXPECT_TRUE(loop.gameObject().activeSelf());
    loop.Stop();
    Steps(1);
    EXPECT_TRUE(loop.gameObject().activeSelf()) << "particles still alive";
    // Eight frames since Stop are 0.13 s, more than the 0.1 s that the youngest particle can live.
    Steps(7);
    EXPECT_FALSE(loop.gameObject().activeSelf());

    // Destroy takes the object away at the end of that frame; None leaves it be.
    ParticleSystem& gone = Burst(1, "Gone");
    gone.main.startLifetime = {0.05f, 0.05f};
    gone.main.duration = 0.05f;
    gone.main.stopAction = ParticleStopAction::Destroy;
    // The Ref reads as false once its object is destroyed. The plain reference above it must not
    // be used after the steps below.
    engine::Ref<SceneObject> goneRef = &gone.gameObject();
    ParticleSystem& stays = Burst(1, "Stays");
    stays.main.startLifetime = {0.05f, 0.05f};
    stays.main.duration = 0.05f;
    // 10 frames are 0.17 s, enough for the 0.05 s lives to end and for the destruction that
    // follows at the end of a frame.
    Steps(10);
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(stays.gameObject().activeSelf());
    EXPECT_FALSE(stays.IsAlive());
}

TEST_F(Particles, SeededRunsRepeatExactly) {
    // Seeds first, since every draw after that depends on the seed, then builds and runs a new
    // system. The particles are copied out before the object is destroyed, because the view would
    // not outlive it.
    auto run = [&](std::uint64_t seed) {
        engine::Random::Seed(seed);
        ParticleSystem& ps = Burst(20, "Seeded");
        ps.main.startSpeed = {1.0f, 5.0f};
        ps.main.startSize = {0.1f, 0.4f};
        ps.main.startLifetime = {1.0f, 2.0f};
        ps.shape = {ParticleShapeType::Sphere, 0.5f, 25.0f};
        ps.emission.rateOverTime = 20.0f;
        Steps(30);
        std::vector<Particle> out(ps.particles().begin(), ps.particles().end());
        engine::DestroyImmediate(&ps.gameObject());
        return out;
    };
    // Compares floats with exact equality on purpose: the same seed must give the same values, not
    // merely close ones.
    auto same = [](const std::vector<Particle>& a, const std::vector<Particle>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].size != b[i].size ||
                a[i].remainingLifetime != b[i].remainingLifetime)
                return false;
        return true;
    };
    const auto first = run(11);
    // 20 from the burst plus 20 per second for half a second make 30. The shortest life is 1 s, so
    // none have died.
    ASSERT_EQ(first.size(), 30u);
    EXPECT_TRUE(same(first, run(11)));
    EXPECT_FALSE(same(first, run(12)));
    for (const Particle& p : first) {
        EXPECT_GE(p.size, 0.1f);
        EXPECT_LE(p.size, 0.4f);
    }
}

// Checks each shape after a single step, when a particle's birth point can still be found by
// taking one frame of its velocity off its position.
TEST_F(Particles, ShapesAimParticles) {
    struct Case {
        ParticleShapeType shape;
        float angle;
        bool flatZ;
    } cases[] = {{ParticleShapeType::Circle, 0.0f, true},
                 {ParticleShapeType::Sphere, 0.0f, false},
                 {ParticleShapeType::Cone, 30.0f, true}};
    for (const Case& c : cases) {
        // Two hundred particles make it as good as certain that a sphere sends some clearly into
        // depth, which the check after the loop needs.
        ParticleSystem& ps = Burst(200);
        ps.shape = {c.shape, 2.0f, c.angle};
        ps.main.startSpeed = {1.0f, 1.0f};
        Steps(1);
        bool anyDepth = false;
        for (const Particle& p : ps.particles()) {
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
            if (c.flatZ) {
                EXPECT_EQ(p.position.z, 0.0f);
            }
            if (std::fabs(p.velocity.z) > 0.1f) anyDepth = true;
            if (c.shape == ParticleShapeType::Cone) {
                // The angle is measured from the y axis to the cone's side. At unit speed the y
                // part is the cosine of the deviation, so it is at least cos 30° = 0.866.
                EXPECT_GE(p.velocity.y, std::cos(glm::radians(30.0f)) - 1e-4f) << "within the cone";
                EXPECT_LE(std::fabs(p.position.x - p.velocity.x * kDt), 2.0f + 1e-4f);
            } else {
                // Born within the radius, moving outwards.
                const glm::vec3 born = p.position - p.velocity * kDt;
                EXPECT_LE(glm::length(born), 2.0f + 1e-4f);
                // A particle born at the very centre has no outward direction to compare, so it is
                // passed over.
                if (glm::length(born) > 1e-3f) {
                    EXPECT_GT(glm::dot(born, p.velocity), 0.0f);
                }
            }
        }
        // Tested in both directions: the sphere must use depth, and the circle and cone must stay
        // in the xy plane.
        EXPECT_EQ(anyDepth, !c.flatZ);
        engine::DestroyImmediate(&ps.gameObject());
    }
}

TEST_F(Particles, TemplatesAndCopiesCarryTheSettings) {
    reflect::Registry registry;
    RegisterParticleComponents(registry);
    engine::LogCapture log;
    // Nested settings are written as nested objects, ranges as min and max, vectors as arrays and
    // enum values by name. The error count below shows that each field was recognised.
    SceneObject* o = engine::Instantiate(engine::Template(engine::Json::parse(R"({"name": "Coins", "components": [
        {"type": "render.ParticleSystem", "fields": {
            "main": {"duration": 6, "looping": false, "startLifetime": {"min": 6, "max": 6},
                     "startSpeed": {"min": 2, "max": 4}, "startColor": {"r": 1, "g": 0.8, "b": 0, "a": 1},
                     "gravity": [0, -1, 0], "maxParticles": 15, "stopAction": "Disable"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 15}]},
            "shape": {"shape": "Sphere", "radius": 0.25},
            "velocityLimit": {"enabled": true, "limit": 0.5, "dampen": 0.2},
            "renderMode": "Mesh", "color": {"r": 1, "g": 1, "b": 1, "a": 0.5}, "sortingOrder": 3}}
    ]})")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ParticleSystem* ps = o->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->main.duration, 6.0f);
    EXPECT_FALSE(ps->main.looping);
    EXPECT_EQ(ps->main.startSpeed.max, 4.0f);
    EXPECT_EQ(ps->main.gravity, glm::vec3(0, -1, 0));
    EXPECT_EQ(ps->main.stopAction, ParticleStopAction::Disable);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 15);
    EXPECT_EQ(ps->shape.shape, ParticleShapeType::Sphere);
    EXPECT_TRUE(ps->velocityLimit.enabled);
    EXPECT_EQ(ps->velocityLimit.dampen, 0.2f);
    EXPECT_EQ(ps->renderMode, ParticleRenderMode::Mesh);
    EXPECT_EQ(ps->sortingOrder, 3);
    EXPECT_TRUE(ps->isPlaying()) << "plays on activation";

    // Mesh and texture are set on the live object, so the copy below has to carry them as shared
    // pointers; comparing pointers shows that the same assets are used.
    ps->mesh = std::make_shared<Mesh>(Mesh::Quad({1, 1}));
    ps->texture = Texture::Solid(8, 8, Color::Red());
    // Lets the burst fire first. Without live particles in the original, the check that a copy
    // starts empty would prove nothing.
    Steps(2);
    SceneObject& copy = engine::Instantiate(*o);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const ParticleSystem* c = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->main.maxParticles, 15);
    EXPECT_EQ(c->main.startColor, Color(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(c->velocityLimit.limit, 0.5f);
    EXPECT_EQ(c->mesh, ps->mesh);
    EXPECT_EQ(c->texture, ps->texture);
    EXPECT_EQ(c->particleCount(), 0) << "a copy starts without the original's particles";
    EXPECT_TRUE(c->isPlaying());
}

// Places particles at known points, draws one frame and samples pixels inside and just outside
// their shapes. Start speeds are 0, so they stay where they are written.
TEST_F(Particles, FrameShowsParticlesWhereTheyLive) {
    // Four particles written in place: red and blue quads, a green mesh particle in a second
    // system, and a hidden (size 0) one over the origin.
    ParticleSystem& quads = Burst(4, "Quads");
    quads.texture = Texture::Solid(32, 32, Color::White());
    ParticleSystem& meshes = Burst(1, "Meshes");
    meshes.renderMode = ParticleRenderMode::Mesh;
    auto tri = std::make_shared<Mesh>();
    tri->vertices = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}};
    tri->colors.assign(3, Color::Green());
    // Index 7 is beyond the three vertices.
    tri->triangles = {0, 1, 2, 0, 1, 7};  // the second triangle is broken and left out
    meshes.mesh = tri;
    meshes.gameObject().transform().SetPosition({0.0f, -2.0f, 0.0f});
    // The bursts fire in this step; before it there are no particles to edit.
    Steps(1);
    // Must be on before the frame that is sampled, so that its pixels can be read back afterwards.
    target->SetKeepLastFrame(true);

    std::vector<Particle> live(quads.particles().begin(), quads.particles().end());
    ASSERT_EQ(live.size(), 4u);
    live[0].position = {-2.0f, 0.0f, 0.0f};
    live[0].startColor = Color::Red();
    live[0].size = 1.0f;
    live[1].position = {2.0f, 0.0f, 0.0f};
    live[1].startColor = Color::Blue();
    live[1].size = 1.0f;
    live[2].position = {0.0f, 0.0f, 0.0f};
    live[2].size = 0.0f;
    live[3].position = {0.0f, 3.0f, 0.0f};
    live[3].startColor = Color::Red();
    live[3].size = 1.0f;
    quads.SetParticles(live);
    quads.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::vector<Particle> one(meshes.particles().begin(), meshes.particles().end());
    // Doubles the triangle. On its object at y -2 it reaches from a base at y -3, two units wide,
    // to a tip at y -1.
    one[0].size = 2.0f;
    meshes.SetParticles(one);
    Steps(1);

    EXPECT_EQ(AtWorld(-2.0f, 0.0f), kRed);
    EXPECT_EQ(AtWorld(-2.0f, 0.4f), kRed);
    EXPECT_EQ(AtWorld(-2.0f, 0.6f), kWhite) << "a quad of size 1";
    EXPECT_EQ(AtWorld(2.0f, 0.0f), kBlue);
    EXPECT_EQ(AtWorld(0.0f, 0.0f), kWhite) << "a hidden particle";
    EXPECT_EQ(AtWorld(0.0f, 3.0f), kRed);
    EXPECT_EQ(AtWorld(0.0f, -2.0f), kGreen) << "the mesh, scaled by the size, on its object";
    // At y -1.2 the triangle is only 0.1 wide on either side of its middle, so x = 0 is green and
    // x = 0.9 is background.
    EXPECT_EQ(AtWorld(0.0f, -1.2f), kGreen);
    EXPECT_EQ(AtWorld(0.9f, -1.2f), kWhite);
    // The outer centres are at x -2 and 2 and the top one at y 3. Half a quad of size 1 is added
    // on each side, giving 2.5 and 3.5.
    const Bounds b = quads.bounds();
    EXPECT_NEAR(b.min.x, -2.5f, 1e-5f);
    EXPECT_NEAR(b.max.x, 2.5f, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.5f, 1e-5f);
    const auto shot = std::filesystem::path(KT_TEST_BINARY_DIR) / "particles_frame.png";
    EXPECT_TRUE(target->WriteScreenshot(shot.string()));

    // The tint is the material colour over each particle's colour; once the particles are
    // gone nothing is drawn.
    quads.color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The tint multiplies, so black over a blue particle gives black, not blue.
    Steps(1);
    EXPECT_EQ(AtWorld(2.0f, 0.0f), (Rgb{0, 0, 0}));
    quads.Clear();
    meshes.Clear();
    Steps(1);
    EXPECT_EQ(AtWorld(2.0f, 0.0f), kWhite);
    EXPECT_EQ(AtWorld(0.0f, -2.0f), kWhite);
    // With no particles left the bounds shrink to a box of no size.
    EXPECT_EQ(quads.bounds().size(), glm::vec3(0.0f));
}

TEST_F(Particles, CoinBurstFrame) {
    // A burst of the shipped coin sprite held back by the velocity limit over a glow of soft
    // circles, as a money effect draws it. Each coin's quad shows coin gold.
    const auto coinPath = engine::Resources::PathOf("sprites/Coin", ".png");
    const auto glowPath = engine::Resources::PathOf("sprites/SoftCircle", ".png");
    // Fatal on failure, because both paths are dereferenced when the textures are loaded.
    ASSERT_TRUE(coinPath && glowPath);
    ParticleSystem& glow = Burst(40, "Glow");
    glow.texture = Texture::Load(glowPath->string());
    glow.main.startSize = {0.6f, 1.2f};
    glow.main.startSpeed = {0.5f, 2.0f};
    glow.main.startColor = Color(1.0f, 0.9f, 0.4f, 0.8f);
    glow.shape = {ParticleShapeType::Circle, 0.3f, 0.0f};
    // Farther from the camera than the coins, whose centres are sampled below and must not be
    // covered by the glow.
    glow.gameObject().transform().SetPosition({0.0f, 0.0f, 0.5f});
    ParticleSystem& coins = Burst(15, "Coins");
    coins.texture = Texture::Load(coinPath->string());
    coins.main.startSize = {0.6f, 0.6f};
    coins.main.startSpeed = {6.0f, 9.0f};
    coins.shape = {ParticleShapeType::Circle, 0.2f, 0.0f};
    // Dampen 0.08 slows the coins gradually. The fastest start at 9, 7 above the limit, and keep
    // 0.92 of that excess per frame; after 30 frames about 0.57 is left, so no coin is faster than
    // roughly 2.57.
    coins.velocityLimit = {true, 2.0f, 0.08f};
    ASSERT_TRUE(glow.texture && coins.texture);
    target->SetKeepLastFrame(true);
    Steps(30);
    ASSERT_EQ(coins.particleCount(), 15);
    for (const Particle& p : coins.particles()) {
        EXPECT_LE(glm::length(p.velocity), 2.0f + 7.0f * std::pow(0.92f, 30.0f) + 1e-3f) << "excess kept: 0.92 per frame";
        // The coins must still be in the picture for this lookup. In half a second the fastest get
        // about 2.5 units from the centre, inside the 2.8 units between the centre and the side
        // edges.
        const Rgb c = AtWorld(p.position.x, p.position.y);
        EXPECT_GT(c[0], 200) << "gold at the coin's centre";
        EXPECT_LT(c[2], 120);
    }
    EXPECT_TRUE(target->WriteScreenshot((std::filesystem::path(KT_TEST_BINARY_DIR) / "particles_coins.png").string()));
}

}  // namespace
