/*
 * Feeds the engine's log into a capped in-memory list and turns that list into one text for
 * mailing or copying. Awake registers a listener whose id is kept until OnDestroy removes it; its
 * messages go through OnLogReceived, which filters by type and applies the limits. Messages from
 * the listener arrive with an empty stack trace.
 */
#include "toolkit/DebugTools/Logs/LogsCapturer.h"

#include "platform/base/Log.h"
#include "toolkit/Services/EmailToDevs.h"
#include "toolkit/core/Utils/StringUtils.h"

#include <algorithm>

namespace KestruneTools {

void LogsCapturer::Awake() {
    ComponentSingleton<LogsCapturer>::Awake();
    // A duplicate adds no listener, so its listener_ stays -1 and OnDestroy has nothing to remove.
    if (isDuplicate()) return;
    engine::Ref<LogsCapturer> self = this;
    listener_ = engine::Log::AddListener([self](engine::LogLevel level, const std::string& message) {
        if (LogsCapturer* c = self.get())
            c->OnLogReceived(message, {}, level == engine::LogLevel::Error ? LogType::Error : LogType::Log);
    });
}

void LogsCapturer::OnDestroy() {
    if (listener_ >= 0) engine::Log::RemoveListener(listener_);
    listener_ = -1;
    ComponentSingleton<LogsCapturer>::OnDestroy();
}

void LogsCapturer::OnLogReceived(const std::string& message, const std::string& stackTrace, LogType type) {
    if (std::find(capturedTypes.begin(), capturedTypes.end(), type) == capturedTypes.end()) return;
    capturedLogs_.push_back({message, stackTrace, type});
    const bool error = IsError(type);
    const int limit = error ? lastErrorsCount : lastLogsCount;
    int count = 0;
    // The new entry is already in the list, so it counts too: with lastErrorsCount at 10, an
    // eleventh error brings count to 11 and is itself taken out again.
    for (const LogEntry& e : capturedLogs_)
        if (IsError(e.type) == error && ++count > limit) {
            // Return at once after this, because pop_back invalidates the loop's end iterator.
            capturedLogs_.pop_back();
            return;
        }
}

std::pair<std::string, std::string> LogsCapturer::GetAllLogsString() const {
    std::string body;
    for (const LogEntry& e : capturedLogs_)
        body += std::string(LogEntry::TypeName(e.type)) + ":" + e.logString + "\n" + e.stackTrace + "\n\n";
    return {std::to_string(capturedLogs_.size()) + " Logs", std::move(body)};
}

EmailTask LogsCapturer::EmailLogs() const {
    const auto [title, body] = GetAllLogsString();
    return EmailToDevs::Send(title, body);
}

void LogsCapturer::CopyAllLogs() const {
    const auto [title, body] = GetAllLogsString();
    StringUtils::CopyToClipboard(EmailToDevs::GetEmailTitle(title) + "\n" + body);
}

}  // namespace KestruneTools
