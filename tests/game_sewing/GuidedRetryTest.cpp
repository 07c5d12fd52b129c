// The guided retry that a spent hint starts (the level is built, then BeginHelp runs before
// its first frame, as the screen flow's soft restart does), the level tutorial and its arrow,
// and the finger arrow of a level without a lesson, on the shipped levels.
#include "game/Sewing/Play/CurrentSpeedLine.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Route/WayPointControl.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingTutorial.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::GameManager;
using Sewing::SewingHole;
using Sewing::SewingManager;

// Each test builds a shipped level in a new engine, sets its switches before the first frame and
// then steps 60 frames a second, either by hand or through Play. Singletons such as the manager,
// the helper and the config are reached through the level just built, so references to them must
// not be used after that level or engine is gone.
class GuidedRetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Fresh();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Fresh() {
        // Resetting first makes sure that the old engine is gone before the new one is
        // constructed; a plain assignment would build the new one while the old still lives.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    // Level n built; its lesson off unless asked for.
    engine::SceneObject* Level(int n, bool lesson = false) {
        engine::SceneObject* root = Sewing::SewingLevelLoader::Build(n);
        // A fatal assertion cannot be used in a function that returns a value, so the null check
        // below protects the access instead.
        EXPECT_NE(root, nullptr);
        // Switched off before any frame runs, because the manager's start is what shows the
        // lesson.
        if (root && !lesson) root->GetComponent<SewingManager>()->useTutorial = false;
        return root;
    }
    // Dereferences the singleton without a check, so a config must exist; the tests here build a
    // level first.
    static Brodix::GameConfig& Config() { return *Brodix::GameConfig::instance(); }
    static Brodix::SewingHelp& Help(engine::SceneObject& root) { return *root.GetComponentInChildren<Brodix::SewingHelp>(); }
    // Steps until the level has a result or the time runs out, which gives None. The callback runs
    // after each step and before the result is read, so it also sees the deciding frame. The
    // manager may be missing, as it is after a level has been destroyed, and the frames then
    // simply go by.
    GameManager::Result Play(float seconds, const std::function<void()>& everyFrame = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            eng->Step();
            if (everyFrame) everyFrame();
            const GameManager* game = GameManager::instance();
            if (game && game->result() != GameManager::Result::None) return game->result();
        }
        return GameManager::Result::None;
    }
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(GuidedRetryTest, WithoutTheCometHoleOneIsTakeableAfterTheWaveAt2Point1Seconds) {
    engine::SceneObject* root = Level(1);  // the fish: four hint holes, three of them untaken
    Config().useCometInHints = false;
    auto& help = Help(*root);
    ASSERT_EQ(help.holesOrder.size(), 4u);
    help.BeginHelp();
    // Taken before the first step, so the measured delay includes the frame on which the wave
    // starts.
    const float begun = engine::Time::time();
    SewingManager* manager = SewingManager::instance();
    float unlockedAt = -1.0f;
    // The time stays at -1 if the hole never opens. The search then gives up after 4 s and the
    // comparison below fails.
    for (int frame = 0; frame < 60 * 4 && unlockedAt < 0.0f; ++frame) {
        eng->Step();
        SewingHole* first = help.holesOrder[1].get();
        if (first->CanBeTaked()) unlockedAt = engine::Time::time() - begun;
        // Index 0 is left out. The other holes are checked on the unlocking frame too, so opening
        // more than the first hint hole would be noticed.
        for (std::size_t i = 1; i < manager->holes.size(); ++i) {
            if (manager->holes[i].get() != first) {
                EXPECT_FALSE(manager->holes[i]->CanBeTaked()) << i;
            }
        }
    }
    EXPECT_NEAR(unlockedAt, 2.1f, 1.5f / 60.0f);
    EXPECT_TRUE(help.pulseHole);
    // The wave shrinks the capture radius for the rest of the level.
    EXPECT_TRUE(manager->useHelpMagnetDistance);
    EXPECT_FLOAT_EQ(manager->magnetDistance(), manager->helpMagnetDistance);
}

