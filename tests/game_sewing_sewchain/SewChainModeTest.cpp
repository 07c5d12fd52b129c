// The ordered-holes manager on a shipped level: only the active hole of the order is ever
// captured, the events of the last capture come in their order, drag tightening waits for the
// last hole, automatic tightening starts in the capture that takes the last hole, the lights
// follow the order with their scale table, and an undo frees the hole it took back.
#include "tests/game_sewing_sewchain/SewChainFixture.h"
#include "tests/support/ErrorLog.h"

#include "game/Sewing/SewChain/HoleLighter.h"
#include "game/Sewing/SewChain/SewChainThreadLineRenderer.h"
#include "platform/render/LineRenderer.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "platform/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace {

using sewchaintest::SewChainLevel;
using Sewing::HoleLighter;
using Sewing::SewChainManager;

using SewChainMode = SewChainLevel;

// The scale each entry of the order is lit at (0: unlit).
std::vector<float> LightScales(SewChainManager& manager) {
    std::vector<float> scales;
    for (const auto& ref : manager.HolesOrder()) {
        const HoleLighter* lighter = ref ? ref->GetComponent<HoleLighter>() : nullptr;
        scales.push_back(lighter && lighter->lightVisible ? lighter->targetScale() : 0.0f);
    }
    return scales;
}

TEST_F(SewChainMode, OnlyTheActiveHoleOfTheOrderIsCaptured) {
    Load();
    ASSERT_GE(OrderSize(), 6);
    // The tip rests on later holes of the order, out of the capture radius of the active one:
    // none of them is taken.
    const float radius = Brodix::GameConfig::Current().holeMagnetDistance;
    int tried = 0;
    for (int later = 2; later < OrderSize(); ++later) {
        if (glm::distance(Where(later), Where(1)) <= radius + 0.1f) continue;
        SCOPED_TRACE(later);
        ++tried;
        ReachFor(Where(later));
        Steps(3);
        EXPECT_FALSE(Order(later).IsTaken());
        EXPECT_EQ(manager->activeHoleIndex, 1);
        EXPECT_EQ(manager->lines.size(), 1u);
    }
    EXPECT_GE(tried, 8);
    // Nor is a later hole handed to the capture directly (as the visible needle does with the
    // hole it went through).
    {
        testsupport::ErrorLog errors;
        manager->LineInHole(Order(4));
        EXPECT_FALSE(Order(4).IsTaken());
        EXPECT_EQ(manager->lines.size(), 1u);
        EXPECT_TRUE(errors.Contains("is not the next of the order"));
    }
    // The active one is.
    ReachFor(Where(1));
    EXPECT_TRUE(Order(1).IsTaken());
    EXPECT_EQ(manager->activeHoleIndex, 2);
    EXPECT_EQ(manager->lines.size(), 2u);
}

TEST_F(SewChainMode, AHoleOutsideTheOrderIsNeverCaptured) {
    Load();
    // Take entry 2 out of the order: with entry 1 sewn it would be the next one. The new
    // entry 2 lies on the other part, beyond the capture radius.
    auto& order = const_cast<std::vector<engine::Ref<Sewing::SewingHole>>&>(manager->HolesOrder());
    Sewing::SewingHole* outside = order[2].get();
    order.erase(order.begin() + 2);
    ASSERT_GT(glm::distance(glm::vec2(outside->position()), Where(2)), Brodix::GameConfig::Current().holeMagnetDistance);
    SewUpTo(1);
    ReachFor(glm::vec2(outside->position()));
    Steps(3);
    EXPECT_FALSE(outside->IsTaken());
    EXPECT_EQ(manager->activeHoleIndex, 2);
}

