#pragma once
// The engine's log: two levels, information and error, with listeners. Messages use
// fmt-style placeholders ("{0}", "{}"); a message given without arguments is written as it
// stands, so braces in plain text survive.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    template <class... Args>
    static void Info(std::string_view format, Args&&... args) {
        Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(std::string_view format, Args&&... args) {
        Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, const std::string& message);

    // Listeners are called in the order they were added; a listener that throws is skipped
    // for that message. Returns a handle for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);

    // Echo to stderr (on by default; tests may turn it off).
    static void SetEcho(bool echo);

    template <class... Args>
    static std::string Format(std::string_view format, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
            } catch (const fmt::format_error& e) {
                return std::string(format) + " [bad log format: " + e.what() + "]";
            }
        }
    }
};

// Collects log lines while alive; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        LogLevel level;
        std::string message;
    };
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int handle_;
};

}  // namespace engine
