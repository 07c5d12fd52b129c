#pragma once
// Collects the error lines logged while it lives, for tests that check a fault is reported.
//   testsupport::ErrorLog errors;  DoBadThing();  EXPECT_EQ(errors.count(), 1);
#include "platform/base/Log.h"

#include <string>
#include <vector>

namespace testsupport {

class ErrorLog {
public:
    ErrorLog() {
        handle_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) lines.push_back(line);
        });
    }
    ~ErrorLog() { engine::Log::RemoveListener(handle_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    int count() const { return static_cast<int>(lines.size()); }
    bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int handle_ = 0;
};

}  // namespace testsupport
