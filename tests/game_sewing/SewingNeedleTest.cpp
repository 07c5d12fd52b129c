// The visible 3D needle on a shipped level with needleVisible on: it locks into a hole only
// within the magnet distance (its point then jumps onto the hole), tilts at most 7.5 degrees
// at half the full-turn depth and 15 from it on, shows the part pushed through on the far side,
// captures the hole exactly once when its back end has passed it, and backs out without a
// capture and without locking again until its point has left the hole.
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Cutout/CutoutMeshRenderer.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Sewing::SewingNeedle;

class SewingNeedleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        Sewing::SewingLevelLoader::CreateShippedConfig();
        config = Brodix::GameConfig::instance();
        ASSERT_NE(config, nullptr);
        config->needleVisible = true;
        root = Sewing::SewingLevelLoader::Build(1);
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<Sewing::SewingManager>();
        Steps(2);
        needle = manager->sewingNeedleInstance.get();
        ASSERT_NE(needle, nullptr);
        ASSERT_TRUE(manager->needleVisile);
        ASSERT_EQ(manager->sewingNeedle(), static_cast<Sewing::ISewingNeedle*>(needle));
        ASSERT_FALSE(manager->sewingNeedle1Instance->gameObject().activeSelf());
        camera = manager->camera.get();
        hole = &Hole("Body", "H1");
        magnet = config->holeMagnetDistance;
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    Sewing::SewingHole& Hole(const char* part, const char* name) {
        engine::Transform* t = root->transform().Find(std::string("Toy/") + part + "/" + name);
        EXPECT_NE(t, nullptr);
        return *t->gameObject().GetComponent<Sewing::SewingHole>();
    }
    glm::vec2 NeedlePoint() const { return glm::vec2(needle->sidePoints[0]->position()); }
    // Stands the needle (as undo does) with its point at `point`, pointing along `axis`.
    void Stand(glm::vec2 point, glm::vec2 axis) {
        const glm::vec2 handle(needle->controlPoints[0]->position()), eye(needle->controlPoints[1]->position());
        const float toPoint = glm::distance(NeedlePoint(), handle);
        const glm::vec2 p1 = point - axis * toPoint;
        needle->SetPoints({p1 - axis * glm::distance(handle, eye), p1});
    }
    // The pointer in screen pixels for a world point of the sewing plane.
    glm::vec2 Screen(glm::vec2 world) const { return glm::vec2(camera->WorldToScreenPoint({world, 0.0f})); }
    void Press(glm::vec2 world) {
        pointer = world;
        engine::Input::InjectPointer(-1, engine::TouchPhase::Began, Screen(world));
        Steps(1);
    }
    // Moves the held pointer to a world point in `steps` frames.
    void MoveTo(glm::vec2 world, int steps = 10) {
        const glm::vec2 from = pointer;
        for (int i = 1; i <= steps; ++i) {
            pointer = from + (world - from) * (static_cast<float>(i) / static_cast<float>(steps));
            engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, Screen(pointer));
            Steps(1);
        }
    }
    void Release() {
        engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, Screen(pointer));
        Steps(1);
    }
    float TiltDegrees() const {
        const glm::vec2 a = needle->Axis(), b = needle->lockedDir();
        return std::fabs(glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b))));
    }
    // Locks into Body/H1 from above while the finger holds the needle at `finger`: the point
    // comes down onto the hole, and the push starts from where the finger is.
    void LockFromAbove(glm::vec2 finger) {
        Press(finger);
        Stand(glm::vec2(hole->position()) + glm::vec2(0.0f, magnet - 0.05f), {0.0f, -1.0f});
        Steps(2);
        ASSERT_TRUE(needle->isLockedInHole());
        ASSERT_TRUE(needle->isDragBeggined());
    }

    std::unique_ptr<engine::Engine> eng;
    Brodix::GameConfig* config = nullptr;
    engine::SceneObject* root = nullptr;
    Sewing::SewingManager* manager = nullptr;
    SewingNeedle* needle = nullptr;
    const render::Camera* camera = nullptr;
    Sewing::SewingHole* hole = nullptr;
    float magnet = 1.0f;
    glm::vec2 pointer{0.0f};
};

