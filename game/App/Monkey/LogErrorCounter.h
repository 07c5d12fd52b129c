#pragma once
// Counts the errors written to the engine's log while it lives (a log listener), and keeps the
// first few for a report. The executable holds one for a monkey run from before the first
// scene to after the last frame.
#include <string>
#include <vector>

namespace Brodix {

class LogErrorCounter {
public:
    static constexpr int kKept = 5;

    LogErrorCounter();
    ~LogErrorCounter();
    LogErrorCounter(const LogErrorCounter&) = delete;
    LogErrorCounter& operator=(const LogErrorCounter&) = delete;

    int count() const { return count_; }
    // The first kKept error lines.
    const std::vector<std::string>& first() const { return first_; }

private:
    int count_ = 0;
    std::vector<std::string> first_;
    int handle_;
};

}  // namespace Brodix
