/*
 * Turns the money controller's answer about running income multipliers into a badge that is filled
 * and shown, or hidden as a whole.
 */
#include "toolkit/ECSGame/Money/IncomeMultiplierView.h"

#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <limits>

namespace KestruneTools::ECSGame::Player::Money {

void IncomeMultiplierView::UpdateView() {
    PlayerMoneyController* controller = PlayerMoneyController::instance();
    if (!controller) {
        if (engine::SceneObject* parent = activeParent.get()) parent->SetActive(false);
        return;
    }
    const auto [multiplier, seconds] = controller->GetIncomeMultiplierDuration();
    // The time left doubles as the running flag: the largest float means that no multiplier runs,
    // so 30 seconds passes this test, and the huge value never reaches the label as text.
    const bool running = seconds < std::numeric_limits<float>::max();
    if (engine::SceneObject* parent = activeParent.get()) parent->SetActive(running);
    if (!running) return;
    if (ui::Label* label = multiplierLabel.get()) label->SetText("x" + Utils::ToString(multiplier, 0));
    if (ui::Label* label = remainingTime.get()) label->SetText("(" + Utils::ToShownTime(seconds) + ")");
}

}  // namespace KestruneTools::ECSGame::Player::Money
