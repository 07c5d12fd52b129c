#pragma once
// The ad steps the lose, special-level and bonus-interruption windows share. Each is asked for
// the window's current showing (the caller has taken the one-press guard); its answer does
// nothing once that showing has ended, else releases the guard and closes the window: an
// interstitial always, a rewarded video only when earned, after setting the window's result
// flag. The window owns the answer, so one that arrives after the window is gone is dropped.
//   if (!TryPressButton()) return;
//   RewardedThenClose(*this, showing_, SkipPressed, AdPlacement::loseLevel_restart_fs);
#include "game/App/AdPlacement.h"
#include "game/App/UI/Viv3AWindow.h"
#include "game/App/Windows/WindowShowing.h"

namespace Brodix::UI {

void RewardedThenClose(Viv3AWindow& window, const WindowShowing& showing, bool& resultFlag, AdPlacement placement);
void InterstitialThenClose(Viv3AWindow& window, const WindowShowing& showing, AdPlacement placement);

// GameConfig.noThanksDelay in seconds; 0, with an error, when it is negative or not a number.
float NoThanksDelay();

}  // namespace Brodix::UI
