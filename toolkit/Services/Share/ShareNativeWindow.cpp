#include "toolkit/Services/Share/ShareNativeWindow.h"

namespace KestruneTools::Share {

UI::DialogTask ShareNativeWindow::Show(const std::string& titleText, const std::string& bodyText) {
    auto* window = dynamic_cast<ShareNativeWindow*>(NativeWindow::Show(kResource));
    if (!window) return UI::DialogTask::Failed("no ShareNativeWindow to share with");
    if (ui::Label* label = window->title.get()) label->SetText(titleText);
    if (ui::Label* label = window->text.get()) label->SetText(bodyText);
    engine::Ref<ShareNativeWindow> ref(window);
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

}  // namespace KestruneTools::Share
