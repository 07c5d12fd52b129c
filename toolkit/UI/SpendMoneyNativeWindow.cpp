/*
 * Opens the purchase dialog and turns its closing into a yes or no answer, passed from the OK
 * button to the waiting task through the static `success`.
 */
#include "toolkit/UI/SpendMoneyNativeWindow.h"

namespace KestruneTools::UI {

DialogTask SpendMoneyNativeWindow::Show(const std::string& moneyString) {
    auto* window = dynamic_cast<SpendMoneyNativeWindow*>(NativeWindow::Show("SpendMoneyNativeWindow"));
    if (!window) return DialogTask::Failed("no SpendMoneyNativeWindow to ask with");
    if (ui::Label* label = window->priceLabel.get()) label->SetText(moneyString);
    // Cleared for each new window, so closing without OK answers false.
    success = false;
    DialogTask task = DialogTask::Pending();
    engine::Ref<SpendMoneyNativeWindow> ref(window);
    task.CompleteWhenClosed([ref] { return static_cast<bool>(ref); }, [] { return success; });
    return task;
}

void SpendMoneyNativeWindow::OnOkSuccessPressed() {
    // Set before closing, because the task reads it once the window is gone.
    success = true;
    Close();
}

}  // namespace KestruneTools::UI