TEST_F(SewChainMode, TheLastCaptureRaisesLastHoleReachedThenLineReachedHoleOnceEach) {
    Load();
    std::vector<std::string> events;
    bool tightAtLast = false;
    manager->LastHoleReached.Add([&] {
        events.push_back("last");
        // Drag tightening is back on before the capture is carried out.
        tightAtLast = Line::LineConfig::instance()->tightThread;
        EXPECT_FALSE(Order(OrderSize() - 1).IsTaken());
    });
    manager->LineReachedHole.Add([&](Sewing::SewingHole& hole) {
        events.push_back("reached " + std::to_string(manager->activeHoleIndex));
        EXPECT_TRUE(hole.IsTaken());
    });
    const int last = OrderSize() - 1;
    SewUpTo(last - 1);
    EXPECT_FALSE(Line::LineConfig::instance()->tightThread) << "drag tightening waits for the last hole";
    events.clear();
    ReachFor(Where(last));
    Steps(5);
    ASSERT_EQ(events, (std::vector<std::string>{"last", "reached " + std::to_string(last)}));
    EXPECT_TRUE(tightAtLast);
    EXPECT_TRUE(Line::LineConfig::instance()->tightThread);
}

TEST_F(SewChainMode, DragTighteningFollowsTheLineConfigWhenTheModeLeavesItOn) {
    struct Case {
        bool sewChainTighting;
        bool tightWhileSewing;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.sewChainTighting);
        NewEngine();
        Load("templates/levels/SewChain1", false);
        Brodix::GameConfig::instance()->sewChainTighting = c.sewChainTighting;
        eng->Step();
        EXPECT_EQ(Line::LineConfig::instance()->tightThread, c.tightWhileSewing);
        SewUpTo(3);
        EXPECT_EQ(Line::LineConfig::instance()->tightThread, c.tightWhileSewing);
        Brodix::GameConfig::instance()->sewChainTighting = true;
    }
}

TEST_F(SewChainMode, AutomaticTighteningStartsInTheCaptureOfTheLastHoleWithoutWaiting) {
    Load();
    Brodix::GameConfig::instance()->autoTightAtTheEnd = true;
    const int last = OrderSize() - 1;
    SewUpTo(last - 1);
    EXPECT_FALSE(manager->useAutoTighting);
    bool onAtReached = false;
    manager->LineReachedHole.Add([&](Sewing::SewingHole&) { onAtReached = manager->useAutoTighting; });
    ReachFor(Where(last));
    EXPECT_TRUE(onAtReached);
    Brodix::GameConfig::instance()->autoTightAtTheEnd = false;
}

TEST_F(SewChainMode, TheLightsFollowTheOrderWithTheirScaleTable) {
    Load();
    std::vector<float> expected(static_cast<std::size_t>(OrderSize()), 0.0f);
    // At the start: from the thread's start hole on.
    for (int i = 0; i < 5; ++i) expected[static_cast<std::size_t>(i)] = SewChainManager::kLightScales[static_cast<std::size_t>(i)];
    EXPECT_EQ(LightScales(*manager), expected);
    // After entry k is captured, entries k + 1 ... k + 5; the start hole keeps its light.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        SewUpTo(k);
        std::fill(expected.begin() + 1, expected.end(), 0.0f);
        for (int i = 0; i < 5 && k + 1 + i < OrderSize(); ++i)
            expected[static_cast<std::size_t>(k + 1 + i)] = SewChainManager::kLightScales[static_cast<std::size_t>(i)];
        EXPECT_EQ(LightScales(*manager), expected);
        // The next hole is tinted cyan.
        const auto* mark = Order(k + 1).gameObject().transform().Find("Mark")->gameObject().GetComponent<render::SpriteRenderer>();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->color, SewChainManager::kNextHoleTint);
    }
}

