#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

TEST(Log, FormatsPlaceholdersAndKeepsPlainBraces) {
    Log::SetEcho(false);
    LogCapture cap;
    Log::Error("saved data (v{0}) is newer than current game version (v{1})", 14, 13);
    Log::Info("{plain}");
    Log::Info("bad {5}", 1);
    ASSERT_EQ(cap.Entries().size(), 3u);
    EXPECT_EQ(cap.Entries()[0].message, "saved data (v14) is newer than current game version (v13)");
    EXPECT_EQ(cap.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(cap.Entries()[1].message, "{plain}");
    EXPECT_NE(cap.Entries()[2].message.find("bad {5}"), std::string::npos);
}

TEST(Log, ThrowingListenerDoesNotStopOthers) {
    Log::SetEcho(false);
    int h = Log::AddListener([](LogLevel, const std::string&) { throw std::runtime_error("boom"); });
    LogCapture cap;
    Log::Info("hello");
    Log::RemoveListener(h);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "hello"));
}

TEST(Random, SeededIsRepeatableAndInRange) {
    Random::Seed(42);
    int a = Random::Range(0, 10);
    float f = Random::Value();
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 10), a);
    EXPECT_EQ(Random::Value(), f);
    for (int i = 0; i < 1000; ++i) {
        int r = Random::Range(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
        float v = Random::Range(2.0f, 5.0f);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647) <= 2147483647, true);
}
