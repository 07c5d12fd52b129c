/*
 * Checks how ids and random draws turn into nicknames from a configurable list. The settings are
 * static and shared by all callers, so the fixture restores the defaults after each test. An id is
 * reduced to the magnitude of its low 32 bits and then taken modulo the list size.
 */
#include "toolkit/core/Utils/NicknameGenerator.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <stdexcept>

using KestruneTools::NicknameGenerator;

namespace {

class NicknameGeneratorTest : public testing::Test {
protected:
    // Runs even after a failed assertion, so a replaced list cannot leak into later tests.
    void TearDown() override { NicknameGenerator::SetSettings(NicknameGenerator()); }
};

}  // namespace

TEST_F(NicknameGeneratorTest, DefaultListHasItsShape) {
    // Binding a reference to a member of the temporary keeps the whole generator alive until the
    // end of the test.
    const auto& options = NicknameGenerator().options;
    ASSERT_EQ(options.size(), 473u);
    const std::set<std::string> distinct(options.begin(), options.end());
    // The list holds 47 repeats. Dropping them would change the modulus, and with it the names
    // that ids map to.
    EXPECT_EQ(distinct.size(), 426u);
    for (const auto& name : options) {
        SCOPED_TRACE(name);
        EXPECT_GE(name.size(), 1u);
        EXPECT_LE(name.size(), 20u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        for (char c : name) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80);
    }
}

TEST_F(NicknameGeneratorTest, IdsMapStablyByLow32BitMagnitude) {
    const auto& options = NicknameGenerator::Settings().options;
    struct Case {
        std::int64_t a, b;
    };
    // 5 + 2^32 has the same low half as 5, 473 wraps to index 0, and 7 - 3 * 2^32 has low bits of
    // 7, the magnitude of -7.
    const Case same[] = {{5, -5}, {5, 5 + (std::int64_t{1} << 32)}, {0, 473}, {1, 474}, {-7, 7 - (std::int64_t{3} << 32)}};
    for (const auto& c : same) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(NicknameGenerator::GetNickname(c.a), NicknameGenerator::GetNickname(c.b));
    }
    EXPECT_EQ(NicknameGenerator::GetNickname(473), options.front());
    // -2^31 has no 32-bit magnitude: taken in 64 bits, 2^31 mod 473.
    EXPECT_EQ(NicknameGenerator::GetNickname(std::numeric_limits<std::int32_t>::min()), options[(std::int64_t{1} << 31) % 473]);
    // The low 32 bits of the smallest 64-bit value are all zero, hence index 0.
    EXPECT_EQ(NicknameGenerator::GetNickname(std::numeric_limits<std::int64_t>::min()), options[0]);
}

TEST_F(NicknameGeneratorTest, RandomNicknameIsAnEntryAndSeedable) {
    engine::Random::Seed(3);
    const auto first = NicknameGenerator::GetRandomNickname();
    ASSERT_TRUE(first.has_value());
    const auto& options = NicknameGenerator::Settings().options;
    EXPECT_NE(std::find(options.begin(), options.end(), *first), options.end());
    engine::Random::Seed(3);
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), first);
}

TEST_F(NicknameGeneratorTest, EmptyOrReplacedList) {
    NicknameGenerator custom;
    custom.options = {"Ann", "Bob"};
    NicknameGenerator::SetSettings(custom);
    // 3 mod 2 is 1, the second entry.
    EXPECT_EQ(NicknameGenerator::GetNickname(3), "Bob");

    custom.options.clear();
    NicknameGenerator::SetSettings(custom);
    // An empty list gives the random pick a quiet nullopt, but looking up an id throws.
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), std::nullopt);
    EXPECT_THROW(NicknameGenerator::GetNickname(1), std::out_of_range);
}
