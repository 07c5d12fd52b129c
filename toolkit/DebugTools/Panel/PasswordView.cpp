/*
 * Gathers digits as text until they match the code in length, then hides the keypad and hands the
 * comparison to the stored callback.
 */
#include "toolkit/DebugTools/Panel/PasswordView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/Panel/DebugPanelSettings.h"

#include <fmt/format.h>

namespace KestruneTools {

void PasswordView::Show(std::function<void(bool)> response) {
    // A second Show replaces the callback without answering the earlier one.
    onResponse = std::move(response);
    gameObject().SetActive(true);
    enteredPassword.clear();
}

void PasswordView::OnDigitPressed(int digit) {
    if (digit < 0 || digit > 9) {
        engine::Log::Error("PasswordView: {0} is no digit", digit);
        return;
    }
    // Leading zeros count: with code 42, pressing 0 then 4 finishes with false.
    enteredPassword += static_cast<char>('0' + digit);
    const std::string code = password();
    if (enteredPassword.size() >= code.size()) OnFinished(enteredPassword == code);
}

void PasswordView::OnFinished(bool success) {
    // Hidden before answering, so a callback that calls Show leaves the keypad open.
    gameObject().SetActive(false);
    // The answer may show the keypad again (a new callback): call a copy.
    const std::function<void(bool)> response = onResponse;
    if (response) response(success);
}

std::string PasswordView::password() { return fmt::format("{}", DebugPanelSettings::instance().password); }

bool PasswordView::shown() const { return gameObject().activeInHierarchy(); }

}  // namespace KestruneTools
