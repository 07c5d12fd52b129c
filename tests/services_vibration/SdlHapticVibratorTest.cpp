// The desktop vibrator without a rumble device (the test machines have none): it reports no
// vibrator, its calls do nothing, and the vibration facade reads "not available".
#include "platform/services/Vibration/SdlHapticVibrator.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(SdlHapticVibrator, WithoutARumbleDeviceThereIsNoVibratorAndCallsDoNothing) {
    engine::Log::SetEcho(false);
    services::SdlHapticVibrator vibrator;
    if (SDL_WasInit(SDL_INIT_HAPTIC) != 0 && SDL_NumHaptics() > 0) GTEST_SKIP() << "this machine has a haptic device";
    engine::LogCapture log;
    EXPECT_FALSE(vibrator.hasVibrator());
    EXPECT_FALSE(vibrator.hasAmplitudeControl());
    EXPECT_EQ(vibrator.deviceName(), "");
    vibrator.Vibrate(50);
    vibrator.VibrateOneShot(50, 255);
    vibrator.VibrateWaveform({0, 10, 10, 10}, {}, 0);
    vibrator.VibratePattern({0, 10}, -1);
    vibrator.Cancel();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "rumble")) << "nothing was played";
}

TEST(SdlHapticVibrator, SurvivesSdlShuttingDownUnderIt) {
    services::SdlHapticVibrator vibrator;
    EXPECT_NO_FATAL_FAILURE(vibrator.hasVibrator());
    SDL_Quit();
    // SDL closed whatever was open; the vibrator starts over instead of using a freed handle.
    EXPECT_NO_FATAL_FAILURE(vibrator.hasVibrator());
    vibrator.Vibrate(10);
}

}  // namespace
