// Every shipped regular level, played headless by the scripted player through injected pointer
// input, is won with three stars in bounded game time.
#include "game/Sewing/GameConfig.h"
#include "game/Sewing/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/SewingCloth.h"
#include "game/Sewing/SewingHole.h"
#include "game/Sewing/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/SewingManager.h"
#include "game/Sewing/SewingToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Brodix::GameManager;

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }

    // Steps until the level manager has its result or `seconds` of game time have passed.
    GameManager::Result Play(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            eng->Step();
            const GameManager* game = GameManager::instance();
            if (game && game->result() != GameManager::Result::None) return game->result();
        }
        return GameManager::Result::None;
    }

    std::unique_ptr<engine::Engine> eng;
};

TEST_F(LevelPlayTest, ScriptedPlayerWinsEveryShippedLevelWithThreeStars) {
    const int count = Sewing::SewingLevelLoader::LevelCount();
    ASSERT_GE(count, 6);
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        engine::SceneObject* root = Sewing::SewingLevelLoader::Build(n);
        ASSERT_NE(root, nullptr);
        root->AddComponent<Sewing::SewingAutoPlayer>();
        const GameManager::Result result = Play(60.0f);
        const GameManager* game = GameManager::instance();
        ASSERT_NE(game, nullptr);
        const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
        EXPECT_EQ(result, GameManager::Result::Win)
            << "level " << n << " holes taken " << manager->HolesTakenPercent << "% after " << engine::Time::time()
            << " s";
        EXPECT_EQ(game->starsCount, 3);
        EXPECT_FALSE(game->skipUsed);
    }
}

TEST_F(LevelPlayTest, LeavingTheLastSeamOpenEndsImperfectlyWithAStarPerTornPartLost) {
    // The three-part level: the player sews the head on and gives up on the tail. The
    // tail's holes are put out of play (hidden, as a finished seam's would be), the scripted
    // player tightens what it sewed and waits; the still, wrongly sewn toy ends the level.
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(3);
    ASSERT_NE(root, nullptr);
    auto* level = root->GetComponent<Sewing::SewingLevel>();
    ASSERT_EQ(level->hintOrder.size(), 8u);
    for (std::size_t i = 5; i < level->hintOrder.size(); ++i) level->hintOrder[i]->Hide();
    level->hintOrder.resize(5);
    auto& player = root->AddComponent<Sewing::SewingAutoPlayer>();

    const GameManager::Result result = Play(60.0f);
    const GameManager* game = GameManager::instance();
    const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(player.done());
    EXPECT_EQ(result, GameManager::Result::Win) << "after " << engine::Time::time() << " s";
    EXPECT_FALSE(manager->IsAllHolesIsProperlyConnect());
    EXPECT_LT(manager->HolesTakenPercent, 100.0f);
    // One part, the tail, was left off: one star lost.
    const auto torn = root->GetComponentInChildren<Sewing::SewingToy>()->GetTornParts();
    EXPECT_TRUE(std::any_of(torn.begin(), torn.end(), [](const Sewing::SewingCloth* c) { return c->name() == "Tail"; }));
    EXPECT_EQ(game->starsCount, 2);
    EXPECT_GE(engine::Time::time(), Brodix::GameConfig::Current().dirtyWinTimer);
    EXPECT_FALSE(game->skipUsed);
}

}  // namespace
