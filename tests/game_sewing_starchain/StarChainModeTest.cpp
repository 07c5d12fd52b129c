// The rules of the dot-to-dot mode on a small picture of three dots in a row: only the next
// dot is ever reached and only with enough thread paid out from the dot before it; the tap
// that takes dot 1; the closing sequence (self-tightening from the last dot backwards, skipped
// when every thread is already tight), the drawing that goes on after the end, and the win 2 s
// of real time after the picture, even at time scale 0, ending with its level; the W and Space
// shortcuts, live only through the shortcut service.
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainImage.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "game/Sewing/StarChain/StarChainThreadSpine.h"
#include "platform/base/Log.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>

namespace {

using Brodix::GameManager;
using engine::Json;
using Sewing::StarChainHole;
using Sewing::StarChainManager;

constexpr float kFrame = 1.0f / 100.0f;

Json Dot(const std::string& name, float x, bool last) {
    Json fields = {{"activeRadius", 0.3}, {"startColor", {{"r", 0.5}, {"g", 0.5}, {"b", 0.5}, {"a", 0.5}}}};
    if (last) fields["isLast"] = true;
    return {{"name", name},
            {"transform", {{"position", {x, 0.0, 0.0}}}},
            {"components", {{{"type", "Sewing.StarChainHole"}, {"fields", fields}}}}};
}

class StarChainModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(kFrame);
        engine::Time::SetTimeScale(1.0f);
        Sewing::RegisterStarChainTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        // The game manager outlives the level, so a win call after the level is gone shows.
        game = &engine::SceneObject::Create("Game").AddComponent<GameManager>();
        Json level = {
            {"name", "Dots"},
            {"components",
             {{{"type", "Sewing.StarChainManager"},
               {"fields",
                {{"levelImage", {{"ref", "Picture"}}},
                 {"sewingLineTemplate2", {{"resource", "templates/levels/StarChainStitch"}}},
                 {"swichLineIsFront", true}}}}}},
            {"children",
             {{{"name", "Picture"},
               {"components",
                {{{"type", "Sewing.StarChainImage"},
                  {"fields", {{"dotsContainer", {{"ref", "Picture/Dots"}}}, {"colorImage", {{"ref", "Picture/Colour"}}}}}}}},
               {"children",
                {{{"name", "Colour"}, {"components", {{{"type", "render.SpriteRenderer"}}}}},
                 {{"name", "Dots"}, {"children", {Dot("A", 0.0f, false), Dot("B", 2.0f, false), Dot("C", 4.0f, true)}}}}}}}}};
        root = engine::Instantiate(engine::Template(level));
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<StarChainManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->holes.size(), 3u);
        eng->Step();
    }
    void TearDown() override {
        Sewing::InLevelButtons::Reset();
        engine::Shortcuts::SetLive(false);
        engine::Time::SetTimeScale(1.0f);
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    StarChainHole& DotAt(std::size_t i) { return *dynamic_cast<StarChainHole*>(manager->holes[i].get()); }
    Sewing::ThreadRope& ActiveRope() { return manager->ActiveLine()->sewingSpine()->rope(); }
    // Pays thread out along the way from the active thread's tip to `to`, one solve a step.
    void DrawTo(glm::vec3 to) {
        Sewing::ThreadRope& rope = ActiveRope();
        const glm::vec3 from = rope.LastPoint();
        const std::size_t threads = manager->lines.size();
        for (int i = 1; i <= 40; ++i) {
            rope.pen = glm::mix(from, to, static_cast<float>(i) / 40.0f);
            rope.RecalcPoints();
            manager->CheckLineInHole();
            if (manager->lines.size() != threads || manager->isFinished) return;  // a dot was reached
        }
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) eng->Step();
    }
    float PictureAlpha() const { return manager->levelImage->colorImage->color.a; }

    std::unique_ptr<engine::Engine> eng;
    GameManager* game = nullptr;
    engine::SceneObject* root = nullptr;
    StarChainManager* manager = nullptr;
};

TEST_F(StarChainModeTest, BeforeTheFirstTapThereIsNoThreadAndTheFirstDotsAreLit) {
    EXPECT_FALSE(manager->spawned());
    EXPECT_TRUE(manager->lines.empty());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(DotAt(i).lightVisible) << i;
    EXPECT_EQ(DotAt(0).number, 1);
    EXPECT_EQ(DotAt(2).number, 3);
    // The next dot's radius is the plain hole's until the chain reaches the dot before it.
    EXPECT_FLOAT_EQ(DotAt(1).radius, 0.1f);
}

