/*
 * Shows a yes/no question and turns the button press that hides the window into the result of a
 * DialogTask, which watches the window's shown state and then reads its answer.
 */
#include "toolkit/UI/YesNoWindow.h"

#include "platform/base/Log.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::UI {

DialogTask YesNoWindow::Show(const std::string& questionText, const engine::TemplateAsset& windowTemplate) {
    YesNoWindow* window = Windows::Get<YesNoWindow>(windowTemplate, false);
    if (!window) {
        Windows::ReportMissing(typeid(YesNoWindow), "ask with");
        return DialogTask::Failed("no YesNoWindow to ask with");
    }
    if (ui::Label* label = window->question.get()) label->SetText(questionText);
    window->yes = false;
    window->SetShown(true);

    DialogTask task = DialogTask::Pending();
    // Both lambdas hold a Ref, so a window destroyed while open reads as closed and answered no.
    engine::Ref<YesNoWindow> ref(window);
    task.CompleteWhenClosed([ref] { return ref && ref->shown(); }, [ref] { return ref && ref->yes; });
    return task;
}

void YesNoWindow::OnYesPressed() {
    // Set before hiding, since the task takes the answer once the window is hidden.
    yes = true;
    SetShown(false);
}

void YesNoWindow::OnNoPressed() {
    yes = false;
    SetShown(false);
}

}  // namespace KestruneTools::UI
