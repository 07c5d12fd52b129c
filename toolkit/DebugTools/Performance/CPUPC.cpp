#include "toolkit/DebugTools/Performance/CPUPC.h"

#include "platform/engine/Time/Time.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <SDL2/SDL_cpuinfo.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace KestruneTools::DebugTools {
namespace {

std::string& Root() {
    static std::string root = "/proc";
    return root;
}
bool baseline_ = false;  // a reading has been taken since the last Reset

long& Ticks() {
    static long ticks = 0;
    return ticks;
}

// utime + stime (fields 14 and 15) of one /proc/<pid>/stat line; the command name in
// parentheses may hold spaces, so fields are counted after its closing parenthesis.
bool ProcessTicks(const std::filesystem::path& stat, std::int64_t& out) {
    std::ifstream in(stat);
    std::string line;
    if (!in || !std::getline(in, line)) return false;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(line.substr(close + 1));
    std::string word;
    std::int64_t values[2];
    for (int field = 3; field <= 15; ++field) {
        if (!(rest >> word)) return false;
        if (field >= 14) {
            std::int64_t& v = values[field - 14];
            const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
            if (ec != std::errc() || p != word.data() + word.size() || v < 0) return false;
        }
    }
    if (values[0] > INT64_MAX - values[1]) return false;
    out = values[0] + values[1];
    return true;
}

}  // namespace

std::int64_t CPUPC::PrevCPUPc = 0;
std::int64_t CPUPC::CurrCPUPc = 0;
float CPUPC::prevTime = 0.0f;

void CPUPC::SetProcRoot(std::string root) { Root() = std::move(root); }
void CPUPC::SetTicksPerSecond(long ticks) { Ticks() = ticks; }

void CPUPC::Reset() {
    baseline_ = false;
    PrevCPUPc = CurrCPUPc = 0;
    prevTime = 0.0f;
}

std::int64_t CPUPC::SumProcessTicks() {
    std::error_code ec;
    std::filesystem::directory_iterator it(Root(), ec);
    if (ec) return -1;
    std::int64_t sum = 0;
    bool any = false;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        std::int64_t ticks = 0;
        // A process may end while it is read; it is then left out.
        if (!ProcessTicks(entry.path() / "stat", ticks)) continue;
        if (ticks > INT64_MAX - sum) return -1;
        sum += ticks;
        any = true;
    }
    return any ? sum : -1;
}

int CPUPC::ReadCPUPC() {
    const std::int64_t sum = SumProcessTicks();
    if (sum < 0) return -1;
    const float now = engine::Time::realtimeSinceStartup();
    const bool first = !baseline_;
    baseline_ = true;
    PrevCPUPc = CurrCPUPc;
    CurrCPUPc = sum;
    const float elapsed = now - prevTime;
    prevTime = now;
    // The first reading has no earlier sum to compare with: every process's time since the
    // machine started over this run's time would read as thousands of percent.
    if (first) return -1;
    const long ticksPerSecond = Ticks() > 0 ? Ticks() : sysconf(_SC_CLK_TCK);
    const int cpus = std::max(SDL_GetCPUCount(), 1);
    if (!(elapsed > 0.0f) || ticksPerSecond <= 0) return -1;
    // Processes that ended since the last reading take their time with them: no share below 0.
    const double seconds = static_cast<double>(std::max<std::int64_t>(CurrCPUPc - PrevCPUPc, 0)) / static_cast<double>(ticksPerSecond);
    return std::clamp(Utils::FloatToInt(seconds * 100.0 / static_cast<double>(elapsed) / cpus), 0, 100);
}

}  // namespace KestruneTools::DebugTools
