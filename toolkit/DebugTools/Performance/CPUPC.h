#pragma once
// The machine's CPU usage in whole percent on the desktop: the processor time of every
// process that /proc lists (user and system ticks of /proc/<pid>/stat, summed in 64 bits)
// spent since the previous reading, over the real time since then and the processor count.
// Within 0..100; -1 for the first reading (it only takes the baseline), when no process could
// be read (no /proc, as outside Linux) or when no real time has passed.
//
// The /proc folder can be changed (tests read fixtures); Reset forgets the previous reading.
#include <cstdint>
#include <string>

namespace KestruneTools::DebugTools {

class CPUPC {
public:
    static std::int64_t PrevCPUPc, CurrCPUPc;  // summed processor ticks
    static float prevTime;                     // real seconds at the previous reading

    static int ReadCPUPC();
    static void SetProcRoot(std::string root);
    static void SetTicksPerSecond(long ticks);  // tests; sysconf(_SC_CLK_TCK) otherwise
    // Summed user + system ticks of every process under the root; -1 when none was read.
    static std::int64_t SumProcessTicks();
    static void Reset();
};

}  // namespace KestruneTools::DebugTools
