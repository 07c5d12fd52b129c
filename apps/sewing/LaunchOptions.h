#pragma once
// The executable's command line.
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
    bool autoplay = false;  // a scripted player plays the level (level 1 unless --level)
    bool help = false;

    // Fills `out`, or returns false with a message in `error`.
    static bool Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
    static const char* Usage();
};

const char* BuildModeName(BuildMode mode);

}  // namespace Sewing
