#pragma once
// Keeps the messages of the engine's log from its creation on (the debug panel's logs item
// makes it when the panel is created): up to `lastErrorsCount` errors and exceptions and up
// to `lastLogsCount` messages and asserts, the first ones of each class since capture began
// or since the last ClearLogs; later ones of a full class are dropped. Warnings are never
// kept. It lives for the rest of the run, across scene loads (a ComponentSingleton).
#include "toolkit/DebugTools/Logs/LogEntry.h"
#include "toolkit/Services/EmailTask.h"
#include "toolkit/core/Scene/ComponentSingleton.h"

#include <string>
#include <utility>
#include <vector>

namespace KestruneTools {

class LogsCapturer : public ComponentSingleton<LogsCapturer> {
public:
    std::vector<LogType> capturedTypes{LogType::Error, LogType::Exception, LogType::Assert, LogType::Log};
    int lastLogsCount = 40;
    int lastErrorsCount = 10;

    const std::vector<LogEntry>& capturedLogs() const { return capturedLogs_; }

    void OnLogReceived(const std::string& message, const std::string& stackTrace, LogType type);
    static bool IsError(LogType type) { return type == LogType::Error || type == LogType::Exception; }

    // ("<count> Logs", every entry as "<type>:<message>\n<stack trace>\n\n").
    std::pair<std::string, std::string> GetAllLogsString() const;
    // Mails GetAllLogsString to the developers; the task ends with the empty text on success.
    EmailTask EmailLogs() const;
    // The mail's full title, a line break and the body, on the clipboard.
    void CopyAllLogs() const;
    void ClearLogs() { capturedLogs_.clear(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<LogEntry> capturedLogs_;
    int listener_ = -1;
};

}  // namespace KestruneTools
