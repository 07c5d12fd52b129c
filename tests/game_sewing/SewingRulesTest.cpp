// The sewing manager's rules on a shipped level: which hole the thread tip captures (order and
// reach), the perfect-finish and imperfect-finish timers at their boundaries, and the stars
// the level manager gives.
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Brodix::GameManager;
using Sewing::SewingHole;
using Sewing::SewingManager;

class SewingRulesTest : public ::testing::Test {
protected:
    void StartLevel(float frameDelta) {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(frameDelta);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        root = Sewing::SewingLevelLoader::Build(1);
        ASSERT_NE(root, nullptr);
        // The fish is also the first lesson; these rules are about every hole in play.
        root->GetComponent<SewingManager>()->useTutorial = false;
        eng->Step();  // Start: the first thread at the first hole
        manager = SewingManager::instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->spawned());
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    SewingHole& Hole(const std::string& path) {
        engine::Transform* t = root->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject().GetComponent<SewingHole>();
    }
    // Puts the thread tip on `p` (the head carries it there) and lets the manager look.
    void TipTo(glm::vec2 p) {
        manager->sewingNeedle1Instance->SetPoints({p, p + glm::vec2(0.0f, -0.5f)});
        eng->Step();
        eng->Step();
    }

    std::unique_ptr<engine::Engine> eng;
    engine::SceneObject* root = nullptr;
    SewingManager* manager = nullptr;
};