TEST_F(GuidedRetryTest, TheCometPulsesEachNextHintHoleOnArrivalAndItsEndUnlocksHoleOne) {
    engine::SceneObject* root = Level(1);
    Config().useCometInHints = true;
    auto& help = Help(*root);
    Brodix::WayPointControl* comet = help.mover.get();
    ASSERT_NE(comet, nullptr);
    std::vector<std::string> events;
    // The index is read at the moment the event fires, so the list records both the order of
    // arrivals and the value that goes with each. The listeners are added before BeginHelp, so
    // that no arrival is missed.
    comet->NextPoint.Add([&] { events.push_back("next" + std::to_string(help.holeIndex)); });
    comet->EndPoint.Add([&] { events.push_back("end"); });
    help.BeginHelp();
    EXPECT_TRUE(help.visible);
    eng->Step();
    EXPECT_TRUE(comet->gameObject().activeSelf());
    // The comet sets out from hole 0 of the hint order.
    EXPECT_LT(glm::distance(comet->transform().position(), help.holesOrder[0]->transform().position()), 1e-4f);
    SewingManager* manager = SewingManager::instance();
    while (events.empty() || events.back() != "end") {
        // Without this limit a comet that never arrives would keep the loop running for ever.
        ASSERT_LT(engine::Time::time(), 15.0f) << "the comet never arrived";
        // Checked before each step, so the holes must be locked on every frame up to the arrival
        // but not on the last one, which opens hole one.
        for (std::size_t i = 1; i < manager->holes.size(); ++i) EXPECT_FALSE(manager->holes[i]->CanBeTaked()) << i;
        eng->Step();
    }
    // Arriving at hole k pulses hole k + 1: the index of the hole each arrival pulses.
    EXPECT_EQ(events, (std::vector<std::string>{"next1", "next2", "next3", "end"}));
    // The index ran up to 3 during the flight and must be back at the first hole that the player
    // has to take.
    EXPECT_EQ(help.holeIndex, 1);
    EXPECT_TRUE(help.holesOrder[1]->CanBeTaked());
    EXPECT_FALSE(help.holesOrder[2]->CanBeTaked());
    // The comet is expected to be hidden only after one more frame, not within the end event
    // itself.
    eng->Step();
    EXPECT_FALSE(comet->gameObject().activeSelf());
    EXPECT_FALSE(manager->useHelpMagnetDistance);  // the comet leaves the capture radius alone
}

TEST_F(GuidedRetryTest, ScriptedPlayerWinsEveryShippedLevelWithAHintSpentFirstAndTighteningRunsToTheEnd) {
    // The regular levels and the easier set that the easier levels view plays.
    std::vector<std::string> levels = Sewing::LevelLinter::RegularLevels();
    // An empty or shortened list would let the loops below pass without playing anything.
    ASSERT_GE(levels.size(), 12u);
    const auto easier = Sewing::LevelLinter::EasierLevels();
    ASSERT_GE(easier.size(), 4u);
    levels.insert(levels.end(), easier.begin(), easier.end());
    for (bool comet : {true, false}) {
        for (const std::string& name : levels) {
            SCOPED_TRACE(name + (comet ? " with the comet" : " with the wave"));
            // Each combination gets its own engine, so nothing from the previous win reaches the
            // next level.
            Fresh();
            engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed(name);
            ASSERT_NE(root, nullptr);
            // The choice has to be in place before BeginHelp, which starts either the comet or the
            // wave.
            Config().useCometInHints = comet;
            auto& help = Help(*root);
            help.BeginHelp();
            root->AddComponent<Sewing::SewingAutoPlayer>();
            SewingManager* manager = SewingManager::instance();
            bool tightened = false;
            int framesTightening = 0, framesNotCounted = 0;
            const auto result = Play(90.0f, [&] {
                // Only the frames between the start of tightening and the end of the level count.
                if (!help.Tighting() || manager->isFinished) return;
                if (!tightened) {
                    // Compared once, on the first tightening frame, to show that the helper's own
                    // power was handed to the line config.
                    EXPECT_FLOAT_EQ(Sewing::SewingLineConfig::instance()->tightManualValue, help.tightPower);
                    tightened = true;
                }
                ++framesTightening;
                // Counts the frames on which the helper tightens but the manager does not know of
                // it. One total is compared at the end, so a long mismatch gives one failure and
                // not hundreds.
                if (!manager->isTighting()) ++framesNotCounted;
            });
            EXPECT_EQ(result, GameManager::Result::Win) << manager->HolesTakenPercent << "% after " << engine::Time::time();
            EXPECT_EQ(GameManager::instance()->starsCount, 3);
            EXPECT_TRUE(help.Tighting());
            // Without this the zero below would also hold for a level that never tightened.
            EXPECT_GT(framesTightening, 0);
            EXPECT_EQ(framesNotCounted, 0);
        }
    }
}

