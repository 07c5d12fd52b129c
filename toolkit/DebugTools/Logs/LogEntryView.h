#pragma once
// One entry of the logs list, and also the detail view of the selected entry: the message (the
// row's caption), the stack trace, an error mark for errors, asserts and exceptions, and the
// selection highlight.
#include "toolkit/DebugTools/Logs/LogEntry.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugSelectable.h"

#include <functional>

namespace KestruneTools {

class LogEntryView {
public:
    LogEntryView();
    LogEntryView(const LogEntryView&) = delete;
    LogEntryView& operator=(const LogEntryView&) = delete;

    DebugSelectable message;  // the message; `marked` is the error mark, `selected` the highlight
    DebugLabel stacktrace;
    std::function<void(const LogEntry&)> onSelected;

    const LogEntry& log() const { return log_; }
    bool shown() const { return message.visible; }
    void SetShown(bool shown);

    void Show(const LogEntry& entry, std::function<void(const LogEntry&)> selected);
    void SetSelected(bool selected) { message.selected = selected; }
    bool errorMarkShown() const { return message.marked; }
    // The entry's text form on the clipboard.
    void OnCopyPressed() const;
    void OnSelected() const;

private:
    LogEntry log_;
};

}  // namespace KestruneTools