TEST_F(StarChainModeTest, ATapTakesDotOneUnlessTheDebugPanelIsShown) {
    auto& panel = engine::SceneObject::Create("Debug").AddComponent<KestruneTools::DebugPanel>();
    panel.SetShown(true);
    ASSERT_TRUE(panel.shown());
    engine::Input::InjectPointer(-1, engine::TouchPhase::Began, {10.0f, 10.0f});
    eng->Step();
    EXPECT_FALSE(manager->spawned());
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, {10.0f, 10.0f});
    eng->Step();

    panel.SetShown(false);
    engine::Input::InjectPointer(-1, engine::TouchPhase::Began, {10.0f, 10.0f});
    eng->Step();
    ASSERT_TRUE(manager->spawned());
    ASSERT_EQ(manager->lines.size(), 1u);
    EXPECT_TRUE(DotAt(0).IsTaken());
    EXPECT_FALSE(DotAt(0).lightVisible);
    EXPECT_TRUE(DotAt(1).lightVisible);
    EXPECT_FLOAT_EQ(DotAt(1).radius, 0.3f);  // now the next dot
    EXPECT_FLOAT_EQ(DotAt(2).radius, 0.1f);
    EXPECT_EQ(manager->ActiveLine()->startHole.get(), &DotAt(0));
}

