/*
 * Turns device and memory readings into a multi-line text and puts it into a label at a set
 * interval. Update checks the time, takes a Counters value from ReadCounters, formats it with
 * StatsText and hands the result to the text control. The source of the readings is one
 * replaceable function shared by all instances, and the formatting works only on the values it is
 * given and the shared profiler flag.
 */
#include "toolkit/DebugTools/Performance/Views/PerformanceStatsView.h"

#include "platform/engine/Time/Time.h"
#include "toolkit/DebugTools/Performance/CPUAndroid.h"
#include "toolkit/DebugTools/Performance/CPUPC.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <malloc.h>

namespace KestruneTools::DebugTools {
namespace {

// A function-local static is built on first use, so setting a source does not depend on the order
// in which static objects are initialised. It starts empty, which makes ReadCounters fall back to
// DefaultCounters.
std::function<PerformanceStatsView::Counters()>& Source() {
    static std::function<PerformanceStatsView::Counters()> source;
    return source;
}

PerformanceStatsView::Counters DefaultCounters() {
    PerformanceStatsView::Counters c;
    // SDL returns null while no video driver is initialised, and building a string from null would
    // be undefined, hence the test.
    const char* driver = SDL_GetCurrentVideoDriver();
    c.graphicsDeviceType = driver ? std::string("SDL ") + driver : std::string("none");
#ifdef NDEBUG
    c.debugBuild = false;
#else
    c.debugBuild = true;
#endif
    c.cpuPC = CPUPC::ReadCPUPC();
    c.cpuAndroid = CPUAndroid::ReadCPUAndroid();
    c.systemMemoryMB = SDL_GetSystemRAM();
    const struct mallinfo2 m = mallinfo2();
    // hblkhd holds the bytes of blocks mapped directly from the system, which arena leaves out, so
    // they are added to both the reserved and the used total. Byte counters not set in this
    // function stay 0 and read as N/A.
    c.totalReserved = static_cast<std::int64_t>(m.arena + m.hblkhd);
    c.totalUsed = static_cast<std::int64_t>(m.uordblks + m.hblkhd);
    c.totalUnused = static_cast<std::int64_t>(m.fordblks);
    return c;
}

}  // namespace

bool PerformanceStatsView::profilerEnabled = false;

void PerformanceStatsView::SetCountersSource(std::function<Counters()> source) { Source() = std::move(source); }

PerformanceStatsView::Counters PerformanceStatsView::ReadCounters() { return Source() ? Source()() : DefaultCounters(); }

void PerformanceStatsView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    DebugLabel& label = owner.AddControl<DebugLabel>();
    label.wrap = false;
    text._text = &label;
}

void PerformanceStatsView::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now < nextUpdateTime) return;
    // Counted from this call and not from the missed due time, so a long frame causes one refresh
    // and no catching up: an update at 10.3 s with a 1 s interval makes the next one due at 11.3
    // s. The initial 0 lets the first call through.
    nextUpdateTime = now + updateInterval;
    // The panel's font has no tab glyph: tabs are shown as spaces.
    std::string shown = StatsText(ReadCounters());
    for (char& ch : shown)
        if (ch == '\t') ch = ' ';
    text.SetText(std::move(shown));
}

std::string PerformanceStatsView::Megabytes(std::int64_t bytes) {
    if (bytes == 0) return na;
    // 1572864 bytes give 1.50mb. Only an exact 0 counts as not available, so 1000 bytes read
    // 0.00mb.
    const double mb = Utils::RoundToDecimals(static_cast<double>(bytes) / static_cast<double>(bInMb), 2);
    return fmt::format("{0:.2f}mb", mb);
}

std::string PerformanceStatsView::StatsText(const Counters& c) {
    std::string s;
    s += fmt::format("graphicsDeviceType={0}\n", c.graphicsDeviceType);
    s += fmt::format("isDebugBuild={0}\n", c.debugBuild ? "True" : "False");
    s += fmt::format("profiler {0}\n", profilerEnabled ? "enabled" : "disabled");
    s += fmt::format("CPU UsagePC(does it work?) = \t{0}%\n", c.cpuPC);
    s += fmt::format("CPU UsageAndroid(does it work?) = \t{0}%\n", c.cpuAndroid);
    s += fmt::format("RAM memory = \t{0}mb\n", c.systemMemoryMB);
    s += fmt::format("GPU memory = \t{0}mb\n", c.graphicsMemoryMB);
    s += "GPU allocated = \t" + (c.debugBuild ? Megabytes(c.gpuAllocated) : std::string(na)) + "\n";
    s += "total reserved = \t" + Megabytes(c.totalReserved) + "\n";
    s += "total used = \t" + Megabytes(c.totalUsed) + "\n";
    s += "total unused = \t" + Megabytes(c.totalUnused) + "\n";
    s += "code heap = \t" + Megabytes(c.heapSize) + "\n";
    s += "code used 1 = \t" + Megabytes(c.usedHeap) + "\n";
    s += "code used 2 = \t" + Megabytes(c.managedUsed) + "\n";
    return s;
}

}  // namespace KestruneTools::DebugTools
