// Vibration: the facade's switch and strengths, and the bridge's choice of call for each
// device (API level, amplitude control, amplitude), checked against a recording vibrator.
#include "toolkit/Services/AndroidVibration.h"
#include "toolkit/Services/Haptic.h"
#include "toolkit/Services/HapticTypeUtils.h"

#include "platform/services/Vibration/RecordingVibrator.h"
#include "tests/kt_core/CoreTestSupport.h"
#include "toolkit/core/Prefs/PrefsKeys.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <stdexcept>

namespace {

using KestruneTools::AndroidVibration;
using KestruneTools::Haptic;
using KestruneTools::HapticType;
using Call = services::RecordingVibrator::Call;
using Kind = Call::Kind;

// Builds the expected record of a plain vibration. The fields after the kind are milliseconds,
// amplitude, effect id, repeat index, pattern and amplitudes; unused ones are 0, -1 for repeat, or
// empty. Whole records are compared, so a stray value in an unused field fails the test too.
Call Legacy(std::int64_t ms) { return {Kind::Legacy, ms, 0, 0, -1, {}, {}}; }
Call OneShot(std::int64_t ms, int amplitude) { return {Kind::OneShot, ms, amplitude, 0, -1, {}, {}}; }

// Drives the static Haptic facade and AndroidVibration bridge against a recording fake. Both keep
// state between tests, so the fixture installs the fake before each test and resets the bridge and
// both log switches after it.
class HapticTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Use();
    }
    void TearDown() override {
        // The bridge holds a plain pointer to the fixture's fake, so it has to let go before the
        // fake is destroyed.
        AndroidVibration::SetVibratorService(nullptr);
        AndroidVibration::logLevel = AndroidVibration::LogLevel::Disabled;
        Haptic::settings().log = false;
    }
    // Installs the fake with these capabilities (the bridge reads them again).
    void Use(int apiLevel = 26, bool amplitudeControl = true, bool hasVibrator = true, int defaultAmplitude = -1) {
        // The capabilities must be set before the fake is installed: the bridge takes them in at
        // installation, and a later change would go unnoticed until the next one.
        fake.SetApiLevel(apiLevel);
        fake.SetHasAmplitudeControl(amplitudeControl);
        fake.SetHasVibrator(hasVibrator);
        fake.SetDefaultAmplitude(defaultAmplitude);
        AndroidVibration::SetVibratorService(&fake);
        // Clearing last leaves the test with just the calls it causes itself.
        fake.Clear();
    }
    coretest::TempContent content;  // fresh stored preferences and settings
    services::RecordingVibrator fake;
};

TEST_F(HapticTest, SwitchReadsOnOnlyWhereTheDeviceVibratesAndNothingIsCalledWhileOff) {
    struct Case {
        const char* name;
        bool hasVibrator;
        bool write;
        bool stored;  // "VibroOn" when written
        bool on;
    };
    const Case cases[] = {
        {"never switched on", true, false, false, false},
        {"switched on", true, true, true, true},
        {"switched off", true, true, false, false},
        {"on but no vibrator", false, true, true, false},
    };
    for (const Case& c : cases) {
        // Without this, "VibroOn" stored by one case would carry over, and the cases that write
        // nothing would not see an absent key.
        engine::PlayerPrefs::DeleteAll();
        Use(26, true, c.hasVibrator);
        if (c.write) Haptic::SetOn(c.stored);
        EXPECT_EQ(Haptic::available(), c.hasVibrator) << c.name;
        EXPECT_EQ(Haptic::on(), c.on) << c.name;
        Haptic::Vibrate();
        Haptic::Vibrate(HapticType::Heavy);
        // Two presses, one with the default strength and one with Heavy, give two calls when on
        // and none when off.
        EXPECT_EQ(fake.calls().size(), c.on ? 2u : 0u) << c.name;
    }
    // Writing stores even where nothing can vibrate.
    EXPECT_TRUE(KestruneTools::PrefsUtils::GetBool(KestruneTools::PrefsKeys::VibroOn, false));
}

