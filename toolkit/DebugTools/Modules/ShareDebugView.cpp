/*
 * Builds the share item, whose button passes the two typed texts to the registered service and
 * logs its answer.
 */
#include "toolkit/DebugTools/Modules/ShareDebugView.h"

#include "platform/base/Log.h"

namespace KestruneTools {

void ShareDebugView::AwakePlaying() {
    sharedTextInput = &AddControl<DebugInputField>("Text");
    sharedTitleInput = &AddControl<DebugInputField>("Title");
    shareButton = &AddControl<DebugButton>("Share");
    shareButton->onClick.Add([this] {
        // Looked up on each press, so a service set after the item was created is used as well.
        const ShareService& share = service_();
        if (!share) {
            engine::Log::Error("'share' called from debug panel without a share service");
            return;
        }
        share(sharedTextInput->value(), sharedTitleInput->value(), [](bool shared) {
            engine::Log::Info("'share' called from debug panel, result = {0}", shared ? "True" : "False");
        });
    });
}

}  // namespace KestruneTools