TEST_F(GuidedRetryTest, AHoleOutsideTheHintOrderStaysLockedAfterEveryHintHoleIsTaken) {
    engine::SceneObject* root = Level(1);
    Config().useCometInHints = false;
    auto& help = Help(*root);
    auto* level = root->GetComponent<Sewing::SewingLevel>();
    // Fetched before the list is cut, since the hole can no longer be reached through it
    // afterwards. The hole itself stays in the level.
    SewingHole* left = help.holesOrder[3].get();
    help.holesOrder.resize(3);
    // The helper and the level each hold a hint order, and both are shortened to the same three
    // holes.
    level->hintOrder.resize(3);
    help.BeginHelp();
    root->AddComponent<Sewing::SewingAutoPlayer>();
    int lockedFrames = 0;
    Play(40.0f, [&] {
        EXPECT_FALSE(left->CanBeTaked());
        EXPECT_FALSE(left->IsTaken());
        // Tightening starts once the hint holes are taken, so these are the frames on which an
        // unlisted hole might wrongly open.
        if (help.Tighting()) ++lockedFrames;
    });
    // More than 60 frames means that the lock was watched for over a second after tightening
    // began.
    EXPECT_GT(lockedFrames, 60);
}

TEST_F(GuidedRetryTest, AHelperDestroyedMidRetryReadsEmptyAndItsWaitsNeverCallIntoIt) {
    engine::SceneObject* root = Level(2);
    auto& help = Help(*root);
    help.BeginHelp();
    // Stops inside the helper's first 0.5 s wait, so there is still a pending call when the level
    // goes.
    Play(0.3f);
    EXPECT_EQ(Brodix::SewingHelp::instance(), &help);
    // From here on the helper reference is dangling; only the singleton accessors may be asked.
    engine::DestroyImmediate(root);
    EXPECT_EQ(Brodix::SewingHelp::instance(), nullptr);
    EXPECT_EQ(SewingManager::instance(), nullptr);
    Play(5.0f);  // the 0.5 s wait and the pulses would be due now
    // A new level after it gets a fresh helper.
    engine::SceneObject* next = Level(3);
    // The accessor must give the new level's helper, with none of the old one's state.
    EXPECT_EQ(Brodix::SewingHelp::instance(), &Help(*next));
    EXPECT_FALSE(Help(*next).Tighting());
}

TEST_F(GuidedRetryTest, AutomaticTighteningUsesTheHelpersPower) {
    engine::SceneObject* root = Level(1);
    Help(*root).tightPower = 2.0f;
    eng->Step();
    // Called directly, without BeginHelp, so the power comes from the helper even when no retry is
    // running. 2.0 times 0.7 gives the 1.4 expected below.
    SewingManager::instance()->AutotightingAction();
    // The fish has fewer than five parts: 0.7 of the power.
    EXPECT_FLOAT_EQ(Sewing::SewingLineConfig::instance()->tightManualValue, 1.4f);
}

// --- The level tutorial ---------------------------------------------------------------------

