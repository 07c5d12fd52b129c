#pragma once
// How the shop windows reach what lives above their module or is not built yet: the SDK
// wrapper's hint-pack purchase and localised prices (set by the game's registration) and the
// in-level hint button's sparkle (set by the button when it is created, with itself as the
// owner, so a destroyed one is never called).
//   StoreLinks::sparkTipButton = {this, [this] { Spark(); }};
// Without a purchase hook a purchase is logged and answered as failed; without a price hook
// every price reads empty (the configured one is shown).
#include "platform/services/SdkCallback.h"

#include <functional>
#include <string>

namespace Brodix {

class StoreLinks {
public:
    using PurchaseHook = std::function<void(int itemIndex, services::SdkCallback<bool, int> onSuccess)>;

    // BrodixHalcyraManager.Purchase and GetLocalizedProductPrice.
    static inline PurchaseHook purchase;
    static inline std::function<std::string(int itemIndex)> localizedPrice;
    // BrodixTipButton.Spark: the hint button's sparkle after a hint purchase.
    static inline services::SdkCallback<> sparkTipButton;

    static void Purchase(int itemIndex, services::SdkCallback<bool, int> onSuccess);
    static std::string LocalizedPrice(int itemIndex) { return localizedPrice ? localizedPrice(itemIndex) : std::string(); }
    static void SparkTipButton() { sparkTipButton.Run(); }
    // Through the coin payout effect while one lives (the coins fly to the counter and are
    // credited as they land); else credited at once through the money controller, so a
    // granted reward is never lost (logged as an error when there is no controller either).
    static void PayCoins(int coins);
    static void Reset();
};

}  // namespace Brodix
