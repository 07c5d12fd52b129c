#pragma once
// The device's CPU usage in whole percent from the aggregate "cpu" line of /proc/stat (a phone
// or any Linux): the busy share of the processor ticks since the previous reading (since the
// device started, for the first). Counters are read and summed in 64 bits, so a device that
// has run long enough to pass 2^31 ticks still reads right.
//
// -1 when the file cannot be read, has no "cpu" line, or a value is missing, not a number or
// beyond 64 bits; 0 when no tick passed between two readings. The result lies within 0..100
// (counters that went backwards, as after a reset, count as no change).
//
// The file's path can be changed (tests read fixtures); Reset forgets the previous reading.
#include <cstdint>
#include <string>
#include <vector>

namespace KestruneTools::DebugTools {

class CPUAndroid {
public:
    static constexpr const char* kDefaultPath = "/proc/stat";

    static std::int64_t CurrIdle, PrevIdle, CurrCPU, PrevCPU;
    static std::vector<int> Last5CPUs;  // holds the newest percentage only

    static int ReadCPUAndroid();
    static void SetStatPath(std::string path);
    static const std::string& statPath();
    static void Reset();
};

}  // namespace KestruneTools::DebugTools