TEST_F(GuidedRetryTest, ALessonRevealsOneHolePerCaptureAndEndsAtTheFirstCaptureAfterTheLast) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Fresh();
        engine::SceneObject* root = Level(n, true);
        SewingManager* manager = root->GetComponent<SewingManager>();
        ASSERT_TRUE(manager->useTutorial);
        Sewing::SewingTutorial* lesson = manager->tutorial.get();
        ASSERT_NE(lesson, nullptr);
        const auto& order = lesson->tutorialHolesOrder;
        ASSERT_GE(order.size(), 3u);
        eng->Step();
        // Counts afresh on each call, so it follows holes as they are revealed.
        auto shown = [&] {
            int k = 0;
            for (const auto& h : order) k += h->Visible() ? 1 : 0;
            return k;
        };
        EXPECT_EQ(shown(), 1);
        EXPECT_TRUE(lesson->visible);
        root->AddComponent<Sewing::SewingAutoPlayer>();
        // Each capture adds a line, so a change in this count is how the callback notices one.
        std::size_t lines = manager->lines.size();
        int captures = 0;
        bool completedEarly = false;
        const auto result = Play(60.0f, [&] {
            for (const auto& h : order) {
                if (!h->Visible()) {
                    // A hole that is not shown yet must not be capturable, or the player could run
                    // ahead of the lesson.
                    EXPECT_FALSE(h->IsTaken()) << h->name();
                }
            }
            if (manager->lines.size() == lines || manager->isFinished) return;
            lines = manager->lines.size();
            ++captures;
            if (captures < static_cast<int>(order.size())) {
                // With three lesson holes one is shown at the start, two after the first capture
                // and three after the second; the third capture then ends the lesson.
                EXPECT_EQ(shown(), captures + 1);
                // Remembered across frames, so a lesson that ends too soon is reported once after
                // the run.
                completedEarly = completedEarly || lesson->isComplete;
            } else if (captures == static_cast<int>(order.size())) {
                EXPECT_TRUE(lesson->isComplete);
                EXPECT_FALSE(lesson->visible);
                EXPECT_FALSE(lesson->arrow->activeSelf());
            }
        });
        EXPECT_FALSE(completedEarly);
        EXPECT_EQ(result, GameManager::Result::Win);
        EXPECT_EQ(GameManager::instance()->starsCount, 3);
    }
}

TEST_F(GuidedRetryTest, TheLessonArrowFadesInGlidesWaitsAndFadesOutInALoop) {
    engine::SceneObject* root = Level(1, true);
    Sewing::SewingTutorial* lesson = root->GetComponent<SewingManager>()->tutorial.get();
    eng->Step();  // the manager's start shows the lesson
    // The loop began with the tweens of the frame that started the lesson.
    const float t0 = engine::Time::time() - 1.0f / 60.0f;
    // The opacity is read from the sprite itself, so the probes see what the tween has written and
    // not its plan.
    const render::SpriteRenderer* sprite = lesson->arrowSprite();
    ASSERT_NE(sprite, nullptr);
    const glm::vec3 hole = lesson->tutorialHolesOrder[0]->position();
    // The fades use the tweening library's default easing: mid-fade the alpha lies strictly
    // between its ends.
    struct Probe {
        float at;              // seconds into the loop
        float alphaLo, alphaHi;  // arrow opacity
        // The position is left open in the middle of a glide, where it depends on the easing. The
        // probe at 2.75 s falls in the second pass: the arrow is back at the tip and fading in
        // again.
        int where;             // 0 at the tip, 1 at the hole, -1 not checked
    } probes[] = {{0.15f, 0.2f, 0.95f, 0}, {0.33f, 0.99f, 1.0f, 0}, {0.8f, 0.99f, 1.0f, -1}, {1.33f, 0.99f, 1.0f, 1},
                  {2.27f, 0.99f, 1.0f, 1}, {2.45f, 0.05f, 0.8f, 1}, {2.75f, 0.2f, 0.95f, 0}, {2.95f, 0.99f, 1.0f, -1}};
    // The probes must be in order of time, because the inner loop can only step forwards. The
    // small margin keeps float rounding from costing an extra frame.
    for (const Probe& p : probes) {
        while (engine::Time::time() - t0 < p.at - 1e-4f) eng->Step();
        SCOPED_TRACE(p.at);
        EXPECT_GE(sprite->color.a, p.alphaLo);
        EXPECT_LE(sprite->color.a, p.alphaHi);
        const glm::vec2 at{lesson->arrow->transform().position()};
        if (p.where == 0) {
            EXPECT_LT(glm::distance(at, glm::vec2(lesson->points[0])), 0.15f);  // a frame's glide
        } else if (p.where == 1) {
            EXPECT_LT(glm::distance(at, glm::vec2(hole)), 0.15f);
        }
        // Holds at every probe: the glide moves the arrow in the plane and must leave its depth
        // alone.
        EXPECT_FLOAT_EQ(lesson->arrow->transform().position().z, lesson->zOffset);
    }
}

