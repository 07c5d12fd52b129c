#include "toolkit/Services/PushNotifications/AskPermissionNativeWindow.h"

namespace KestruneTools::PushNotifications {

UI::DialogTask AskPermissionNativeWindow::Open() {
    auto* window = dynamic_cast<AskPermissionNativeWindow*>(NativeWindow::Show(kResource));
    if (!window) return UI::DialogTask::Failed("no AskPermissionNativeWindow to ask with");
    engine::Ref<AskPermissionNativeWindow> ref(window);
    if (ui::Button* ok = window->okButton.get())
        ok->onClick.Add(ref, [ref] {
            success = true;
            if (ref) ref->Close();
        });
    if (ui::Button* cancel = window->cancelButton.get())
        cancel->onClick.Add(ref, [ref] {
            if (ref) ref->Close();
        });
    success = false;
    UI::DialogTask task = UI::DialogTask::Pending();
    task.CompleteWhenClosed([ref] { return static_cast<bool>(ref); }, [] { return success; });
    return task;
}

}  // namespace KestruneTools::PushNotifications