TEST_F(SewingRulesTest, CaptureTakesTheFirstRegisteredHoleInReachAndNothingBeyondThePaidOutThread) {
    struct Case {
        const char* name;
        bool blockFirst;      // the first candidate may not be taken
        const char* taken;    // expected capture
        const char* skipped;  // in reach of the tip, not captured this time
    };
    const Case cases[] = {
        {"tie: registration order wins", false, "Toy/Tail/H2", "Toy/Body/H2"},
        {"first candidate not takeable", true, "Toy/Body/H2", "Toy/Tail/H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(1.0f / 60.0f);
        SewingHole& tailH2 = Hole("Toy/Tail/H2");
        SewingHole& bodyH2 = Hole("Toy/Body/H2");
        if (c.blockFirst) tailH2.SetCanBeTaked(false);
        const glm::vec2 a{tailH2.position()}, b{bodyH2.position()};
        const glm::vec2 mid = 0.5f * (a + b);
        // A capture radius that takes in both holes from their midpoint.
        const float radius = glm::distance(a, b) * 0.5f + 0.2f;
        Brodix::GameConfig::instance()->holeMagnetDistance = radius;

        // Close to both holes, but the thread paid out is shorter than the way to either.
        const glm::vec2 start{manager->holes.front()->position()};
        const glm::vec2 near = start + 0.2f * glm::normalize(mid - start);
        TipTo(near);
        if (glm::distance(near, a) <= radius && glm::distance(start, a) > 0.2f) {
            EXPECT_FALSE(tailH2.IsTaken());
        }

        // Pay the whole thread out on the far side of the start hole, away from every hole, then
        // come back between the two holes, both within the thread's reach.
        const float thread = manager->ActiveLine()->sewingSpine()->rope().MaxLength();
        ASSERT_LT(glm::distance(start, a), thread);
        ASSERT_LT(glm::distance(start, b), thread);
        TipTo(start - (thread + 1.0f) * glm::normalize(mid - start));
        TipTo(mid);
        SewingHole& taken = Hole(c.taken);
        SewingHole& skipped = Hole(c.skipped);
        EXPECT_TRUE(taken.IsTaken());
        EXPECT_FALSE(skipped.IsTaken());
        EXPECT_EQ(manager->lines.size(), 2u);
    }
}

TEST_F(SewingRulesTest, PerfectFinishNeedsMoreThanOneSecondAtTheDestinationsWithoutABreak) {
    StartLevel(0.25f);  // exact steps: the boundary is hit exactly
    Sewing::SewingToy& toy = *manager->toy;
    toy.GoToOrigin(true, false);  // every hole at its destination
    eng->Step();                  // the wait starts here
    const float started = manager->winStartTime;
    ASSERT_TRUE(manager->isWinStarted);

    // One frame away from the destinations restarts the wait.
    engine::Transform& part = toy.toyParts.front()->transform();
    const glm::vec3 home = part.position();
    eng->Step();
    part.SetPosition(home + glm::vec3(2.0f, 0.0f, 0.0f));
    eng->Step();
    EXPECT_FALSE(manager->isWinStarted);
    part.SetPosition(home);
    eng->Step();
    const float restarted = manager->winStartTime;
    EXPECT_GT(restarted, started);

    while (engine::Time::time() - restarted < 1.0f) {
        EXPECT_FALSE(manager->isFinished) << engine::Time::time() - restarted;
        eng->Step();
    }
    EXPECT_FLOAT_EQ(engine::Time::time() - restarted, 1.0f);
    EXPECT_FALSE(manager->isFinished) << "exactly one second is not yet a win";
    eng->Step();
    EXPECT_TRUE(manager->isFinished);
    EXPECT_EQ(GameManager::instance()->starsCount, 3);

    // The end of the level hands the result over once the toy is centred.
    for (int i = 0; i < 20 && GameManager::instance()->result() == GameManager::Result::None; ++i) eng->Step();
    EXPECT_EQ(GameManager::instance()->result(), GameManager::Result::Win);
}

TEST_F(SewingRulesTest, ImperfectFinishAfterMoreThanThreeStillSecondsOfPullingGivesStarsByTornParts) {
    StartLevel(0.25f);
    // Nothing left within reach (the other holes hidden), the parts lie still and torn, and the
    // thread is pulled.
    for (auto& hole : manager->holes) {
        if (!hole->IsTaken()) hole->Hide();
    }
    manager->useAutoTighting = true;
    eng->Step();
    ASSERT_TRUE(manager->dirtyWinStarted);
    const float started = manager->dirtyWinTime;
    while (engine::Time::time() - started < 3.0f) {
        EXPECT_FALSE(manager->isFinished);
        eng->Step();
    }
    EXPECT_FALSE(manager->isFinished) << "exactly three seconds is not yet the end";
    // The fish's body is a static part, never torn; its tail is: 3 - 1 stars.
    const auto torn = manager->toy->GetTornParts();
    ASSERT_EQ(torn.size(), 1u);
    EXPECT_EQ(torn.front()->name(), "Tail");
    eng->Step();
    ASSERT_TRUE(manager->isFinished);
    EXPECT_EQ(GameManager::instance()->starsCount, 2);
    for (int i = 0; i < 20 && GameManager::instance()->result() == GameManager::Result::None; ++i) eng->Step();
    EXPECT_EQ(GameManager::instance()->result(), GameManager::Result::Win);
}

TEST_F(SewingRulesTest, ThreadIsTakenBackFromTheSeamWhenPaidOutAndWhenPulledBeyondTheReach) {
    StartLevel(1.0f / 60.0f);
    engine::Time::SetTimeScale(0.0f);  // the cloth stays where it is
    TipTo(glm::vec2(Hole("Toy/Body/H1").position()) + glm::vec2(0.0f, 0.8f));
    TipTo(glm::vec2(Hole("Toy/Body/H1").position()));
    TipTo(glm::vec2(Hole("Toy/Body/H2").position()));
    ASSERT_EQ(manager->lines.size(), 3u);
    auto seam = [&] {
        float total = 0.0f;
        for (std::size_t i = 0; i + 1 < manager->lines.size(); ++i) total += manager->lines[i]->sewingSpine()->rope().CurrentLength();
        return total;
    };
    Sewing::ThreadRope& open = manager->ActiveLine()->sewingSpine()->rope();
    const glm::vec2 s{open.StartPoint()};

    // Paying out 1 unit takes 1 unit (decMult 1) back from the stitches already sewn.
    const float before = seam();
    TipTo(s + glm::vec2(1.0f, 0.0f));
    EXPECT_NEAR(open.movingOffset(), 1.0f, 1e-3f);
    EXPECT_NEAR(before - seam(), open.CurrentLength(), 1e-3f);

    // Within the reach nothing pulls; 2 units beyond it a pull takes 0.3 (tightManualValue).
    const float reach = open.MaxLength();
    TipTo(s + glm::vec2(reach - 1.0f, 0.0f));
    const float full = seam();
    float slack = 0.0f;  // what the sewn stitches can still give up
    for (std::size_t i = 0; i + 1 < manager->lines.size(); ++i) {
        Sewing::ThreadRope& rope = manager->lines[i]->sewingSpine()->rope();
        slack += std::max(0.0f, rope.LineLength() - rope.PointsMaxLength());
    }
    manager->ActiveLine()->TryPullTight(false);
    EXPECT_FLOAT_EQ(seam(), full);
    manager->sewingNeedle1Instance->SetPoints({s + glm::vec2(reach + 2.0f, 0.0f), s + glm::vec2(reach + 2.5f, 0.0f)});
    manager->ActiveLine()->Draw(std::nullopt, false);
    manager->ActiveLine()->sewingSpine()->SyncAnchors();
    manager->ActiveLine()->TryPullTight(false);
    EXPECT_NEAR(open.PullingForce(), 2.0f, 1e-3f);
    EXPECT_NEAR(full - seam(), std::min(0.3f, slack), 2e-3f);
    engine::Time::SetTimeScale(1.0f);
}

TEST(GameManagerStars, StarsFromTornParts) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    auto& object = engine::SceneObject::Create("Level");
    auto& config = engine::SceneObject::Create("Config").AddComponent<Brodix::GameConfig>();
    auto& game = object.AddComponent<GameManager>();
    struct Case {
        int torn;
        bool zeroAllowed;
        int stars;
    };
    const Case cases[] = {{0, true, 3}, {1, true, 2}, {3, true, 0}, {5, true, 0}, {3, false, 1},
                          {5, false, 1}, {-2, true, 3}, {-2147483647 - 1, true, 3}};
    for (const Case& c : cases) {
        config.canGet0Stars = c.zeroAllowed;
        game.SetStarsByTornParts(c.torn);
        EXPECT_EQ(game.starsCount, c.stars) << c.torn << " torn, zero allowed " << c.zeroAllowed;
    }
    game.starsCount = 0;
    game.DoLoseOrWin();
    EXPECT_EQ(game.result(), GameManager::Result::Lose);
    game.starsCount = 2;
    game.DoLoseOrWin();
    EXPECT_EQ(game.result(), GameManager::Result::Lose) << "only the first end of a level counts";
}

}  // namespace