TEST_F(HapticTest, EachStrengthOnEachDeviceMakesTheCallThatDeviceHas) {
    // API level x amplitude control x type: below 26 a plain vibration, from 26 a one-shot at
    // 255 (also without amplitude control); 40/50/60 ms, and 60 for a value outside the enum.
    struct Case {
        int apiLevel;
        bool control;
        HapticType type;
        Call expected;
    };
    // A value beyond Light, Medium and Heavy, to reach the fallback that treats it like Heavy with
    // 60 ms.
    const auto outside = static_cast<HapticType>(7);
    // The facade passes -1 as amplitude, which the bridge turns into 255 from level 26 on. So
    // Light on level 26 becomes a one-shot of 40 ms at 255, while on level 25 it is a plain 40 ms
    // call with no amplitude.
    const Case cases[] = {
        {25, false, HapticType::Light, Legacy(40)},     {25, false, HapticType::Medium, Legacy(50)},
        {25, false, HapticType::Heavy, Legacy(60)},     {25, true, outside, Legacy(60)},
        {26, false, HapticType::Light, OneShot(40, 255)}, {26, true, HapticType::Medium, OneShot(50, 255)},
        {26, true, HapticType::Heavy, OneShot(60, 255)}, {26, false, outside, OneShot(60, 255)},
        {29, true, HapticType::Light, OneShot(40, 255)}, {33, false, HapticType::Medium, OneShot(50, 255)},
    };
    for (const Case& c : cases) {
        Use(c.apiLevel, c.control);
        // A fresh store reads as off, and then no call would be made at all.
        Haptic::SetOn(true);
        Haptic::Vibrate(c.type);
        // Stops the test before calls()[0] is read from an empty list.
        ASSERT_EQ(fake.calls().size(), 1u) << c.apiLevel << " " << static_cast<int>(c.type);
        EXPECT_EQ(fake.calls()[0], c.expected) << c.apiLevel << " control " << c.control;
    }
    Use();
    Haptic::SetOn(true);
    Haptic::Vibrate();  // the settings' default strength, Medium
    EXPECT_EQ(fake.calls(), std::vector<Call>{OneShot(50, 255)});
}

TEST_F(HapticTest, BridgeAmplitudeTable) {
    // The platform's default amplitude is clamped to 1..255 when the bridge starts; amplitude 0
    // takes it, outside 0..255 gives 255, and without amplitude control everything is 255.
    struct Case {
        int apiLevel;
        bool control;
        int platformDefault;
        int amplitude;
        Call expected;
    };
    // With a platform default of -1 the clamp gives 1, so amplitude 0 plays at 1; a default of 180
    // plays at 180 and one of 900 at 255. An amplitude of 300 or -5 is not clamped to the nearer
    // end: both give 255. Below level 26 the amplitude is dropped altogether.
    const Case cases[] = {
        {26, true, -1, -1, OneShot(50, 255)},  {26, true, -1, 0, OneShot(50, 1)},
        {26, true, 180, 0, OneShot(50, 180)},  {26, true, 900, 0, OneShot(50, 255)},
        {26, true, -1, 1, OneShot(50, 1)},     {26, true, -1, 128, OneShot(50, 128)},
        {26, true, -1, 254, OneShot(50, 254)}, {26, true, -1, 255, OneShot(50, 255)},
        {26, true, -1, 300, OneShot(50, 255)}, {26, true, -1, -5, OneShot(50, 255)},
        {26, false, 180, 0, OneShot(50, 255)}, {26, false, -1, 128, OneShot(50, 255)},
        {26, false, -1, 300, OneShot(50, 255)}, {25, true, 180, 128, Legacy(50)},
        {1, true, 180, 0, Legacy(50)},
    };
    for (const Case& c : cases) {
        // The platform default goes in through Use because the bridge reads it when the vibrator
        // is installed, not at each vibration.
        Use(c.apiLevel, c.control, true, c.platformDefault);
        AndroidVibration::Vibrate(50, c.amplitude);
        EXPECT_EQ(fake.calls(), std::vector<Call>{c.expected})
            << "api " << c.apiLevel << " control " << c.control << " default " << c.platformDefault << " amplitude "
            << c.amplitude;
    }
}

