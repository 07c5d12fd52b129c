/*
 * Turns successive snapshots of cumulative tick counters into a percentage. The snapshot moves on
 * only after the whole line has parsed, so a failed reading keeps the old baseline. This state is
 * static, so each call measures from the last successful reading, whoever made it.
 */
#include "toolkit/DebugTools/Performance/CPUAndroid.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <numeric>
#include <sstream>

namespace KestruneTools::DebugTools {
namespace {

std::string& Path() {
    static std::string path = CPUAndroid::kDefaultPath;
    return path;
}

// One counter: digits only, within 64 bits.
bool ParseCounter(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign and stops at the first non-digit, hence the sign test and
    // the check that all text was used.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

std::int64_t CPUAndroid::CurrIdle = 0;
std::int64_t CPUAndroid::PrevIdle = 0;
std::int64_t CPUAndroid::CurrCPU = 0;
std::int64_t CPUAndroid::PrevCPU = 0;
std::vector<int> CPUAndroid::Last5CPUs;

void CPUAndroid::SetStatPath(std::string path) { Path() = std::move(path); }
const std::string& CPUAndroid::statPath() { return Path(); }

void CPUAndroid::Reset() {
    CurrIdle = PrevIdle = CurrCPU = PrevCPU = 0;
    Last5CPUs.clear();
}

int CPUAndroid::ReadCPUAndroid() {
    std::ifstream in(Path());
    if (!in) return -1;
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
        if (line.find("cpu") != std::string::npos) {
            found = true;
            break;
        }
    }
    if (!found) return -1;
    // Skips "cpu" and one space; extraction skips further spaces. A shorter line gives an empty
    // stream, which fails at the first value.
    std::istringstream fields(line.size() > 4 ? line.substr(4) : std::string());
    // user, nice, system, idle, iowait, irq, softirq
    std::int64_t v[7];
    std::string word;
    for (std::int64_t& value : v)
        if (!(fields >> word) || !ParseCounter(word, value)) return -1;
    std::int64_t busy = 0;
    // Index 3, idle, is left out; iowait counts as busy.
    for (int i : {0, 1, 2, 4, 5, 6}) {
        if (v[i] > INT64_MAX - busy) return -1;  // the sum would not fit
        busy += v[i];
    }
    PrevIdle = CurrIdle;
    PrevCPU = CurrCPU;
    CurrIdle = v[3];
    CurrCPU = busy;

    // Differences of counters within 0..INT64_MAX fit in 64 bits; their product by 100 may
    // not, so the share is taken in 128 bits.
    const std::int64_t busyDelta = std::max<std::int64_t>(CurrCPU - PrevCPU, 0);
    const std::int64_t idleDelta = std::max<std::int64_t>(CurrIdle - PrevIdle, 0);
    const __int128 total = static_cast<__int128>(busyDelta) + idleDelta;
    // Busy going from 300 to 360 and idle from 700 to 840 gives 60 * 100 / 200 = 30.
    const int percentage = total == 0 ? 0 : static_cast<int>(static_cast<__int128>(busyDelta) * 100 / total);

    // Dropping the old entry first keeps one value, so the mean below equals this percentage.
    if (!Last5CPUs.empty()) Last5CPUs.erase(Last5CPUs.begin());
    Last5CPUs.push_back(percentage);
    return std::accumulate(Last5CPUs.begin(), Last5CPUs.end(), 0) / static_cast<int>(Last5CPUs.size());
}

}  // namespace KestruneTools::DebugTools
