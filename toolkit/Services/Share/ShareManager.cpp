/*
 * Sends a text to a share sheet or to the emulated dialog and brings either outcome down to one
 * bool for the callback. Share hands a request to the sheet in force at that moment, while
 * ShowEmulation follows the dialog's task frame by frame.
 */
#include "toolkit/Services/Share/ShareManager.h"

#include "platform/base/Log.h"
#include "platform/services/Share/ClipboardShareSheet.h"
#include "toolkit/Services/Share/ShareNativeWindow.h"
#include "toolkit/core/Time/AsyncUtils.h"

#include <exception>
#include <utility>

namespace KestruneTools::Share {
namespace {

// A borrowed pointer: nothing here deletes the sheet, so whoever sets it must keep it alive while
// it is set.
services::IShareSheet*& Chosen() {
    static services::IShareSheet* chosen = nullptr;
    return chosen;
}

// Checks once a frame until the dialog has answered, then passes the answer on.
void AnswerWhenDone(UI::DialogTask task, ShareManager::Response onResponse) {
    if (!task.done()) {
        // The lambda is mutable because it moves the callback on into the next frame's check.
        AsyncUtils::ExecuteNextFrame([task, onResponse = std::move(onResponse)]() mutable {
            AnswerWhenDone(task, std::move(onResponse));
        });
        return;
    }
    // Stays false when result() throws, so a failed dialog still gives the callback an answer.
    bool shared = false;
    try {
        shared = task.result();
    } catch (const std::exception& e) {
        engine::Log::Error("share dialog: {0}", e.what());
    }
    if (onResponse) onResponse(shared);
}

}  // namespace

void ShareManager::SetShareSheet(services::IShareSheet* sheet) { Chosen() = sheet; }

void ShareManager::Share(const std::string& text, const std::string& title, Response onResponse) {
    services::ShareRequest request;
    request.text = text;
    if (!title.empty()) {
        request.title = title;
        request.subject = title;
    }
    services::IShareSheet::ResultCallback callback;
    if (onResponse)
        callback = [onResponse = std::move(onResponse)](services::ShareResult result, const std::string&) {
            onResponse(result != services::ShareResult::NotShared);
        };
    services::IShareSheet& sheet = Chosen() ? *Chosen() : services::ClipboardShareSheet::Desktop();
    sheet.Share(request, std::move(callback));
}

void ShareManager::ShowEmulation(const std::string& text, const std::string& title, Response onResponse) {
    AnswerWhenDone(ShareNativeWindow::Show(title, text), std::move(onResponse));
}

}  // namespace KestruneTools::Share
