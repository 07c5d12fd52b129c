#pragma once
// The executable's command line.
#include "platform/services/SimulatedSdkSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sewing {

enum class BuildMode { Develop, Test, Release };

struct LaunchOptions {
    bool headless = false;
    int frames = 0;         // 0: run until quit
    float fixedDt = 0.0f;   // 0: real clock
    std::string dataDir;    // empty: the platform's data folder
    std::string screenshot; // empty: none
    std::optional<std::uint64_t> seed;
    std::optional<BuildMode> buildMode;  // none: the mode the build ships with
    int level = 0;          // 0: the menu scene; N: plays regular level N (from 1)
    bool autoplay = false;  // a scripted player plays the level (the current one unless --level)
    int levels = 0;         // without --level: levels to play in a row (0: one headless, endless in a window)
    int autoplayGame = 0;   // N: a scripted player plays N levels through the game's screens (0: off)
    bool uiDemo = false;    // the interface demo window instead of the demo toy
    bool verbose = false;   // every log line on the console too, not only the player's errors
    bool help = false;
    // Overrides of the simulated publisher SDK's settings asset (none: the asset's value).
    std::optional<std::string> sdkCohort;
    bool sdkPremium = false;
    std::optional<services::CompletionMode> sdkCompletion;
    std::optional<services::RewardedOutcome> sdkRewarded;
    bool sdkLog = false;  // print the SDK's call log when the run ends

    // The SDK settings with these overrides applied over `settings`.
    void ApplySdkOverrides(services::SimulatedSdkSettings& settings) const;

    // Fills `out`, or returns false with a message in `error`.
    static bool Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
    // One line of synopsis.
    static const char* Usage();
    // Every flag with its meaning (--help).
    static const char* Help();
};

const char* BuildModeName(BuildMode mode);

}  // namespace Sewing
