/*
 * Keeps the undo quota of the level and handles its payment. Init publishes the policy before it
 * fills the quota and redraws the button. Each counted undo lowers the quota; the base policy
 * refills it below zero, while the per-level policy lets it sink. The price comes from the config
 * at the time of each call.
 */
#include "game/Sewing/Undo/UndoManager.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Undo/UndoManager_3UndoPerLevel.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include <climits>
#include <exception>

namespace Brodix {

void UndoManager::Init() {
    instance_ = engine::Ref<UndoManager>(this);
    ResetUndos();
    UpdateUndoView();
}

void UndoManager::AdWatched() { ResetUndos(); }

void UndoManager::UpdateUndoView() { Sewing::InLevelButtons::updateUndoView.Run(); }

void UndoManager::ResetUndos() { SetUndosCount(maxUndos()); }

void UndoManager::UndoStep() {
    if (Steps() <= 0) return;
    // With a quota of 2, the undos leave 1, then 0; the third reaches -1 and refills to 2.
    SetUndosCount(UndosCount() - 1);
    if (UndosCount() < 0) ResetUndos();
}

bool UndoManager::CanBuyUndo() const {
    const auto* money = KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance();
    // A missing controller or an unreadable balance counts as not affordable.
    if (!money) return false;
    try {
        return money->amount() >= static_cast<double>(GameConfig::Current().undoPrice);
    } catch (const std::exception& e) {
        engine::Log::Error("the coin balance cannot be read: {0}", e.what());
        return false;
    }
}

void UndoManager::BuyUndo() {
    auto* money = KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance();
    if (!money) {
        engine::Log::Error("an undo was bought without a money controller to pay it");
        return;
    }
    money->PayMoney(static_cast<double>(GameConfig::Current().undoPrice), "");
}

void UndoManager::OnDestroy() {
    // Another policy may already have published itself, so only the one still published clears the
    // reference.
    if (instance_.get() == this) instance_.reset();
}

int UndoManager_3UndoPerLevel::maxUndos() const { return GameConfig::Current().undoPerLevelCount; }

int UndoManager_3UndoPerLevel::undosForAds() const { return GameConfig::Current().undoForRvCount; }

void UndoManager_3UndoPerLevel::UndoStep() {
    if (Steps() <= 0) return;
    // Coins may keep paying for undos below zero; the quota is clamped only against wrapping.
    if (UndosCount() > INT_MIN) SetUndosCount(UndosCount() - 1);
}

void UndoManager_3UndoPerLevel::AdWatched() {
    // Sets the quota rather than adding to it: with a refill of 3, a quota of -2 becomes 3, not 1.
    SetUndosCount(undosForAds());
    UpdateUndoView();
}

}  // namespace Brodix
