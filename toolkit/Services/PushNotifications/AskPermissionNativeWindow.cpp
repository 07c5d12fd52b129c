/*
 * Shows the prompt's template and passes its buttons and the shared flag to AskOkCancel; a null
 * window or one of another class gives a failed task.
 */
#include "toolkit/Services/PushNotifications/AskPermissionNativeWindow.h"

namespace KestruneTools::PushNotifications {

UI::DialogTask AskPermissionNativeWindow::Open() {
    auto* window = dynamic_cast<AskPermissionNativeWindow*>(NativeWindow::Show(kResource));
    if (!window) return UI::DialogTask::Failed("no AskPermissionNativeWindow to ask with");
    return window->AskOkCancel(window->okButton.get(), window->cancelButton.get(), success);
}

}  // namespace KestruneTools::PushNotifications