TEST_F(SewingNeedleTest, LocksOnlyWithinTheMagnetDistanceAndJumpsOntoTheHole) {
    const glm::vec2 h(hole->position());
    Stand(h + glm::vec2(0.0f, magnet + 0.05f), {0.0f, -1.0f});
    Steps(30);
    EXPECT_FALSE(needle->isLockedInHole());
    EXPECT_NEAR(glm::distance(NeedlePoint(), h), magnet + 0.05f, 1e-3f);

    Stand(h + glm::vec2(0.0f, magnet - 0.05f), {0.0f, -1.0f});
    Steps(2);
    ASSERT_TRUE(needle->isLockedInHole());
    EXPECT_EQ(needle->lockedHole(), hole);
    EXPECT_LT(glm::distance(NeedlePoint(), h), 1e-3f);
    EXPECT_NEAR(needle->lockedDir().y, -1.0f, 1e-4f);
    EXPECT_FALSE(hole->IsTaken());
}

TEST_F(SewingNeedleTest, TiltsAtMostHalfTheTurnAtHalfDepthAndTheWholeTurnFromFullDepth) {
    const glm::vec2 start = glm::vec2(hole->position()) + glm::vec2(2.0f, 3.0f);  // anywhere on screen
    LockFromAbove(start);
    const glm::vec2 dir = needle->lockedDir();
    const glm::vec2 side(-dir.y, dir.x);
    struct Depth {
        float push, maxTilt;
    };
    for (const Depth d : {Depth{0.25f, 3.75f}, Depth{0.5f, 7.5f}, Depth{1.0f, 15.0f}}) {
        SCOPED_TRACE(d.push);
        // The finger asks for far more turn than is allowed, to either side.
        for (float s : {1.0f, -1.0f}) {
            MoveTo(start + dir * d.push + side * (s * 2.0f));
            ASSERT_TRUE(needle->isLockedInHole());
            EXPECT_LE(TiltDegrees(), d.maxTilt + 1e-2f);
            EXPECT_GE(TiltDegrees(), d.maxTilt - 1e-2f);
            EXPECT_NEAR(glm::distance(needle->lockedDestination(), needle->lockedPos()), d.push, 1e-3f);
        }
    }
    // Half way through: the near side shows the back half, the far side the half pushed through.
    MoveTo(start + dir * (0.5f * needle->holeNeedleDist()));
    const bool front = manager->lineIsFront;
    EXPECT_NEAR(needle->modelFront->cutout, 0.5f, 1e-3f);
    EXPECT_NEAR(needle->modelBack->cutout, 0.5f, 1e-3f);
    EXPECT_EQ(needle->modelFront->isInverted, !front);
    EXPECT_EQ(needle->modelBack->isInverted, front);
    EXPECT_FALSE(hole->IsTaken());
}

TEST_F(SewingNeedleTest, PushingThroughCapturesTheHoleExactlyOnce) {
    const glm::vec2 start(2.0f, 3.0f);
    LockFromAbove(start);
    const std::size_t linesBefore = manager->lines.size();
    const glm::vec2 dir = needle->lockedDir();
    int captures = 0;
    std::size_t lines = linesBefore;
    // Pushed on past the depth where the back end passes the hole, then moved about; the point
    // may come near the next hole below and lock there, which takes nothing.
    for (int i = 1; i <= 40; ++i) {
        MoveTo(start + dir * (0.06f * static_cast<float>(i)), 1);
        if (manager->lines.size() != lines) {
            captures += static_cast<int>(manager->lines.size() - lines);
            lines = manager->lines.size();
            EXPECT_GE(0.06f * static_cast<float>(i), needle->holeNeedleDist() - 0.07f);
            // The whole needle now shows on the far side of the cloth.
            EXPECT_GE(std::max(needle->modelFront->cutout, needle->modelBack->cutout), 1.0f);
            EXPECT_NE(needle->lockedHole() == hole && needle->isLockedInHole(), true);
        }
    }
    MoveTo(start + dir * 2.4f + glm::vec2(0.5f, 0.0f), 20);
    captures += static_cast<int>(manager->lines.size() - lines);
    Release();
    EXPECT_EQ(captures, 1);
    EXPECT_TRUE(hole->IsTaken());
    EXPECT_EQ(manager->lines.size(), linesBefore + 1);
    EXPECT_EQ(manager->ActiveLine()->startHole.get(), hole);
    EXPECT_FALSE(needle->isLockedInHole() && needle->lockedHole() == hole);
}

