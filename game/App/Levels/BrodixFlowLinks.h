#pragma once
// The calls that the levels controller's debug jumps and the game's debug tabs make into the
// screen flow (BrodixWindows) and the toys closet, which are not built yet. Each of those
// classes fills its entry when it is created, with itself as the owner, so a destroyed one is
// never called:
//   BrodixFlowLinks::showMainMenuWindow = {this, [this] { ShowMainMenuWindow(); }};
// Callers go through the operations below, which run the entry while it is set and otherwise
// do nothing but log "<call> skipped: <what> is not in the game".
#include "platform/services/SdkCallback.h"

namespace Brodix {

class BrodixFlowLinks {
public:
    // BrodixWindows.ShowMainMenuWindow, GoToNextLevel(isBonus) and ShowClosetWindow.
    static inline services::SdkCallback<> showMainMenuWindow;
    static inline services::SdkCallback<bool> goToNextLevel;
    static inline services::SdkCallback<> showClosetWindow;
    // ToysCloset.UnlockFloor with the forced set, when a toys closet exists.
    static inline services::SdkCallback<> unlockClosetFloor;

    static void ShowMainMenuWindow();
    static void GoToNextLevel(bool isBonus);
    static void ShowClosetWindow();
    static void UnlockClosetFloor();

    static void Reset();
};

}  // namespace Brodix
