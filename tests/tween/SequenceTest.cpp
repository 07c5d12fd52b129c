/*
 * Plays sequences, timelines built from tweens, callbacks and gaps, by stepping a TweenManager by
 * hand. The parts write the fixture's scale and alpha, and callbacks log their name with the
 * test's own clock, so one list shows both order and time. The tests cover placement of parts,
 * restart and yoyo loops, killing from several sides, parts that are refused and parts whose link
 * dies. Parts have to be added before the sequence first updates.
 */
#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tween;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // 1/32 has an exact float form, so the sums carry no rounding error and a part's end falls
    // exactly on a step: 0.25 s is 8 steps.
    void Run(float seconds, float dt = 1.0f / 32.0f) {  // exact binary steps
        int steps = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < steps; ++i) {
            // The clock moves before the update, so a callback is stamped with the end of the step
            // it fires in. One at time 0 fires in the first step, at 31.25 ms, and reads "@31".
            now += dt;
            tweens.Update(dt, dt);
        }
    }
    // The start is not given here: the tween reads scale through the getter when it starts, so
    // chained parts go on from where the one before left it.
    std::shared_ptr<Tweener<float>> ScaleTo(float end, float duration) {
        auto t = tweens.To<float>([this] { return scale; }, [this](const float& v) { scale = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    Tween::Callback Mark(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(static_cast<int>(now * 1000 + 0.5f))); };
    }

    TweenManager tweens;
    float scale = 1.0f;
    float alpha = 0.0f;
    float now = 0.0f;
    std::vector<std::string> events;
};

}  // namespace

// The timeline: scale and fade share 0 to 0.5, the gap runs to 0.75 and the second scale to 1.25.
// Insert and InsertCallback use times from the start of the sequence and do not lengthen it here.
TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    auto seq = tweens.NewSequence();
    auto fade = tweens.Value(0.0f, 1.0f, 0.5f, [this](float v) { alpha = v; });
    fade->SetEase(Ease::Linear);
    seq->AppendCallback(Mark("begin"))
        .Append(ScaleTo(2.0f, 0.5f))
        .Join(fade)
        .AppendInterval(0.25f)
        .AppendCallback(Mark("waited"))
        .Append(ScaleTo(1.0f, 0.5f))
        .InsertCallback(0.125f, Mark("inserted"))
        .Insert(0.0f, tweens.DelayedCall(0.375f, Mark("early")));
    seq->OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
    Run(0.25f);
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    Run(0.5f);  // 0.75: in the interval
    EXPECT_EQ(scale, 2.0f);
    EXPECT_EQ(alpha, 1.0f);
    Run(0.25f);  // 1.0: the second scale started from 2, where the first one left it
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin@31", "inserted@125", "early@375", "waited@750", "done@1250"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValuesAndRepeatCallbacks) {
    auto seq = tweens.NewSequence();
    seq->Append(ScaleTo(2.0f, 0.5f)).Append(ScaleTo(3.0f, 0.5f)).AppendCallback(Mark("end"));
    seq->SetLoops(3);
    // 0.25 s into the second pass, halfway from 1 to 2. Had the first part read its start again,
    // it would go from 3 to 2 and stand at 2.5.
    Run(1.25f);
    EXPECT_NEAR(scale, 1.5f, 1e-4f);  // second pass: back to the start the first part captured
    Run(2.0f);
    EXPECT_EQ(scale, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"end@1000", "end@2000", "end@3000"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, YoyoPlaysBackSilently) {
    auto seq = tweens.NewSequence();
    seq->Append(ScaleTo(2.0f, 0.5f)).AppendCallback(Mark("top")).Append(ScaleTo(4.0f, 0.5f));
    // A full cycle is 2 s, forwards for 1 and back for 1. "top" is passed at 0.5, 1.5 and 2.5, but
    // the backward pass at 1.5 must not call it.
    seq->SetLoops(-1, LoopType::Yoyo);
    Run(0.75f);
    EXPECT_NEAR(scale, 3.0f, 1e-4f);
    Run(0.5f);  // 1.25: back through the second part
    EXPECT_NEAR(scale, 3.0f, 1e-4f);
    Run(0.5f);  // 1.75: back through the first part
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    Run(0.5f);  // 2.25: forwards again
    EXPECT_NEAR(scale, 1.5f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(scale, 3.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"top@500", "top@2500"}));
}

TEST_F(SequenceTest, KillFromInsideItsOwnCallbackAndByAPartsTarget) {
    auto seq = tweens.NewSequence();
    // The kill comes while the sequence is being updated; the part after it must not start, so
    // scale stays at 2 and never heads for 5.
    seq->Append(ScaleTo(2.0f, 0.5f)).AppendCallback([&] { seq->Kill(); }).Append(ScaleTo(5.0f, 0.5f));
    seq->OnComplete(Mark("done"));
    Run(2.0f);
    EXPECT_EQ(scale, 2.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(seq->IsKilled());
    seq.reset();

    int button = 0;
    auto pulse = tweens.NewSequence();
    auto part = ScaleTo(3.0f, 1.0f);
    // The target is set on the part alone, yet killing by it must end the whole sequence, and
    // counts as one.
    part->SetTarget(&button);
    pulse->Append(part).SetLoops(-1, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_TRUE(tweens.IsTweening(&button));
    EXPECT_EQ(tweens.Kill(&button), 1);
    EXPECT_TRUE(pulse->IsKilled());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAndEnds) {
    auto seq = tweens.NewSequence();
    seq->Append(ScaleTo(2.0f, 0.5f)).AppendCallback(Mark("mid")).Append(ScaleTo(3.0f, 0.5f));
    seq->OnComplete(Mark("done"));
    // Six steps, 187.5 ms, stamped as 188. The kill then runs everything left without moving the
    // clock, so "mid" and "done" carry the same stamp, in timeline order.
    Run(0.1875f);
    seq->Kill(true);
    EXPECT_EQ(scale, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid@188", "done@188"}));
}

TEST_F(SequenceTest, RefusedPartsAreLoggedAndLeftOut) {
    engine::LogCapture cap;
    auto endless = ScaleTo(2.0f, 1.0f);
    endless->SetLoops(-1);
    auto started = ScaleTo(2.0f, 1.0f);
    // This update starts the loose tweens, which is what makes `started` too late to be added.
    tweens.Update(0.1f, 0.1f);
    auto seq = tweens.NewSequence();
    auto other = tweens.NewSequence();
    auto shared = ScaleTo(2.0f, 1.0f);
    // Four refusals here: an endless part, a started one, null and the sequence itself. The fifth
    // is `shared` going to a second owner. Only `shared` in seq counts, hence the durations 1 and
    // 0.
    seq->Append(endless).Append(started).Append(nullptr).Append(seq).Append(shared);
    other->Append(shared);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 5);
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(other->Duration(), 0.0f);
    tweens.Update(0.1f, 0.1f);
    seq->AppendInterval(1.0f);  // too late: the sequence has started
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 6);
}

TEST_F(SequenceTest, DeadPartEndsQuietlyWhileTheRestPlaysOn) {
    bool alive = true;
    int calls = 0;
    auto dying = tweens.Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    dying->SetLink([&] { return alive; });
    auto seq = tweens.NewSequence();
    // Both parts cover the same second, so the sequence still has live work after `dying` loses
    // its link at 0.5.
    seq->Append(dying).Join(ScaleTo(3.0f, 1.0f));
    Run(0.5f);
    alive = false;
    int before = calls;
    Run(1.0f);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(scale, 3.0f);
    EXPECT_TRUE(seq->IsComplete());
}