TEST_F(HapticTest, BridgeAsksNothingOfADeviceWithoutVibratorAndCancelsFirstWhenAsked) {
    Use(26, true, false);
    // The third argument asks for a cancel first. With no vibrator even that cancel is left out,
    // like the pattern and the predefined effect below.
    AndroidVibration::Vibrate(50, -1, true);
    AndroidVibration::Cancel();
    AndroidVibration::Vibrate({0, 10, 20, 30});
    AndroidVibration::VibratePredefined(1);
    EXPECT_TRUE(fake.calls().empty());

    Use(26, true, true);
    AndroidVibration::Vibrate(50, -1, true);
    // The comparison includes the order: the cancel must come before the new one-shot, or it would
    // stop the vibration just begun.
    EXPECT_EQ(fake.calls(), (std::vector<Call>{{Kind::Cancel, 0, 0, 0, -1, {}, {}}, OneShot(50, 255)}));
}

TEST_F(HapticTest, WaveformsAndPredefinedEffects) {
    // Times alternate between waiting and vibrating, starting with a wait: 0 off, 100 on, 50 off,
    // 200 on. Amplitudes are used only if there are as many of them as times, here four.
    const std::vector<std::int64_t> pattern{0, 100, 50, 200};
    struct Case {
        const char* name;
        int apiLevel;
        bool control;
        std::vector<int> amplitudes;
        Call expected;
    };
    // Here amplitudes are clamped to 1..255, so 0 becomes 1 and -4 becomes 1, unlike in a
    // one-shot, where 0 takes the default and a negative gives 255. When the lengths differ or
    // control is missing, the amplitudes are dropped and the pattern still plays. Level 25 has
    // just the plain pattern call.
    const Case cases[] = {
        {"legacy pattern", 25, true, {10, 20, 30, 40}, {Kind::Pattern, 0, 0, 0, 2, pattern, {}}},
        {"amplitudes clamped", 26, true, {0, 300, -4, 128}, {Kind::Waveform, 0, 0, 0, 2, pattern, {1, 255, 1, 128}}},
        {"lengths differ", 26, true, {10, 20}, {Kind::Waveform, 0, 0, 0, 2, pattern, {}}},
        {"no amplitude control", 26, false, {10, 20, 30, 40}, {Kind::Waveform, 0, 0, 0, 2, pattern, {}}},
        {"no amplitudes", 26, true, {}, {Kind::Waveform, 0, 0, 0, 2, pattern, {}}},
    };
    for (const Case& c : cases) {
        Use(c.apiLevel, c.control);
        // The 2 is the index in the pattern to repeat from, and it must reach the device
        // unchanged.
        AndroidVibration::Vibrate(pattern, c.amplitudes, 2);
        EXPECT_EQ(fake.calls(), std::vector<Call>{c.expected}) << c.name;
    }

    // Predefined effects need level 29; their ids are read from the platform only there.
    fake.SetPredefinedEffects({5, 6, 7, 8});
    Use(28);
    // At level 28 the id stays 0 although the fake offers 5, and asking for effect 5 directly
    // makes no call either.
    EXPECT_EQ(AndroidVibration::PredefinedEffect::EFFECT_CLICK, 0);
    AndroidVibration::VibratePredefined(5);
    EXPECT_TRUE(fake.calls().empty());
    // Installing again at level 29 reads the ids. Of 5, 6, 7, 8 the first is the click, the third
    // the heavy click and the last the tick.
    Use(29);
    EXPECT_EQ(AndroidVibration::PredefinedEffect::EFFECT_CLICK, 5);
    EXPECT_EQ(AndroidVibration::PredefinedEffect::EFFECT_TICK, 8);
    AndroidVibration::VibratePredefined(AndroidVibration::PredefinedEffect::EFFECT_HEAVY_CLICK);
    EXPECT_EQ(fake.calls(), (std::vector<Call>{{Kind::Predefined, 0, 0, 7, -1, {}, {}}}));
    EXPECT_EQ(AndroidVibration::GetApiLevel(), 29);
}

