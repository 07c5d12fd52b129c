// The choice of an effect's channel: a free channel first; with every channel busy, the oldest
// sound of the lowest priority makes way unless the new sound's priority is lower still.
#include "platform/services/Audio/EffectChannelPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using services::EffectChannelPool;

TEST(EffectChannelPoolTest, FreeChannelsFirstThenTheOldestOfTheLowestPriority) {
    struct Case {
        const char* name;
        std::vector<int> playing;  // priorities given to channels 0, 1, 2 in this order
        std::vector<bool> busy;    // which channels still play when the new sound comes
        int priority;              // of the new sound
        int channel;               // expected, -1 refused
    };
    const Case cases[] = {
        {"a free channel is taken first", {1, 1, 1}, {true, false, true}, 1, 1},
        {"all busy, equal priority: the oldest", {1, 1, 1}, {true, true, true}, 1, 0},
        {"all busy: the lowest priority goes", {2, 0, 2}, {true, true, true}, 1, 1},
        {"all busy, new sound lower than all: refused", {2, 2, 2}, {true, true, true}, 1, -1},
        {"a higher sound takes the oldest lowest", {1, 1, 3}, {true, true, true}, 5, 0},
    };
    for (const Case& c : cases) {
        // The playing sounds took channels 0, 1, 2 in turn (the earlier ones still busy).
        EffectChannelPool ordered(3);
        int i = 0;
        for (int p : c.playing) {
            const int ch = ordered.Take(p, [i](int k) { return k < i; });
            EXPECT_EQ(ch, i) << c.name;
            ++i;
        }
        const int got = ordered.Take(c.priority, [&c](int k) { return c.busy[static_cast<std::size_t>(k)]; });
        EXPECT_EQ(got, c.channel) << c.name;
    }
}

TEST(EffectChannelPoolTest, StreamsNameTheirChannelUntilALaterSoundTakesIt) {
    EffectChannelPool pool(2);
    auto busy = [](int) { return true; };
    auto freeFrom = [](int n) { return [n](int k) { return k < n; }; };
    ASSERT_EQ(pool.Take(1, freeFrom(0)), 0);
    ASSERT_EQ(pool.Take(1, freeFrom(1)), 1);
    const auto first = pool.streamOf(0);
    const auto second = pool.streamOf(1);
    EXPECT_LT(first, second);
    EXPECT_EQ(pool.Take(1, busy), 0);  // the third sound replaces the first
    EXPECT_EQ(pool.channelOf(first), -1);
    EXPECT_EQ(pool.channelOf(second), 1);
    EXPECT_EQ(pool.Take(1, busy), 1);  // then the second, now the oldest
}

TEST(EffectChannelPoolTest, AnEmptyPoolGivesNothing) {
    EffectChannelPool pool(-4);
    EXPECT_EQ(pool.size(), 0);
    EXPECT_EQ(pool.Take(1, [](int) { return false; }), -1);
    EXPECT_EQ(pool.streamOf(0), 0u);
    EXPECT_EQ(pool.channelOf(0), -1);
}

}  // namespace
