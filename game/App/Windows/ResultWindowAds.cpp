/*
 * Asks for an ad on behalf of a window and closes the window when the answer comes. The number of
 * the showing is taken at the request and compared at the answer, so both ad functions act only on
 * the showing that asked.
 */
#include "game/App/Windows/ResultWindowAds.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"

#include <cmath>

namespace Brodix::UI {

void RewardedThenClose(Viv3AWindow& window, const WindowShowing& showing, bool& resultFlag, AdPlacement placement) {
    // Copied now because the callback holds `showing` by reference and sees its later value. Asked
    // at 5, a window hidden and shown again stands at 7, so the answer for 5 is ignored.
    const auto asked = showing.current();
    LevelLinks::Rewarded({&window,
                          [&window, &showing, &resultFlag, asked](bool earned) {
                              if (!showing.Is(asked)) return;
                              window.ResetButtonPressed();
                              // Without a reward the window stays open, its press guard already
                              // released, so the player can choose again.
                              if (!earned) return;
                              // Set before Close, so whatever runs on closing already sees the
                              // result.
                              resultFlag = true;
                              window.Close();
                          }},
                         placement);
}

void InterstitialThenClose(Viv3AWindow& window, const WindowShowing& showing, AdPlacement placement) {
    const auto asked = showing.current();
    LevelLinks::Interstitial({&window,
                              [&window, &showing, asked] {
                                  if (!showing.Is(asked)) return;
                                  window.ResetButtonPressed();
                                  window.Close();
                              }},
                             placement);
}

float NoThanksDelay() {
    const float delay = GameConfig::Current().noThanksDelay;
    // Infinity is refused as well as NaN and negatives; 0 is a valid delay.
    if (std::isfinite(delay) && delay >= 0.0f) return delay;
    engine::Log::Error("GameConfig.noThanksDelay {0} is not a delay: no thanks shows at once", delay);
    return 0.0f;
}

}  // namespace Brodix::UI
