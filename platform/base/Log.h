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

// Who a line is for. Developer lines are setup or content notes (an unset mail account, a
// release check) that a player can do nothing about; listeners get them like any other line.
enum class LogAudience { Player, Developer };

// What the console (stderr) shows: every line (the default; tests and tools), only the errors
// meant for the player (the game's own console; the whole log goes to a file), or nothing.
enum class LogEcho { All, PlayerErrors, None };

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

    // An error a developer acts on: an error for every listener, kept off a player's console.
    template <class... Args>
    static void DevError(std::string_view format, Args&&... args) {
        Write(LogLevel::Error, Format(format, std::forward<Args>(args)...), LogAudience::Developer);
    }

    static void Write(LogLevel level, const std::string& message, LogAudience audience = LogAudience::Player);

    // Listeners are called in the order they were added; a listener that throws is skipped
    // for that message. Returns a handle for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);

    // Echo to stderr: true is LogEcho::All (the default), false LogEcho::None.
    static void SetEcho(bool echo);
    static void SetEcho(LogEcho echo);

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