TEST_F(HapticTest, ParsePattern) {
    struct Case {
        const char* text;
        std::vector<std::int64_t> expected;
    };
    // The text is split at commas and spaces around a number are ignored. A negative, unreadable,
    // empty or too large entry becomes 0 instead of vanishing, so later times keep their place:
    // "-5,abc,,7" gives 0, 0, 0, 7. The 20-digit number does not fit into 64 bits. Blank text
    // gives no entries at all.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"0, 100,50 ,200", {0, 100, 50, 200}},
        {" 10 ", {10}},
        {"-5,abc,,7", {0, 0, 0, 7}},
        {"1,99999999999999999999", {1, 0}},
        {"+3", {3}},
    };
    for (const Case& c : cases) EXPECT_EQ(AndroidVibration::ParsePattern(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(HapticTest, LoggingFollowsTheSettingsAndTheBridgeLevel) {
    Haptic::SetOn(true);
    {
        engine::LogCapture log;
        Haptic::Vibrate(HapticType::Light);
        EXPECT_TRUE(log.Entries().empty()) << "both logs are off by default";
    }
    // The facade and the bridge log separately, so both switches are set to see both lines from a
    // single press.
    Haptic::settings().log = true;
    AndroidVibration::logLevel = AndroidVibration::LogLevel::Info;
    Use(26, false);
    Haptic::SetOn(true);
    {
        engine::LogCapture log;
        Haptic::Vibrate(HapticType::Light);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Haptic.Vibrate(Light) called (enabled=True). Is haptic enabled: True"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Vibrate (40, -1, False): Effect called"));
        // An amplitude on a device without amplitude control is worth a warning, but the bridge's
        // Info level leaves it out.
        AndroidVibration::Vibrate(40, 100);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Amplitude Control")) << "warnings only at Warning";
    }
    AndroidVibration::logLevel = AndroidVibration::LogLevel::Warning;
    {
        engine::LogCapture log;
        AndroidVibration::Vibrate(40, 100);
        // The bridge's warning is written at the engine's Info level with "warning:" in the text,
        // so a search at the engine's warning level would miss it.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                 "warning: Vibrate (40, 100, False): Device doesn't have Amplitude Control, but Amplitude was set"));
    }
}

// A device whose vibrator service fails.
class FailingVibrator : public services::RecordingVibrator {
public:
    // Only the one-shot fails, so the test depends on the bridge choosing that call with the
    // vibrator's default capabilities.
    void VibrateOneShot(std::int64_t, int) override { throw std::runtime_error("bridge down"); }
};

TEST_F(HapticTest, AFailingVibratorIsLoggedNotPassedToThePress) {
    FailingVibrator failing;
    AndroidVibration::SetVibratorService(&failing);
    Haptic::SetOn(true);
    engine::LogCapture log;
    // The exception has to end inside Vibrate: it is turned into an error entry, so a failed
    // vibration cannot break the action that asked for it.
    EXPECT_NO_THROW(Haptic::Vibrate());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bridge down"));
}

TEST_F(HapticTest, IOSTypes) {
    using KestruneTools::HapticTypeUtils;
    using KestruneTools::ImpactFeedbackStyle;
    EXPECT_EQ(HapticTypeUtils::ToIOSType(HapticType::Light), ImpactFeedbackStyle::Light);
    EXPECT_EQ(HapticTypeUtils::ToIOSType(HapticType::Medium), ImpactFeedbackStyle::Medium);
    EXPECT_EQ(HapticTypeUtils::ToIOSType(HapticType::Heavy), ImpactFeedbackStyle::Heavy);
    // The number is checked as well as the name, since it must equal UIKit's value for the medium
    // style, which is 1.
    EXPECT_EQ(static_cast<int>(HapticTypeUtils::ToIOSType(HapticType::Medium)), 1);
    EXPECT_FALSE(Haptic::SpecialCaseForOldIPhone(HapticType::Heavy));
}

}  // namespace
