/*
 * Fills in the share dialog and returns a task for its answer.
 */
#include "toolkit/Services/Share/ShareNativeWindow.h"

namespace KestruneTools::Share {

UI::DialogTask ShareNativeWindow::Show(const std::string& titleText, const std::string& bodyText) {
    // The cast of a null stays null, so a missing window and one of another type both end in the
    // failed task.
    auto* window = dynamic_cast<ShareNativeWindow*>(NativeWindow::Show(kResource));
    if (!window) return UI::DialogTask::Failed("no ShareNativeWindow to share with");
    if (ui::Label* label = window->title.get()) label->SetText(titleText);
    if (ui::Label* label = window->text.get()) label->SetText(bodyText);
    return window->AskOkCancel(window->okButton.get(), window->cancelButton.get(), success);
}

}  // namespace KestruneTools::Share
