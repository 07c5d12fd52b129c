// Nickname settings: the built-in list and its shape, the shipped asset, a list replaced by an
// asset, and the id and random lookups over whatever list the settings hold.
#include "toolkit/core/NicknameGenerator.h"

#include "CoreTestSupport.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <stdexcept>

using KestruneTools::NicknameGenerator;

namespace {

// The tests change the loaded record's list; each one starts from and restores the built-in list.
class NicknameGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        NicknameGenerator::instance().options = NicknameGenerator().options;
    }
    void TearDown() override { NicknameGenerator::instance().options = NicknameGenerator().options; }
};

}  // namespace

TEST_F(NicknameGeneratorTest, DefaultListHasItsShape) {
    const auto& options = NicknameGenerator().options;
    ASSERT_EQ(options.size(), 473u);
    const std::set<std::string> distinct(options.begin(), options.end());
    EXPECT_EQ(distinct.size(), 426u);
    for (const auto& name : options) {
        SCOPED_TRACE(name);
        EXPECT_GE(name.size(), 1u);
        EXPECT_LE(name.size(), 20u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        for (char c : name) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80);
    }
}

// The asset is found by the class's simple name and its list replaces the built-in one whole.
TEST_F(NicknameGeneratorTest, AssetListReplacesTheBuiltInList) {
    coretest::TempContent content;
    content.WriteSettings("NicknameGenerator", R"({"options": ["Ann", "Bob", "Cid"]})");
    const auto loaded = NicknameGenerator::LoadFromResources();
    EXPECT_EQ(loaded->options, (std::vector<std::string>{"Ann", "Bob", "Cid"}));

    content.WriteSettings("NicknameGenerator", R"({"options": []})");
    EXPECT_TRUE(NicknameGenerator::LoadFromResources()->options.empty());

    // A broken asset is logged and the built-in list stands in.
    engine::LogCapture log;
    content.WriteSettings("NicknameGenerator", R"({"options": ["Ann", 7]})");
    EXPECT_EQ(NicknameGenerator::LoadFromResources()->options, NicknameGenerator().options);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NicknameGenerator"));
}

TEST_F(NicknameGeneratorTest, ShippedAssetHoldsTheBuiltInList) {
    coretest::TempContent scratch;  // restores the content root afterwards
    KestruneTools::SettingsScriptableUtils::SetContentRoot(std::filesystem::path(KT_SOURCE_DIR) / "content");
    ASSERT_TRUE(KestruneTools::SettingsScriptableUtils::LoadSettingsJson("NicknameGenerator").has_value());
    EXPECT_EQ(NicknameGenerator::LoadFromResources()->options, NicknameGenerator().options);
}

TEST_F(NicknameGeneratorTest, IdsMapStablyByLow32BitMagnitude) {
    const auto& options = NicknameGenerator::instance().options;
    struct Case {
        std::int64_t a, b;
    };
    const Case same[] = {{5, -5}, {5, 5 + (std::int64_t{1} << 32)}, {0, 473}, {1, 474}, {-7, 7 - (std::int64_t{3} << 32)}};
    for (const auto& c : same) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(NicknameGenerator::GetNickname(c.a), NicknameGenerator::GetNickname(c.b));
    }
    EXPECT_EQ(NicknameGenerator::GetNickname(473), options.front());
    // -2^31 has no 32-bit magnitude: taken in 64 bits, 2^31 mod 473.
    EXPECT_EQ(NicknameGenerator::GetNickname(std::numeric_limits<std::int32_t>::min()), options[(std::int64_t{1} << 31) % 473]);
    EXPECT_EQ(NicknameGenerator::GetNickname(std::numeric_limits<std::int64_t>::min()), options[0]);
}

TEST_F(NicknameGeneratorTest, RandomNicknameIsAnEntryAndSeedable) {
    engine::Random::Seed(3);
    const auto first = NicknameGenerator::GetRandomNickname();
    ASSERT_TRUE(first.has_value());
    const auto& options = NicknameGenerator::instance().options;
    EXPECT_NE(std::find(options.begin(), options.end(), *first), options.end());
    engine::Random::Seed(3);
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), first);
}

TEST_F(NicknameGeneratorTest, EmptyOrReplacedList) {
    NicknameGenerator::instance().options = {"Ann", "Bob"};
    EXPECT_EQ(NicknameGenerator::GetNickname(3), "Bob");

    NicknameGenerator::instance().options.clear();
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), std::nullopt);
    EXPECT_THROW(NicknameGenerator::GetNickname(1), std::out_of_range);
}
