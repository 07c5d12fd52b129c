/*
 * Switches the offer object by premium state and level. Start settles the first state, and for a
 * premium player it never starts the routine. Otherwise Check polls, showing the offer once the
 * level is reached and hiding it when premium arrives.
 */
#include "game/App/BrodixNoAdsView.h"

#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/PublisherSdk.h"
#include "toolkit/ECSGame/LocationsController.h"

#include <exception>

namespace Brodix {

namespace {
// A result of -1 stays below any threshold of 0 or more.
int CurrentLocationIndex() {
    try {
        return KestruneTools::ECSGame::Locations::LocationsController::currLocationInd();
    } catch (const std::exception&) {
        return -1;  // no locations entity (yet)
    }
}
}  // namespace

bool BrodixNoAdsView::AvailableByLevel() const {
    return CurrentLocationIndex() >= GameConfig::Current().showAdsAfterLevel;
}

void BrodixNoAdsView::SetParentActive(bool active) {
    if (engine::SceneObject* p = parent.get()) {
        if (p->activeSelf() != active) p->SetActive(active);
    }
}

void BrodixNoAdsView::Start() {
    if (services::PublisherSdk::Get().IsPremium()) {
        SetParentActive(false);
        return;
    }
    StartRoutine(Check());
    // Check hides the offer only for premium players, so hiding it for a low level happens here.
    if (!AvailableByLevel()) SetParentActive(false);
}

engine::Routine BrodixNoAdsView::Check() {
    for (;;) {
        if (services::PublisherSdk::Get().IsPremium()) {
            SetParentActive(false);
            co_return;
        }
        engine::SceneObject* p = parent.get();
        if (AvailableByLevel() && p && !p->activeSelf()) p->SetActive(true);
        co_await engine::WaitRealSeconds(1);
    }
}

}  // namespace Brodix
