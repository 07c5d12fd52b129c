/*
 * Listens to the engine's log from construction to destruction, counting error messages and
 * copying the first five.
 */
#include "game/App/Monkey/LogErrorCounter.h"

#include "platform/base/Log.h"

namespace Brodix {

LogErrorCounter::LogErrorCounter()
    : handle_(engine::Log::AddListener([this](engine::LogLevel level, const std::string& message) {
          if (level != engine::LogLevel::Error) return;
          ++count_;
          if (static_cast<int>(first_.size()) < kKept) first_.push_back(message);
      })) {}

// The listener captures this, so it must be removed before the members go.
LogErrorCounter::~LogErrorCounter() { engine::Log::RemoveListener(handle_); }

}  // namespace Brodix