TEST_F(SewingNeedleTest, PullingBackUnlocksWithoutACaptureAndLocksAgainOnlyAfterLeaving) {
    const glm::vec2 start(2.0f, 3.0f);
    LockFromAbove(start);
    const std::size_t linesBefore = manager->lines.size();
    const glm::vec2 dir = needle->lockedDir();
    MoveTo(start + dir * 0.3f);
    ASSERT_TRUE(needle->isLockedInHole());
    MoveTo(start - dir * 0.2f);
    EXPECT_FALSE(needle->isLockedInHole());
    EXPECT_TRUE(needle->needBeUnlock());
    Release();
    // Back on the hole: no lock while the point has not left the magnet distance.
    Stand(glm::vec2(hole->position()) + glm::vec2(0.0f, magnet * 0.5f), {0.0f, -1.0f});
    Steps(10);
    EXPECT_FALSE(needle->isLockedInHole());
    Stand(glm::vec2(hole->position()) + glm::vec2(0.0f, magnet + 0.3f), {0.0f, -1.0f});
    Steps(3);
    EXPECT_FALSE(needle->needBeUnlock());
    Stand(glm::vec2(hole->position()) + glm::vec2(0.0f, magnet * 0.5f), {0.0f, -1.0f});
    Steps(2);
    EXPECT_TRUE(needle->isLockedInHole());
    EXPECT_EQ(manager->lines.size(), linesBefore);
    EXPECT_FALSE(hole->IsTaken());
}

}  // namespace

namespace {

TEST_F(SewingNeedleTest, ALockMadeWithNoFingerDownLetsTheNextPressPushFromWhereItLands) {
    // The needle locks in by itself (stood in the magnet, as after an undo) while no finger is
    // down; the mouse was last seen far away. The press that follows must not push the needle by
    // the distance between the two.
    engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, Screen(glm::vec2(hole->position()) + glm::vec2(-3.0f, -4.0f)));
    Stand(glm::vec2(hole->position()) + glm::vec2(0.0f, magnet - 0.05f), {0.0f, -1.0f});
    Steps(3);
    ASSERT_TRUE(needle->isLockedInHole());
    EXPECT_FALSE(needle->isDragBeggined()) << "a drag stands with no finger down";
    const std::size_t linesBefore = manager->lines.size();
    const glm::vec2 finger = glm::vec2(hole->position()) + glm::vec2(2.5f, 2.0f);
    Press(finger);
    Steps(2);
    ASSERT_TRUE(needle->isLockedInHole());
    EXPECT_TRUE(needle->isDragBeggined());
    EXPECT_LT(glm::distance(needle->lockedDestination(), needle->lockedPos()), 1e-4f);
    EXPECT_EQ(manager->lines.size(), linesBefore);
    // From there the finger pushes it in as far as it moves.
    MoveTo(finger + needle->lockedDir() * 0.5f);
    EXPECT_NEAR(glm::distance(needle->lockedDestination(), needle->lockedPos()), 0.5f, 1e-3f);
    EXPECT_FALSE(hole->IsTaken());
    Release();
}

}  // namespace
