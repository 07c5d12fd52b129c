/*
 * Forwards the presses of scene buttons to the static actions of the debug items, so both layouts
 * run the same code; only the jump to the next location is worked out here, from the current
 * index. The section flags are compile-time constants applied on every enabling, so a section
 * switched by other code returns to its fixed state the next time.
 */
#include "toolkit/DebugTools/Framework/ECSCommonDebugView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/Framework/GameRootDebugView.h"
#include "toolkit/DebugTools/Framework/GameTimeDebugView.h"
#include "toolkit/DebugTools/Framework/PlayerMoneyDebugView.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsView.h"

#include <exception>
#include <limits>

namespace KestruneTools {

namespace {
// An unassigned reference is skipped, so a scene may carry just some of the sections.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->SetActive(active);
}
}  // namespace

void ECSCommonDebugView::OnEnable() {
    SetActive(gameRootParent, gameRoot);
    if (ui::Button* b = resetButton.get()) b->interactable = true;
    SetActive(moneyParent, money);
    SetActive(locationsParent, locations);
    SetActive(timeParent, time);
    SetActive(levelParent, level);
    SetActive(bonusParent, bonus);
}

void ECSCommonDebugView::OnResetPressed() { GameRootDebugView::ResetGame(); }
void ECSCommonDebugView::OnEmailSavePressed() { GameRootDebugView::EmailSave(); }
void ECSCommonDebugView::OnX10Pressed() { PlayerMoneyDebugView::Multiply(10); }
void ECSCommonDebugView::OnDiv10Pressed() { PlayerMoneyDebugView::Multiply(0.1); }

void ECSCommonDebugView::OnNextLocationPressed() {
    using ECSGame::Locations::LocationsController;
    LocationsController* controller = ECSGame::LocationsView::controller();
    if (!controller) {
        engine::Log::Error("no next location: there is no locations controller");
        return;
    }
    try {
        // Reading the index can throw, so it shares the try with the jump, and a failure ends as a
        // log line.
        const int current = LocationsController::currLocationInd();
        // At the largest int, current + 1 would overflow, which is undefined for a signed int; the
        // press is then dropped without a log. No other upper limit is checked here: index 4 asks
        // for 5.
        if (current == std::numeric_limits<int>::max()) return;
        controller->DebugChangeLocation(current + 1);
    } catch (const std::exception& ex) {
        engine::Log::Error("no next location: {0}", ex.what());
    }
}

void ECSCommonDebugView::OnXDot25TimePressed() { GameTimeDebugView::SetSpeed(0.25f); }
void ECSCommonDebugView::OnXDot50TimePressed() { GameTimeDebugView::SetSpeed(0.5f); }
void ECSCommonDebugView::OnX1TimePressed() { GameTimeDebugView::SetSpeed(1); }
void ECSCommonDebugView::OnX2TimePressed() { GameTimeDebugView::SetSpeed(2); }
void ECSCommonDebugView::OnX4TimePressed() { GameTimeDebugView::SetSpeed(4); }

}  // namespace KestruneTools
