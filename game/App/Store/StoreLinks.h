#pragma once
// The calls the shop windows make into parts of the game that live above them or are not
// built yet: the coin payout effect (which flies the coins to the counter and credits them)
// and the in-level hint button's sparkle. Each of those classes fills its entry when it is
// created, with itself as the owner, so a destroyed one is never called.
//   StoreLinks::coinPayout = {this, [this](int coins) { Play(coins); }};
// Without a payout effect the coins are credited at once through the money controller, so a
// granted reward is never lost.
#include "platform/services/SdkCallback.h"

namespace Brodix {

class StoreLinks {
public:
    // BrodixCoinPayout: shows the flight of `coins` and credits them when it lands.
    static inline services::SdkCallback<int> coinPayout;
    // BrodixTipButton.Spark: the hint button's sparkle after a hint purchase.
    static inline services::SdkCallback<> sparkTipButton;

    // Through the payout effect while one lives; else straight to the root's money
    // controller (logged as an error when there is none either).
    static void PayCoins(int coins);
    static void SparkTipButton() { sparkTipButton.Run(); }
    static void Reset();
};

}  // namespace Brodix
