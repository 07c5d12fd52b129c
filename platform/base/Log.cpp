/*
 * Sends each message first to stderr, if the echo setting lets it through, and then to every
 * registered listener. All state sits in one registry created on first use. LogCapture is itself a
 * listener that registers on construction and leaves on destruction.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <exception>

namespace engine {
namespace {
struct Registry {
    std::vector<std::pair<int, Log::Listener>> listeners;
    // Handles start at 1 and are not reused after a removal, so an old handle does not remove a
    // newer listener.
    int next = 1;
    LogEcho echo = LogEcho::All;
};
// Never destroyed: objects torn down during exit may still log.
Registry& Reg() {
    static Registry* r = new Registry;
    return *r;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message, LogAudience audience) {
    Registry& r = Reg();
    const bool echo = r.echo == LogEcho::All ||
                      (r.echo == LogEcho::PlayerErrors && level == LogLevel::Error && audience == LogAudience::Player);
    if (echo) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "[error] " : "", message.c_str());
    }
    // Copy: a listener may add or remove listeners while we walk.
    auto listeners = r.listeners;
    // Walking the copy means a listener removed during the walk still gets this message, and one
    // added gets only later ones.
    for (auto& [handle, listener] : listeners) {
        try {
            listener(level, message);
        } catch (const std::exception& e) {
            // Goes straight to stderr, since Write would call the failing listener again.
            if (r.echo != LogEcho::None) std::fprintf(stderr, "[error] log listener failed: %s\n", e.what());
        } catch (...) {
            if (r.echo != LogEcho::None) std::fprintf(stderr, "[error] log listener failed\n");
        }
    }
}

int Log::AddListener(Listener listener) {
    Registry& r = Reg();
    int h = r.next++;
    r.listeners.emplace_back(h, std::move(listener));
    return h;
}

void Log::RemoveListener(int handle) {
    auto& ls = Reg().listeners;
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->first == handle) {
            ls.erase(it);
            return;
        }
    }
}

void Log::SetEcho(bool echo) { Reg().echo = echo ? LogEcho::All : LogEcho::None; }
void Log::SetEcho(LogEcho echo) { Reg().echo = echo; }

// The listener holds this object's address, so the destructor must unregister it.
LogCapture::LogCapture()
    : handle_(Log::AddListener([this](LogLevel l, const std::string& m) { entries_.push_back({l, m}); })) {}

LogCapture::~LogCapture() { Log::RemoveListener(handle_); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
