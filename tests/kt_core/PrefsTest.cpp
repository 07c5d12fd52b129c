// Encodings of values the preference store has no kind for, and the bound-key objects.
#include "CoreTestSupport.h"

#include "toolkit/core/Prefs/BoolInPrefs.h"
#include "toolkit/core/Build/BuildModeType.h"
#include "toolkit/core/Prefs/EnumInPrefs.h"
#include "toolkit/core/Prefs/FloatInPrefs.h"
#include "toolkit/core/Prefs/IntInPrefs.h"
#include "toolkit/core/Prefs/PrefsUtils.h"
#include "toolkit/core/Prefs/StringInPrefs.h"

#include <cmath>
#include <limits>

namespace coretest {
namespace {

using engine::PlayerPrefs;
using KestruneTools::BoolInPrefs;
using KestruneTools::PrefsError;
using KestruneTools::PrefsUtils;

// The cases write through one side, either PlayerPrefs directly or PrefsUtils and the bound-key
// objects, and read through the other. That fixes both the stored form and the decoded value. Keys
// such as "b", "d" and "mode" are overwritten within a case, so each check depends on the write
// just before it.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    TempContent content;
};

TEST_F(PrefsTest, BoolIsTrueOnlyForExactlyOne) {
    struct Case {
        std::int32_t stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {5, false}};
    // The default passed is true, so a false result can only come from decoding the stored number.
    // A stored 2 must give false, not "any non-zero is true".
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("b", c.stored);
        EXPECT_EQ(PrefsUtils::GetBool("b", true), c.expected) << c.stored;
        EXPECT_EQ(BoolInPrefs("b", true).value(), c.expected) << c.stored;
    }
    EXPECT_TRUE(PrefsUtils::GetBool("missing", true));
    EXPECT_FALSE(PrefsUtils::GetBool("missing", false));
    PrefsUtils::SetBool("b", true);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);

    BoolInPrefs vibro("VibroOn", true);
    EXPECT_TRUE(vibro);
    vibro.setValue(false);
    EXPECT_FALSE(vibro);
    EXPECT_TRUE(PlayerPrefs::HasKey("VibroOn"));
    // The default 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("VibroOn", 7), 0);
}

// A double is eight bytes, which makes 12 base64 characters with one "=". For 1.0 the bytes are
// six zeros, F0 and 3F: the zeros give eight "A"s and the last two bytes give "8D8=".
TEST_F(PrefsTest, DoubleIsBase64OfItsLittleEndianBytes) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1.0, "AAAAAAAA8D8="},
        {0.0, "AAAAAAAAAAA="},
        {-2.5, "AAAAAAAABMA="},
        {0.1, "mpmZmZmZuT8="},
    };
    for (const Case& c : cases) {
        PrefsUtils::SetDouble("d", c.value);
        EXPECT_EQ(PlayerPrefs::GetString("d"), c.text) << c.value;
        // 9.0 is none of the case values, so falling back to the default would fail here.
        EXPECT_EQ(PrefsUtils::GetDouble("d", 9.0), c.value) << c.text;
    }
    const double specials[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                               -0.0, std::numeric_limits<double>::infinity()};
    for (double v : specials) {
        PrefsUtils::SetDouble("d", v);
        EXPECT_EQ(PlayerPrefs::GetString("d").size(), 12u);
        const double back = PrefsUtils::GetDouble("d", 0);
        // The sign is compared separately because -0.0 == 0.0 holds, and the equality below would
        // miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(back, v);
    }
    EXPECT_EQ(PrefsUtils::GetDouble("absent", 4.5), 4.5);
}

TEST_F(PrefsTest, BrokenDoubleTextIsAnErrorToTheCaller) {
    // "AAAA" is valid base64 but holds only three bytes, fewer than the eight needed. The default
    // is not used for a key that exists but cannot be decoded.
    for (const char* text : {"not base64!", "AAAA", "", "AAAAAAAA8D"}) {
        PlayerPrefs::SetString("d", text);
        EXPECT_THROW(PrefsUtils::GetDouble("d", 0), PrefsError) << text;
    }
    // Longer texts use their first eight bytes.
    PlayerPrefs::SetString("d", "AAAAAAAA8D8AAA==");
    EXPECT_EQ(PrefsUtils::GetDouble("d", 0), 1.0);
}

TEST_F(PrefsTest, EnumIsStoredByName) {
    using KestruneTools::BuildModeType;
    KestruneTools::EnumInPrefs<BuildModeType> mode("mode", BuildModeType::Develop);
    EXPECT_EQ(mode.value(), BuildModeType::Develop);
    mode.setValue(BuildModeType::Release);
    EXPECT_EQ(PlayerPrefs::GetString("mode"), "Release");
    EXPECT_EQ(mode.value(), BuildModeType::Release);
    PrefsUtils::SetEnum("mode", BuildModeType::Test);
    EXPECT_EQ(static_cast<BuildModeType>(mode), BuildModeType::Test);

    // Neither a number nor a name in the wrong case is accepted, and the default Develop does not
    // hide the bad text.
    for (const char* text : {"2", "release", ""}) {
        PlayerPrefs::SetString("mode", text);
        EXPECT_THROW(mode.value(), PrefsError) << text;
    }
}

TEST_F(PrefsTest, BoundKeysReadTheStoreEveryTime) {
    KestruneTools::IntInPrefs count("level_count", 0);
    KestruneTools::FloatInPrefs speed("speed", 1.5f);
    KestruneTools::StringInPrefs name("name", "none");
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(speed.value(), 1.5f);
    EXPECT_EQ(name.value(), "none");
    // These writes bypass the bound objects, so a value cached by the reads above would show up as
    // stale.
    PlayerPrefs::SetInt("level_count", 4);
    PlayerPrefs::SetFloat("speed", 0.25f);
    name.setValue("Ann");
    EXPECT_EQ(count.value(), 4);
    EXPECT_EQ(speed.value(), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    PlayerPrefs::SetInt("level_count", -7);
    EXPECT_EQ(static_cast<std::int32_t>(count), -7);
}

}  // namespace
}  // namespace coretest
