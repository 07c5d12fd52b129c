#pragma once
// The desktop's share sheet: a desktop has no share targets, so the text goes to the clipboard
// (engine::Application's: the system one in a window run, in memory headless) and to the log,
// and the result is Shared with the target "clipboard", reported inside the call.
#include "platform/services/Share/IShareSheet.h"

namespace services {

class ClipboardShareSheet : public IShareSheet {
public:
    static constexpr const char* kTarget = "clipboard";

    // The one desktop share sheet of the process.
    static ClipboardShareSheet& Desktop();

    void Share(const ShareRequest& request, ResultCallback onResult) override;
};

}  // namespace services
