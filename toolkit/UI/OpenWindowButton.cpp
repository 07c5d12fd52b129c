/*
 * Connects a button to a named window: Awake binds the click, and Open finds and shows the window.
 */
#include "toolkit/UI/OpenWindowButton.h"

#include "platform/base/Log.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/ButtonClicks.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::UI {

void OpenWindowButton::Awake() {
    auto* button = GetComponent<ui::Button>();
    if (!button) {
        engine::Log::Error("OpenWindowButton on {0}: no button on the object", name());
        return;
    }
    ButtonClicks::Bind(*button, *this, [this] { Open(); });
}

void OpenWindowButton::Open() {
    // The name is looked up at each click, so a window need not exist yet when this button is
    // created.
    Window* window = Windows::Get(windowName);
    if (!window) {
        engine::Log::Error("OpenWindowButton on {0}: no window named \"{1}\"", name(), windowName);
        return;
    }
    window->SetShown(true);
}

}  // namespace KestruneTools::UI
