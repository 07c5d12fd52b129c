// The vibration facade: every request is counted, the handler hears only those made while
// vibration is on, and the switch reads on only where the device can vibrate.
#include "toolkit/Services/Vibration.h"

#include "tests/kt_core/CoreTestSupport.h"
#include "toolkit/core/PrefsKeys.h"
#include "toolkit/core/PrefsUtils.h"

#include <stdexcept>

namespace {

using KestruneTools::Vibration;

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Vibration::ResetRequestCount();
    }
    void TearDown() override {
        Vibration::SetHandler({});
        Vibration::SetAvailableProvider({});
    }
    coretest::TempContent content;  // fresh stored preferences
};

TEST_F(VibrationTest, HandlerHearsOnlyRequestsMadeWhileOn) {
    struct Case {
        const char* name;
        bool available;
        bool stored;  // "VibroOn"; unset when false and never written
        bool write;
        bool on;
    };
    const Case cases[] = {
        {"never switched on", true, false, false, false},
        {"switched on", true, true, true, true},
        {"switched off", true, false, true, false},
        {"on but no vibrator", false, true, true, false},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        Vibration::SetAvailableProvider([&c] { return c.available; });
        if (c.write) Vibration::SetOn(c.stored);
        EXPECT_EQ(Vibration::on(), c.on) << c.name;
        int heard = 0;
        Vibration::SetHandler([&heard] { ++heard; });
        Vibration::ResetRequestCount();
        Vibration::Vibrate();
        Vibration::Vibrate();
        EXPECT_EQ(Vibration::requestCount(), 2) << c.name;
        EXPECT_EQ(heard, c.on ? 2 : 0) << c.name;
    }
    // Writing stores even where nothing can vibrate.
    EXPECT_TRUE(KestruneTools::PrefsUtils::GetBool(KestruneTools::PrefsKeys::VibroOn, false));
}

TEST_F(VibrationTest, AFailingHandlerIsLogged) {
    Vibration::SetAvailableProvider([] { return true; });
    Vibration::SetOn(true);
    Vibration::SetHandler([] { throw std::runtime_error("bridge down"); });
    engine::LogCapture log;
    Vibration::Vibrate();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bridge down"));
    EXPECT_EQ(Vibration::requestCount(), 1);
}

}  // namespace
