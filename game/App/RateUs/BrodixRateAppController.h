#pragma once
// Keeps how often the rate-us request was shown (RateUsData.showTimes, saved with the world;
// -1 means never again) and decides whether the request is due: never shown, and the current
// level index at least GameConfig.showAdsAfterLevel - 1. The record is made with a fresh world
// and when a loaded world has none (a save from before it existed).
//
// Nothing in the game's flow asks for the request yet. TryShowRateUs is the gate that counts a
// showing by itself; a flow that shows the window (which counts its own showings) calls
// BrodixRateAppWindow::ShowIfDue instead:
//   if (auto* window = Brodix::UI::BrodixRateAppWindow::ShowIfDue()) window->SubscribeOnClosed(next);
#include "game/App/RateUsData.h"
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

class BrodixRateAppController : public KestruneTools::ECSGame::Controller {
public:
    // Raised each time the request counts as shown.
    engine::Event<> RateShown;

    void InitDefault() override;
    void OnInited() override;
    int updateEvery() const override { return 30; }

    // The single entity holding RateUsData, and that record.
    static ecs::Entity entity();
    static RateUsData data();

    // showTimes is 0 and the current level index is at least showAdsAfterLevel - 1. False
    // (logged) when there is no current level to read.
    bool IsRateUsToShow() const;
    // When due: counts a showing, raises RateShown and answers true; else false.
    bool TryShowRateUs();
    // Counts a showing and raises RateShown.
    void StateAsShown();
    // showTimes + 1, except that "never again" (-1) stays and the count stops at its maximum.
    void IncrementShown();
    // showTimes = -1.
    void NeverShowAgain();
    // A new entity holding RateUsData with showTimes 0.
    void CreateEntity();
};

}  // namespace Brodix
