/*
 * Passes a click on to ShareManager. The shared string is put together at the click, so later
 * changes to the fields still count.
 */
#include "toolkit/Services/Share/ShareButton.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/Services/Share/ShareManager.h"
#include "toolkit/Services/Share/ShareSettings.h"

namespace KestruneTools::Share {

void ShareButton::Awake() {
    auto* button = GetComponent<ui::Button>();
    if (!button) {
        engine::Log::Error("ShareButton on '{0}' without a Button", name());
        return;
    }
    button->onClick.Add(engine::Ref<ShareButton>(this), [this] { OnSharePressed(); });
}

void ShareButton::OnSharePressed() {
    // An empty text with the link on gives a line break followed by the link.
    const std::string shared = addGameLink ? text + "\n" + ShareSettings::instance().gameLink() : text;
    ShareManager::Share(shared, title);
}

}  // namespace KestruneTools::Share