TEST_F(StarChainModeTest, OnlyTheNextDotIsReached) {
    std::vector<bool> restartInteractable;
    Sewing::InLevelButtons::restartInteractable = [&](bool on) { restartInteractable.push_back(on); };
    manager->TakeFirstHole();
    manager->TakeFirstHole();  // does nothing a second time
    ASSERT_EQ(manager->lines.size(), 1u);
    // Over dot C while the chain waits for B: nothing, however much thread is out.
    DrawTo({3.0f, 1.5f, 0.0f});
    DrawTo({4.0f, 0.0f, 0.0f});
    EXPECT_GT(ActiveRope().movingOffset(), 4.0f);
    EXPECT_FALSE(DotAt(2).IsTaken());
    EXPECT_FALSE(DotAt(1).IsTaken());
    EXPECT_EQ(manager->lines.size(), 1u);
    EXPECT_TRUE(restartInteractable.empty());
    // Back over B: reached, and the restart button wakes up.
    DrawTo({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(DotAt(1).IsTaken());
    EXPECT_EQ(manager->lines.size(), 2u);
    EXPECT_EQ(restartInteractable, std::vector<bool>{true});
}

TEST_F(StarChainModeTest, ADotIsReachedOnlyWithEnoughThreadFromTheDotBeforeAndWithinItsActiveRadius) {
    manager->TakeFirstHole();
    Sewing::ThreadRope& rope = ActiveRope();
    // The tip on B without thread paid out on the way: out of the thread's reach of A.
    rope.SetPoints({{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    ASSERT_LT(rope.movingOffset(), 2.0f);
    manager->CheckLineInHole();
    EXPECT_FALSE(DotAt(1).IsTaken());

    // Paid out on the way and stopped 0.22 short of B: inside the active radius (0.3), outside
    // the plain one (0.1).
    rope.SetPoints({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    DrawTo({1.0f, 1.5f, 0.0f});
    DrawTo({1.78f, 0.0f, 0.0f});
    EXPECT_TRUE(DotAt(1).IsTaken());
    ASSERT_EQ(manager->lines.size(), 2u);
    EXPECT_EQ(manager->ActiveLine()->startHole.get(), &DotAt(1));
    EXPECT_TRUE(manager->lines[0]->isClosed());
    EXPECT_EQ(DotAt(1).prevHole(), &DotAt(0));
    EXPECT_FALSE(DotAt(1).lightVisible);
    EXPECT_TRUE(DotAt(2).lightVisible);
    EXPECT_FLOAT_EQ(DotAt(2).radius, 0.3f);
}

TEST_F(StarChainModeTest, TheLastDotTightensTheChainBackwardsThenShowsThePictureAndWinsTwoSecondsLater) {
    manager->TakeFirstHole();
    // A bowed way to B and to C, so both threads have slack to lose.
    DrawTo({1.0f, 1.0f, 0.0f});
    DrawTo({2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(DotAt(1).IsTaken());
    DrawTo({3.0f, -1.0f, 0.0f});
    DrawTo({4.0f, 0.0f, 0.0f});
    ASSERT_TRUE(DotAt(2).IsTaken());
    ASSERT_EQ(manager->lines.size(), 2u);  // no thread after the last dot
    EXPECT_TRUE(manager->isFinished);
    EXPECT_TRUE(manager->manualTightStarted);
    EXPECT_FLOAT_EQ(PictureAlpha(), 0.0f);

    // The last thread tightens itself; what it cannot take goes on to the thread before it.
    const float lastBefore = manager->lines[1]->sewingSpine()->rope().LineLength();
    ASSERT_GT(lastBefore, 2.1f);  // slack over the 2.0 between B and C
    int frames = 0;
    while (manager->manualTightStarted && frames < 2000) {
        eng->Step();
        ++frames;
        // Drawn every frame after the end, in front of or behind the dots.
        for (const auto& line : manager->lines) {
            const auto& drawn = line->sewingLineRenderer()->lineRenderer()->positions();
            ASSERT_FALSE(drawn.empty());
            for (const glm::vec3& p : drawn) ASSERT_TRUE(p.z == -1.0f || p.z == 1.0f) << p.z;
            const auto& rope = line->sewingSpine()->rope().Points();
            ASSERT_NEAR(glm::distance(glm::vec2(drawn.front()), glm::vec2(rope.front())), 0.0f, 1e-4f);
        }
    }
    ASSERT_FALSE(manager->manualTightStarted);
    EXPECT_TRUE(manager->AllThreadsTighten());
    EXPECT_LT(manager->lines[1]->sewingSpine()->rope().LineLength(), 2.0f + 1e-3f);
    EXPECT_EQ(manager->lines[0]->sewingLineRenderer()->lineRenderer()->positions().front().z,
              -manager->lines[1]->sewingLineRenderer()->lineRenderer()->positions().front().z);

    // Then 0.25 s more shortening, the picture, and the win 2 s after the picture begins.
    Run(0.3f);
    EXPECT_GT(PictureAlpha(), 0.0f);
    EXPECT_EQ(game->result(), GameManager::Result::None);
    Run(1.85f);
    EXPECT_EQ(game->result(), GameManager::Result::None);
    Run(0.2f);
    EXPECT_EQ(game->result(), GameManager::Result::Win);
    EXPECT_FLOAT_EQ(PictureAlpha(), 1.0f);
    for (const auto& line : manager->lines) {
        // Drawn from dot to dot along the straight line, never beyond the end dot.
        const auto& drawn = line->sewingLineRenderer()->lineRenderer()->positions();
        EXPECT_NEAR(glm::distance(glm::vec2(drawn.front()), glm::vec2(line->startHole->position())), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(glm::vec2(drawn.back()), glm::vec2(line->endHole->position())), 0.0f, 1e-3f);
        for (const glm::vec3& p : drawn) {
            EXPECT_LE(p.x, line->endHole->position().x + 1e-3f);
            EXPECT_NEAR(p.y, 0.0f, 0.02f);
        }
    }
    EXPECT_EQ(game->starsCount, 0);  // the mode sets no stars
    EXPECT_FALSE(game->skipUsed);
}

TEST_F(StarChainModeTest, EveryThreadAlreadyTightGoesStraightToThePictureAndTheWinEvenAtTimeScaleZero) {
    manager->TakeFirstHole();
    DrawTo({2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(DotAt(1).IsTaken());
    ActiveRope().pen = {3.5f, 0.0f, 0.0f};
    ActiveRope().RecalcPoints();
    for (const auto& line : manager->lines) line->sewingSpine()->rope().isTighten = true;
    engine::Time::SetTimeScale(0.0f);
    manager->LineInHole(DotAt(2));
    EXPECT_TRUE(manager->isFinished);
    EXPECT_FALSE(manager->manualTightStarted);
    const float start = engine::Time::unscaledTime();
    int frames = 0;
    while (game->result() == GameManager::Result::None && frames < 1000) {
        eng->Step();
        ++frames;
    }
    EXPECT_EQ(game->result(), GameManager::Result::Win);
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 2.0f, 2.5f * kFrame);
}

TEST_F(StarChainModeTest, TheWinWaitEndsWithItsLevel) {
    manager->DoWin();
    Run(0.5f);
    engine::Destroy(root);
    Run(2.5f);
    EXPECT_EQ(game->result(), GameManager::Result::None);
    EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(StarChainModeTest, TheShortcutsGoThroughTheShortcutService) {
    struct Case {
        const char* what;
        bool live;
        SDL_Keycode key;
        GameManager::Result result;
        bool finished;
        bool skipped;
    };
    const Case cases[] = {
        {"W while shortcuts are off", false, SDLK_w, GameManager::Result::None, false, false},
        {"Space while shortcuts are off", false, SDLK_SPACE, GameManager::Result::None, false, false},
        {"W wins", true, SDLK_w, GameManager::Result::Win, true, false},
        {"Space skips with three stars", true, SDLK_SPACE, GameManager::Result::Win, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::DestroyImmediate(root);
        engine::DestroyImmediate(&game->gameObject());
        SetUp();
        engine::Shortcuts::SetLive(c.live);
        engine::Input::InjectKey(c.key, true);
        eng->Step();
        engine::Input::InjectKey(c.key, false);
        Run(2.2f);
        EXPECT_EQ(game->result(), c.result);
        EXPECT_EQ(manager->isFinished, c.finished);
        EXPECT_EQ(game->skipUsed, c.skipped);
        if (c.skipped) {
            EXPECT_EQ(game->starsCount, 3);
        }
    }
}

}  // namespace
