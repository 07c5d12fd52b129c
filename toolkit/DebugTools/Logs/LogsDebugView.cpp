/*
 * Builds the log tab's controls and refreshes them from the capturer. Each frame UpdateRows
 * mirrors the captured entries into views, entry i in row i, and then PollEmail checks a send in
 * progress. Rows are hidden rather than removed, so the shown ones form an unbroken run from index
 * 0, which the selection loops rely on. A selection hands the entry to selectedView, which Clear
 * leaves as it is.
 */
#include "toolkit/DebugTools/Logs/LogsDebugView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Build/BuildInfoManager.h"

#include <exception>

namespace KestruneTools {

void LogsDebugView::AwakePlaying() {
    DebugButton& email = AddControl<DebugButton>("Email logs");
    email.onClick.Add([this] { EmailLogs(); });
    DebugButton& copy = AddControl<DebugButton>("Copy all");
    copy.sameLine = true;
    copy.onClick.Add([this] { CopyAllLogs(); });
    DebugButton& clear = AddControl<DebugButton>("Clear");
    clear.sameLine = true;
    clear.onClick.Add([this] { ClearLogs(); });
    emailingStatus = &AddControl<DebugLabel>();
    buildInfo = &AddControl<DebugLabel>();
    systemInfo = &AddControl<DebugLabel>();
    // Must stay the last control added: drawnControls takes the last one off the list and puts it
    // back after the detail view.
    DebugButton& copyOne = AddControl<DebugButton>("Copy entry");
    copyOne.onClick.Add([this] { selectedView.OnCopyPressed(); });
}

void LogsDebugView::Start() {
    DebugPanelItemView::Start();
    selectedView.Show(LogEntry{}, nullptr);
    if (buildInfo) buildInfo->text = BuildInfoManager::buildInfo();
    // The desktop reports no install mode or installer.
    if (systemInfo) systemInfo->text = engine::Application::deviceModel() + ", Unknown, Unknown";
}

void LogsDebugView::OnEnablePlaying() {
    KRTModuleDebugPanel::OnEnablePlaying();
    PollEmail();
}

void LogsDebugView::UpdatePlaying() {
    UpdateRows();
    PollEmail();
}

void LogsDebugView::UpdateRows() {
    const std::vector<LogEntry>& entries = logs().capturedLogs();
    while (views.size() < entries.size()) {
        views.push_back(std::make_unique<LogEntryView>());
        views.back()->SetShown(false);
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        LogEntryView& row = *views[i];
        if (i < entries.size()) {
            row.SetShown(true);
            row.Show(entries[i], [this, i](const LogEntry&) { SelectRow(static_cast<int>(i)); });
        } else {
            // After a clear with five rows, all five are hidden; two new messages then show rows 0
            // and 1 again.
            row.SetShown(false);
        }
    }
}

// Selects by position, so of two rows with equal entries only the chosen one is marked;
// OnLogSelected compares contents and marks both.
void LogsDebugView::SelectRow(int index) {
    if (index < 0 || index >= static_cast<int>(views.size()) || !views[static_cast<std::size_t>(index)]->shown()) return;
    for (std::size_t i = 0; i < views.size() && views[i]->shown(); ++i)
        views[i]->SetSelected(static_cast<int>(i) == index);
    selectedView.Show(views[static_cast<std::size_t>(index)]->log(), nullptr);
}

void LogsDebugView::OnLogSelected(const LogEntry& log) {
    auto same = [&log](const LogEntry& e) {
        return e.type == log.type && e.logString == log.logString && e.stackTrace == log.stackTrace;
    };
    for (std::size_t i = 0; i < views.size() && views[i]->shown(); ++i) views[i]->SetSelected(same(views[i]->log()));
    selectedView.Show(log, nullptr);
}

void LogsDebugView::EmailLogs() {
    if (emailingStatus) emailingStatus->text = kSending;
    try {
        pending_ = logs().EmailLogs();
    } catch (const std::exception& e) {
        pending_.reset();
        if (emailingStatus) emailingStatus->text = e.what();
        return;
    }
    // Reports a send that has already finished without waiting for the next frame.
    PollEmail();
}

void LogsDebugView::PollEmail() {
    if (!pending_) return;
    std::string status;
    try {
        // While the send is running, pending_ stays set and the next call asks again.
        if (!pending_->done()) return;
        const std::string& result = pending_->result();
        // The text is copied into status because result may refer into the task, which the reset
        // below destroys.
        status = result.empty() ? kSent : result;
    } catch (const std::exception& e) {
        status = e.what();
    } catch (...) {
        status = "Error - can't send a message";
    }
    pending_.reset();
    if (emailingStatus) emailingStatus->text = status;
}

std::vector<DebugControl*> LogsDebugView::drawnControls() const {
    std::vector<DebugControl*> out = DebugPanelItemView::drawnControls();
    // The detail view after the buttons and infos, then the list.
    auto copyEntry = out.back();
    out.pop_back();
    // The casts are needed because selectedView is const in this method; the rows below are
    // reached through unique_ptr, which does not pass constness on.
    out.push_back(const_cast<DebugSelectable*>(&selectedView.message));
    out.push_back(const_cast<DebugLabel*>(&selectedView.stacktrace));
    out.push_back(copyEntry);
    for (const auto& row : views) {
        if (!row->shown()) continue;
        out.push_back(&row->message);
        if (row->stacktrace.visible) out.push_back(&row->stacktrace);
    }
    return out;
}

}  // namespace KestruneTools
