/*
 * Keeps one process-wide state with a map of start ticks for running names and a map of totals for
 * finished ones. Stop moves a name's elapsed ticks from the first to the second, and the totals
 * are read from the second only, so a run still going contributes nothing yet.
 */
#include "toolkit/DebugTools/Performance/StopWatchByName.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace KestruneTools::DebugTools {

std::optional<StopWatchByName::State>& StopWatchByName::state() {
    static std::optional<State> s;
    return s;
}

void StopWatchByName::InitIfNeeded() {
    if (state()) return;
    state().emplace();
    state()->sw.Restart();
}

// Needs the state to exist, so callers run InitIfNeeded first. 50,000,000 ns become 500,000 ticks,
// which GetMS turns into 50 ms.
std::int64_t StopWatchByName::now() { return state()->sw.elapsedTicks() / 100 + state()->offset; }

void StopWatchByName::AdvanceForTests(std::int64_t ticks) {
    InitIfNeeded();
    state()->offset += ticks;
}

bool StopWatchByName::IsStarted(const std::string& name) {
    InitIfNeeded();
    return state()->started.contains(name);
}

bool StopWatchByName::Start(const std::string& name) {
    InitIfNeeded();
    if (!state()->started.emplace(name, now()).second) {
        engine::Log::Error("stopwatch {0} is already running", name);
        return false;
    }
    return true;
}

bool StopWatchByName::Stop(const std::string& name) {
    InitIfNeeded();
    State& s = *state();
    const auto it = s.started.find(name);
    if (it == s.started.end()) {
        engine::Log::Error("stopwatch {0} is not running", name);
        return false;
    }
    const std::int64_t elapsed = now() - it->second;
    s.started.erase(it);
    auto& [total, count] = s.finished[name];
    total += elapsed;
    ++count;
    return true;
}

bool StopWatchByName::StopStart(const std::string& nameToStop, const std::string& nameToStart) {
    const bool stopped = Stop(nameToStop);
    // Start stands first so that it runs even when the stop was refused; with the operands swapped
    // it would be skipped.
    return Start(nameToStart) && stopped;
}

std::int64_t StopWatchByName::GetMs(const std::string& name) {
    InitIfNeeded();
    const auto it = state()->finished.find(name);
    // Ticks are summed before the division, so short runs are not lost: three runs of 4000 ticks
    // give 1 ms, not 0.
    return it == state()->finished.end() ? -1 : GetMS(it->second.first);
}

std::vector<StopWatchByName::Data> StopWatchByName::GetData() {
    InitIfNeeded();
    std::vector<Data> out;
    for (const auto& [name, run] : state()->finished) out.push_back({name, GetMS(run.first), run.second});
    // The map yields names in order and the sort is stable, so equal totals stay in name order.
    std::stable_sort(out.begin(), out.end(), [](const Data& a, const Data& b) { return a.ms > b.ms; });
    return out;
}

void StopWatchByName::Log() {
    const std::vector<Data> data = GetData();
    if (data.empty()) {
        engine::Log::Info("NoItems");
        return;
    }
    std::string text;
    for (const Data& d : data) {
        if (!text.empty()) text += '\n';
        text += fmt::format("{0} {1}s x{2}", d.name, static_cast<double>(d.ms) * 0.001, d.count);
    }
    engine::Log::Info("{0}", text);
}

void StopWatchByName::Clear() {
    InitIfNeeded();
    state()->finished.clear();
    // Running names are forgotten too, so a later Stop of one is refused.
    state()->started.clear();
}

}  // namespace KestruneTools::DebugTools
