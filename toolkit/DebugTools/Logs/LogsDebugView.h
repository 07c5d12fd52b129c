#pragma once
// The debug panel's "Logs" tab: the captured log entries (LogsCapturer) as a list that follows
// the capture every frame, the selected entry in full, the build and the device, and buttons
// to mail the entries to the developers, copy them all to the clipboard, or clear them.
//
// Mailing shows "sending email...", then "email sent successfully" or the error's text; the
// send is watched from the item's frames and again whenever the tab is shown, so a send that
// ends while the panel is closed still reports. A mail that cannot even be built (a malformed
// address) shows its reason at once.
#include "toolkit/DebugTools/Logs/LogEntryView.h"
#include "toolkit/DebugTools/Logs/LogsCapturer.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"
#include "toolkit/Services/EmailTask.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace KestruneTools {

class LogsDebugView : public KRTModuleDebugPanel {
public:
    static constexpr const char* kSending = "sending email...";
    static constexpr const char* kSent = "email sent successfully";

    std::string module() const override { return "DEBUG_LOGS"; }
    std::string tab() const override { return "Logs"; }
    bool wholeTab() const override { return true; }
    // Capture starts when the panel is created.
    void OnDebugPanelAwake() override { LogsCapturer::EnsureExists(); }

    // The capturer; made when missing.
    static LogsCapturer& logs() { return LogsCapturer::EnsureExists(); }

    DebugLabel* buildInfo = nullptr;
    DebugLabel* systemInfo = nullptr;
    DebugLabel* emailingStatus = nullptr;
    LogEntryView selectedView;
    std::vector<std::unique_ptr<LogEntryView>> views;  // the rows, reused

    void EmailLogs();
    void CopyAllLogs() { logs().CopyAllLogs(); }
    void ClearLogs() { logs().ClearLogs(); }
    // Marks the shown rows that show this entry and shows it in the detail view.
    void OnLogSelected(const LogEntry& log);
    // The same for the row at `index`.
    void SelectRow(int index);
    // The rows follow the captured entries.
    void UpdateRows();

    std::vector<DebugControl*> drawnControls() const override;

    BOOST_DESCRIBE_CLASS(LogsDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
    void Start() override;
    void UpdatePlaying() override;

private:
    void PollEmail();
    std::optional<EmailTask> pending_;
};

}  // namespace KestruneTools
