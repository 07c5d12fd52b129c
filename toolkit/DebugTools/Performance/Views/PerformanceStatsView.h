#pragma once
// The device statistics readout, refreshed once per updateInterval of real time: graphics
// API, debug build, profiler state, CPU usage (desktop and /proc/stat readings), RAM and GPU
// memory in MB, and the memory counters in MB with two decimals, "N/A" for a counter that
// reads 0 (the desktop has no GPU allocation counter or managed heap).
//
// The readings come from a Counters source: by default SDL (RAM, the video driver), the CPU
// readers and the C library's allocator; tests put in fixed values.
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"
#include "toolkit/DebugTools/Performance/Views/TextOrRichText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace KestruneTools::DebugTools {

class PerformanceStatsView : public DebugItemPart {
public:
    static constexpr float bInMb = 1048576.0f;
    static constexpr const char* na = "N/A";

    struct Counters {
        std::string graphicsDeviceType;
        bool debugBuild = false;
        int cpuPC = -1;
        int cpuAndroid = -1;
        int systemMemoryMB = 0;
        int graphicsMemoryMB = 0;
        std::int64_t gpuAllocated = 0;  // bytes; shown only in a debug build
        std::int64_t totalReserved = 0;
        std::int64_t totalUsed = 0;
        std::int64_t totalUnused = 0;
        std::int64_t heapSize = 0;
        std::int64_t usedHeap = 0;
        std::int64_t managedUsed = 0;
    };
    // Where the readings come from; an empty function means the default source.
    static void SetCountersSource(std::function<Counters()> source);
    static Counters ReadCounters();
    // The profiler switch this view turns on before its first frame.
    static bool profilerEnabled;

    TextOrRichText text;
    float updateInterval = 1.0f;
    float nextUpdateTime = 0.0f;

    void Awake(DebugPanelItemView& owner) override;
    void Start() override { profilerEnabled = true; }
    void Update() override;

    // The readout for these readings.
    static std::string StatsText(const Counters& c);
    // bytes / 1048576 with two decimals and "mb"; "N/A" for 0.
    static std::string Megabytes(std::int64_t bytes);
};

}  // namespace KestruneTools::DebugTools
