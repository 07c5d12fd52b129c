// The small views around a level: the spark's single and looping sweeps, the difficulty badge
// and the countdown bar's fill.
#include "game/App/Level/DifficultyLabel.h"
#include "game/App/Level/UISpark.h"
#include "game/Sewing/Timer/LevelTimerView.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Steps a real engine by a fixed 0.05 s per frame, so timed behaviour is checked at exact moments
// without waiting on a clock. The tween manager is attached to that engine, and a spark test
// starts a sweep, runs some seconds of frames and then reads the light's position. The badge test
// needs no frame, because its labels switch inside the call. The timer test takes one step, in
// which the view hides its object, and then feeds progress values straight to the view.
class LevelViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.05f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        eng.reset();
        // The fixed delta is set through a static call and outlives the engine, so it is put back
        // to 0 for the tests that follow.
        engine::Time::SetFixedFrameDelta(0);
    }
    void Run(float seconds) {
        // Rounding keeps a quotient that lands just under a whole number from losing a frame: 1.2
        // s gives 24 steps and 3.9 s gives 78.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i) eng->Step();
    }
    Brodix::UISpark& MakeSpark(bool loop) {
        auto& o = engine::SceneObject::Create("Spark");
        auto& light = engine::SceneObject::Create("Light", &o.transform());
        light.transform().SetLocalPosition({-80, 0, 0});
        // Kept inactive while the component is added and filled, so the activation at the end
        // finds the fields already set.
        o.SetActive(false);
        auto& spark = o.AddComponent<Brodix::UISpark>();
        spark._moveParent = engine::Ref<engine::Transform>(&light.transform());
        spark._loop = loop;
        // From -80, a distance of 200 ends the sweep at x = 120, the value the tests expect.
        spark._distance = 200;
        spark._duration = 1;
        spark._delay = 5;
        o.SetActive(true);
        return spark;
    }
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(LevelViewsTest, ASparkWithoutLoopSweepsOnceAndSwitchesItselfOff) {
    auto& spark = MakeSpark(false);
    spark.Play();
    Run(0.5f);
    EXPECT_GT(spark._moveParent->localPosition().x, -80.0f);  // under way along its right
    EXPECT_LT(spark._moveParent->localPosition().x, 120.0f);
    EXPECT_TRUE(spark.gameObject().activeSelf());
    // 22 steps in all, 1.1 s, which is just past the 1 s sweep.
    Run(0.6f);
    EXPECT_FALSE(spark.gameObject().activeSelf());
    EXPECT_NEAR(spark._moveParent->localPosition().x, 120.0f, 1e-3f);
}

TEST_F(LevelViewsTest, ALoopingSparkSweepsAgainEveryDelay) {
    auto& spark = MakeSpark(true);
    spark.Play();
    Run(1.2f);
    EXPECT_TRUE(spark.gameObject().activeSelf());
    EXPECT_NEAR(spark._moveParent->localPosition().x, 120.0f, 1e-3f);
    Run(3.9f);  // 5.1 s after Play: a new sweep has begun from the start
    // Between sweeps the light rests at 120, so a value below 0 shows that it went back to its
    // start.
    EXPECT_LT(spark._moveParent->localPosition().x, 0.0f);
    EXPECT_TRUE(spark.gameObject().activeSelf());
}

TEST_F(LevelViewsTest, TheDifficultyBadgeShowsOnlyTheGradeInTheList) {
    auto& o = engine::SceneObject::Create("Difficulty");
    auto& label = o.AddComponent<Brodix::DifficultyLabel>();
    for (int i = 0; i < 3; ++i) label._labels.emplace_back(&engine::SceneObject::Create("Grade", &o.transform()));
    struct Row {
        int grade;
        bool on[3];
    };
    // One label object serves all rows, so each row also checks that the previous grade was
    // switched off. Grades 3 and -1 lie outside the indices 0 to 2 and leave every entry off.
    const Row rows[] = {{0, {true, false, false}}, {2, {false, false, true}}, {3, {false, false, false}},
                        {-1, {false, false, false}}, {1, {false, true, false}}};
    for (const Row& row : rows) {
        label.SetDifficulty(row.grade);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(label._labels[i]->activeSelf(), row.on[i]) << row.grade << " entry " << i;
    }
}

TEST_F(LevelViewsTest, TheCountdownBarFillsWithTheShareLeftAndHidesBeforeItsFirstFrame) {
    auto& o = engine::SceneObject::Create("Timer");
    auto& image = o.AddComponent<ui::Image>();
    auto& view = o.AddComponent<Brodix::LevelTimerView>();
    view._progressImage = engine::Ref<ui::Image>(&image);
    eng->Step();
    EXPECT_FALSE(o.activeSelf());
    struct Row {
        float progress;
        float fill;
    };
    // Progress is held within 0 to 1. NaN needs its own row because comparisons with it are false,
    // so a plain clamp would pass it on to the fill.
    const Row rows[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {1.7f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Row& row : rows) {
        view.OnUpdate(row.progress);
        EXPECT_FLOAT_EQ(image.fillAmount, row.fill) << row.progress;
    }
}

}  // namespace
