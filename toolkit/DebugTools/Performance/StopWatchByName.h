#pragma once
// Named stopwatches for a developer's temporary measurements: bracket a piece of work with
// Start and Stop of a name; runs of one name add up, and the totals can be listed, logged or
// cleared. Process-wide, main thread only. Ticks are 100-nanosecond units.
//   StopWatchByName::Start("level load");  ...  StopWatchByName::Stop("level load");
//   StopWatchByName::Log();  // "level load 0.05s x1"
//
// A name runs once at a time: Start of a running name, and Stop of a name that is not
// running, are refused with an error (false; the running measurement stays as it was). Every
// call sets the clock up when needed.
#include "toolkit/DebugTools/Performance/HighResStopwatch.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KestruneTools::DebugTools {

class StopWatchByName {
public:
    struct Data {
        std::string name;
        std::int64_t ms = 0;
        int count = 0;
        friend bool operator==(const Data&, const Data&) = default;
    };

    static void InitIfNeeded();
    static bool IsStarted(const std::string& name);
    static bool Start(const std::string& name);
    static bool Stop(const std::string& name);
    static bool StopStart(const std::string& nameToStop, const std::string& nameToStart);
    static std::int64_t GetMS(std::int64_t ticks) { return ticks / 10000; }
    // Total milliseconds of the finished runs of the name; -1 when it never finished one.
    static std::int64_t GetMs(const std::string& name);
    // One entry per finished name, largest total first.
    static std::vector<Data> GetData();
    static void Log();
    // Forgets every run; the clock keeps running.
    static void Clear();

    // Tests: ticks to add to the clock's reading (so runs of a known length need no waiting).
    static void AdvanceForTests(std::int64_t ticks);

private:
    struct State {
        HighResStopwatch sw;
        std::map<std::string, std::pair<std::int64_t, int>> finished;  // total ticks, runs
        std::map<std::string, std::int64_t> started;                     // start tick
        std::int64_t offset = 0;
    };
    static std::optional<State>& state();
    static std::int64_t now();
};

}  // namespace KestruneTools::DebugTools