TEST_F(GuidedRetryTest, TouchModeShowsTheArrowAfterADragIsLiftedButNotAfterAPressThatStartsNoDrag) {
    engine::SceneObject* root = Level(1, true);
    Sewing::SewingTutorial* lesson = root->GetComponent<SewingManager>()->tutorial.get();
    // Has to be set before the first step, since the manager's start decides how the lesson is
    // shown.
    lesson->moveFromTouch = true;
    eng->Step();
    // Nothing shows until a finger is lifted: the arrow waits transparent, without its loop.
    EXPECT_EQ(lesson->arrowSequence, nullptr);
    EXPECT_FLOAT_EQ(lesson->arrowSprite()->color.a, 0.0f);
    SewingManager* manager = SewingManager::instance();
    Sewing::SewingNeedle1* needle = manager->sewingNeedle1Instance.get();
    // Injected pointers are given in screen pixels, so the needle's point is projected through its
    // own camera.
    const glm::vec2 head{needle->camera->WorldToScreenPoint(glm::vec3(needle->points()[1], 0.0f))};
    // Each phase gets a frame of its own, so that the needle sees the press, the moves and the
    // release one after another. With three held frames the pointer moves by 0, 2 and 4 pixels,
    // then is lifted at its starting point.
    auto tap = [&](glm::vec2 at, int holdFrames) {
        engine::Input::InjectPointer(-1, engine::TouchPhase::Began, at);
        eng->Step();
        for (int i = 0; i < holdFrames; ++i) {
            engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, at + glm::vec2(2.0f * static_cast<float>(i), 0.0f));
            eng->Step();
        }
        engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, at);
        eng->Step();
    };
    tap(head, 3);
    EXPECT_TRUE(lesson->visible);
    EXPECT_TRUE(lesson->arrow->activeSelf());
    ASSERT_NE(lesson->arrowSequence, nullptr);
    EXPECT_TRUE(lesson->arrowSequence->IsActive());
    // A press that starts no drag (as one over a button does) hides the arrow for good.
    needle->BlockDrag();
    engine::Input::InjectPointer(-1, engine::TouchPhase::Began, head);
    eng->Step();
    EXPECT_FALSE(lesson->visible);
    // Lifting the finger shows the arrow after a drag, but here no drag had begun, so it stays
    // hidden.
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, head);
    eng->Step();
    EXPECT_FALSE(lesson->visible);
    EXPECT_FALSE(lesson->canBeShown);
    // A drag again: shown once the finger is lifted.
    needle->UnblockDrag();
    tap(head, 3);
    EXPECT_TRUE(lesson->visible);
}

