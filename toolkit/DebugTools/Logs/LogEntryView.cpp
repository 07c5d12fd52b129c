/*
 * Shows one log entry as a clickable message with its trace, and keeps a copy of the entry for
 * copying and for the selection callback.
 */
#include "toolkit/DebugTools/Logs/LogEntryView.h"

#include "toolkit/core/Utils/StringUtils.h"

namespace KestruneTools {

LogEntryView::LogEntryView() {
    message.onClick.Add([this] { OnSelected(); });
}

void LogEntryView::SetShown(bool shown) {
    message.visible = shown;
    stacktrace.visible = shown && !stacktrace.text.empty();
}

void LogEntryView::Show(const LogEntry& entry, std::function<void(const LogEntry&)> selected) {
    log_ = entry;
    onSelected = std::move(selected);
    message.text = entry.logString;
    stacktrace.text = entry.stackTrace;
    // Uses the same rule as SetShown, so the two may be called in either order and an empty trace
    // takes no place.
    stacktrace.visible = message.visible && !entry.stackTrace.empty();
    message.marked = entry.type == LogType::Error || entry.type == LogType::Assert || entry.type == LogType::Exception;
}

void LogEntryView::OnCopyPressed() const { StringUtils::CopyToClipboard(log_.ToString()); }

void LogEntryView::OnSelected() const {
    if (onSelected) onSelected(log_);
}

}  // namespace KestruneTools
