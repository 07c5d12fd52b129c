#pragma once
// The start-up frame rate: the stored preference "defaultFPSSet" when present, else
// FrameRateSettings.defaultFPS, applied when FrameRateSettings.defaultFPSEnabled.
namespace KestruneTools {

class FrameRateSettings;

class FrameRate {
public:
    static constexpr int HighFPS = 60;
    static constexpr int LowFPS = 30;

    static FrameRateSettings& config();
    static void Init();
};

}  // namespace KestruneTools
