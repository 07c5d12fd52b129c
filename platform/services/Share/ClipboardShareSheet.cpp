/*
 * Shares a text by copying it to the clipboard and logging it, then reports success before
 * returning.
 */
#include "platform/services/Share/ClipboardShareSheet.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"

namespace services {

ClipboardShareSheet& ClipboardShareSheet::Desktop() {
    static ClipboardShareSheet sheet;
    return sheet;
}

void ClipboardShareSheet::Share(const ShareRequest& request, ResultCallback onResult) {
    engine::Application::SetClipboard(request.text);
    if (request.title.empty())
        engine::Log::Info("shared to the clipboard: {0}", request.text);
    else
        engine::Log::Info("shared to the clipboard ({0}): {1}", request.title, request.text);
    // Calling an empty std::function throws, so a request without a callback skips the report.
    if (onResult) onResult(ShareResult::Shared, kTarget);
}

}  // namespace services
