#pragma once
// The switched-off purchase module's settings asset: its products (consumables,
// non-consumables, the subscription offer), store account values and the mode it would run in.
#include "toolkit/IAP/ConsumableProductSettings.h"
#include "toolkit/IAP/Mode.h"
#include "toolkit/IAP/NonConsumableProductSettings.h"
#include "toolkit/IAP/SubscriptionSettings.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace KestruneTools::IAP {

class IAPSettings : public SettingsScriptable<IAPSettings> {
public:
    bool logs = true;
    bool customTeamId = false;
    std::string appleSKU;
    std::string appleTeamID;
    std::vector<ConsumableProductSettings> consumables;
    std::vector<NonConsumableProductSettings> nonConsumables;
    SubscriptionSettings subscription;
    bool IOSRestorePurchasesButtonExists = false;
    std::vector<std::string> deletedProductIds;
    Mode defaultModeInEditor = Mode::Mocked;
    Mode defaultModeInBuild = Mode::Real;

    BOOST_DESCRIBE_CLASS(IAPSettings, (),
                         (logs, customTeamId, appleSKU, appleTeamID, consumables, nonConsumables, subscription,
                          IOSRestorePurchasesButtonExists, deletedProductIds, defaultModeInEditor, defaultModeInBuild),
                         (), ())
};

}  // namespace KestruneTools::IAP
