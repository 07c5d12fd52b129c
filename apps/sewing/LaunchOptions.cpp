#include "LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Sewing {

namespace {
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ParseU64(const std::string& s, std::uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

const char* BuildModeName(BuildMode mode) {
    switch (mode) {
        case BuildMode::Develop: return "Develop";
        case BuildMode::Test: return "Test";
        case BuildMode::Release: return "Release";
    }
    return "Release";
}

const char* LaunchOptions::Usage() {
    return "usage: sewing [--headless] [--frames N] [--fixed-dt S] [--data-dir DIR]\n"
           "              [--screenshot FILE] [--seed N] [--build-mode Develop|Test|Release]\n"
           "              [--level N] [--autoplay]\n";
}

bool LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ParseInt(v, out.frames) || out.frames <= 0) {
                error = "--frames needs a whole number above 0, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--fixed-dt") {
            if (!value(v)) return false;
            if (!ParseFloat(v, out.fixedDt) || !(out.fixedDt > 0.0f) || out.fixedDt > 1.0f) {
                error = "--fixed-dt needs seconds above 0 and at most 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            out.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshot = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::uint64_t s = 0;
            if (!ParseU64(v, s)) {
                error = "--seed needs a whole number of 0 or more, not \"" + v + "\"";
                return false;
            }
            out.seed = s;
        } else if (a == "--build-mode") {
            if (!value(v)) return false;
            if (v == "Develop") out.buildMode = BuildMode::Develop;
            else if (v == "Test") out.buildMode = BuildMode::Test;
            else if (v == "Release") out.buildMode = BuildMode::Release;
            else {
                error = "--build-mode is Develop, Test or Release, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--level") {
            if (!value(v)) return false;
            if (!ParseInt(v, out.level) || out.level < 1) {
                error = "--level needs a level number from 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else {
            error = "unknown flag \"" + a + "\"";
            return false;
        }
    }
    // The scripted player plays a level: the first one unless another is named.
    if (out.autoplay && out.level == 0) out.level = 1;
    return true;
}

}  // namespace Sewing
