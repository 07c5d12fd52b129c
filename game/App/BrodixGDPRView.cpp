/*
 * Links the privacy button to the consent screen once, at creation; without a button it logs and
 * does nothing more.
 */
#include "game/App/BrodixGDPRView.h"

#include "platform/base/Log.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Widgets/Button.h"

namespace Brodix {

void BrodixGDPRView::Awake() {
    ui::Button* button = privacyPolicy.get();
    if (!button) {
        engine::Log::Error("privacy view '{0}' has no privacy button", name());
        return;
    }
    button->onClick.Add(engine::Ref<BrodixGDPRView>(this), [] { services::PublisherSdk::Get().ShowConsentSettings(); });
}

}  // namespace Brodix