TEST_F(GuidedRetryTest, TheFingerArrowOfALevelWithoutALessonPointsAtTheNeighbourEightSecondsAfterACapture) {
    engine::SceneObject* root = Level(3);
    // Kept as a pointer because the player is removed partway through the test.
    auto* player = &root->AddComponent<Sewing::SewingAutoPlayer>();
    SewingManager* manager = SewingManager::instance();
    Sewing::SewingTutorial* finger = manager->tutorial.get();
    ASSERT_NE(finger, nullptr);
    // Play on to a capture whose first neighbour is still open (a taken neighbour gets no
    // finger).
    std::size_t lines = manager->lines.size();
    // Set on the first capture that leaves an untaken hole at the front of pulseHoles; the search
    // gives up after 30 s.
    bool open = false;
    for (int frame = 0; frame < 60 * 30 && !open; ++frame) {
        eng->Step();
        if (manager->lines.size() == lines) continue;
        lines = manager->lines.size();
        open = !manager->pulseHoles.empty() && !manager->pulseHoles.front()->IsTaken();
    }
    ASSERT_TRUE(open) << "no capture with an open neighbour";
    // Another capture by the player would start the 8 s wait again.
    engine::DestroyImmediate(player);
    // The player may have been holding the pointer down, so it is lifted where it is.
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, engine::Input::mousePosition());
    // Measured in unscaled time, and taken within the same frame as the capture, since no step has
    // run after it.
    const float captured = engine::Time::unscaledTime();
    ASSERT_FALSE(manager->pulseHoles.empty());
    const SewingHole* neighbour = manager->pulseHoles.front().get();
    while (engine::Time::unscaledTime() - captured < 7.9f) {
        eng->Step();
        // Checked on each frame up to 7.9 s; together with the check at 8.1 s this pins the delay
        // to 8 s within a tenth of a second.
        ASSERT_FALSE(finger->visible) << engine::Time::unscaledTime() - captured;
    }
    while (engine::Time::unscaledTime() - captured < 8.1f) eng->Step();
    EXPECT_TRUE(finger->visible);
    EXPECT_TRUE(finger->useForcedHole);
    EXPECT_EQ(finger->forcedHole.get(), neighbour);
    // The second point is the end of the arrow's path, which must lie on the neighbour and not on
    // a lesson hole.
    EXPECT_LT(glm::distance(glm::vec2(finger->points[1]), glm::vec2(neighbour->position())), 1e-4f);
    // It loops until the end of the level, which hides it for good.
    Play(5.0f);
    EXPECT_TRUE(finger->visible);
    manager->SkipLevel();
    EXPECT_FALSE(finger->visible);
    EXPECT_TRUE(finger->isComplete);
}

// --- Small level pieces ---------------------------------------------------------------------

TEST_F(GuidedRetryTest, ALevelsOwnDragSpeedIsGivenBackAtItsEndOrWhenItIsLeft) {
    // The first pass ends the level normally, the second destroys it in mid-play; both ways out
    // must give the speed back.
    for (bool finish : {true, false}) {
        SCOPED_TRACE(finish);
        Fresh();
        engine::SceneObject* root = Level(1);
        // A known starting value, so that the raised 1.5 and the restored 1.0 are told apart.
        Config().lineSpeed = 1.0f;
        root->AddComponent<Brodix::CurrentSpeedLine>();
        eng->Step();
        eng->Step();
        EXPECT_FLOAT_EQ(Config().lineSpeed, 1.5f);
        if (finish) {
            SewingManager::instance()->SkipLevel();
            eng->Step();
        } else {
            // No step follows, so the speed has to be restored during the destruction itself. The
            // config is still there afterwards, as it is read just below.
            engine::DestroyImmediate(root);
        }
        EXPECT_FLOAT_EQ(Config().lineSpeed, 1.0f);
    }
}

TEST_F(GuidedRetryTest, TheThreadTexturesScaleAndOffsetReachTheLineRenderer) {
    engine::SceneObject* root = Level(1);
    root->AddComponent<Sewing::SewingAutoPlayer>();
    SewingManager* manager = SewingManager::instance();
    // Stops at the second line, so that a finished stitch and the open one are both covered, or
    // after 20 s.
    for (int frame = 0; frame < 60 * 20 && manager->lines.size() < 2; ++frame) eng->Step();
    ASSERT_GE(manager->lines.size(), 2u);
    Play(0.5f);
    for (const auto& ref : manager->lines) {
        const Sewing::SewingThreadLineRenderer* thread = ref->sewingLineRenderer();
        const render::LineRenderer* lr = thread->lineRenderer();
        ASSERT_NE(lr->texture, nullptr);
        EXPECT_EQ(lr->texture->resourceName(), "sprites/Thread");
        EXPECT_GT(lr->textureScale.x, 0.0f);
        // The thread keeps its own material values and the line renderer its own; they must match
        // for each line, finished or open.
        EXPECT_EQ(lr->textureScale, thread->material.mainTextureScale);
        EXPECT_EQ(lr->textureOffset, thread->material.mainTextureOffset);
    }
    // The open stitch's offset follows its length so the pattern stays put as it grows.
    const auto* open = manager->ActiveLine()->sewingLineRenderer();
    // The offset is exactly the negative of the scale, so a scale of 4 would go with an offset of
    // -4.
    EXPECT_FLOAT_EQ(open->material.mainTextureOffset.x, -open->material.mainTextureScale.x);
}

}  // namespace