TEST_F(SewChainMode, UndoFreesTheHoleItTookBackAsTheActiveOne) {
    Load();
    SewUpTo(3);
    const auto* markOf4 = Order(4).transform().Find("Mark")->gameObject().GetComponent<render::SpriteRenderer>();
    const render::Color ownColour = Order(5).transform().Find("Mark")->gameObject().GetComponent<render::SpriteRenderer>()->color;
    ASSERT_EQ(markOf4->color, SewChainManager::kNextHoleTint);
    std::vector<Sewing::SewingHole*> released;
    manager->HoleReleased.Add([&](Sewing::SewingHole& hole) { released.push_back(&hole); });

    // What the undo store does with the newest capture: the new stitch goes, the stitch that
    // ended at the hole is open again, the hole is free.
    Sewing::SewingHole& freed = Order(3);
    manager->RemoveLastLine();
    manager->lines.back()->UndoFinishDraw();
    freed.UndoTake();
    manager->lines.back()->lastConnectedHole = engine::Ref<Sewing::SewingHole>(&freed);
    eng->Step();

    EXPECT_EQ(manager->activeHoleIndex, 3);
    EXPECT_EQ(released, (std::vector<Sewing::SewingHole*>{&freed}));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->holeIndex, 3) << "the camera aims at the freed hole again";
    EXPECT_EQ(markOf4->color, ownColour) << "the hole after the freed one is no longer the next";
    std::vector<float> expected(static_cast<std::size_t>(OrderSize()), 0.0f);
    expected[0] = SewChainManager::kLightScales[0];
    for (int i = 0; i < 5; ++i) expected[static_cast<std::size_t>(3 + i)] = SewChainManager::kLightScales[static_cast<std::size_t>(i)];
    EXPECT_EQ(LightScales(*manager), expected);

    // The freed hole is taken again once the tip has left it and comes back; then the level
    // goes on to its end.
    ReachFor(Where(3));
    EXPECT_TRUE(freed.IsTaken());
    EXPECT_EQ(manager->activeHoleIndex, 4);
    SewUpTo(OrderSize() - 1);
    EXPECT_TRUE(Line::LineConfig::instance()->tightThread);
}

TEST_F(SewChainMode, UndoOfTheLastCaptureSwitchesDragTighteningOffAgain) {
    Load();
    const int last = OrderSize() - 1;
    SewUpTo(last);
    ASSERT_TRUE(Line::LineConfig::instance()->tightThread);
    manager->RemoveLastLine();
    manager->lines.back()->UndoFinishDraw();
    Order(last).UndoTake();
    eng->Step();
    EXPECT_EQ(manager->activeHoleIndex, last);
    EXPECT_FALSE(Line::LineConfig::instance()->tightThread);
    EXPECT_TRUE(camera->canBeZoom) << "the lock of the last hole is lifted with it";
    ReachFor(Where(last));
    EXPECT_TRUE(Order(last).IsTaken());
    EXPECT_TRUE(Line::LineConfig::instance()->tightThread);
}

}  // namespace

namespace {

TEST_F(SewChainMode, StitchesShowNoHeadAndNarrowToTheirEndOnceFinished) {
    Load();
    auto* first = dynamic_cast<Sewing::SewChainThreadLineRenderer*>(manager->ActiveLine()->sewingLineRenderer());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->lineHead(), nullptr);
    EXPECT_FALSE(first->lineHead()->gameObject().activeSelf()) << "even the first thread has no head sprite";
    const render::AnimationCurve before = first->lineRenderer()->widthCurve;
    ASSERT_EQ(before.length(), 3);
    SewUpTo(1);
    const render::AnimationCurve& after = first->lineRenderer()->widthCurve;
    ASSERT_EQ(after.length(), 2);
    EXPECT_FLOAT_EQ(after.keys()[0].time, before.keys()[0].time);
    EXPECT_FLOAT_EQ(after.keys()[1].time, 1.0f);
    EXPECT_NEAR(first->lineRenderer()->startWidth(), first->_startWidth, 1e-5f);
    EXPECT_NEAR(first->lineRenderer()->endWidth(), first->_endWidth, 1e-5f);
    // A curve of two keys is left as it is.
    first->ResetWidth();
    EXPECT_EQ(first->lineRenderer()->widthCurve.length(), 2);
    auto* second = manager->ActiveLine()->sewingLineRenderer();
    ASSERT_NE(second->lineHead(), nullptr);
    EXPECT_FALSE(second->lineHead()->gameObject().activeSelf());
}

}  // namespace
