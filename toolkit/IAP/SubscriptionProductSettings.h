#pragma once
// A subscription product: its duration; its id has no suffix.
#include "toolkit/IAP/AbstractProductSettings.h"
#include "toolkit/IAP/SubscriptionDuration.h"

namespace KestruneTools::IAP {

class SubscriptionProductSettings : public AbstractProductSettings {
public:
    SubscriptionDuration duration = SubscriptionDuration::OneWeek;

    std::optional<std::string> GetProductIdSuffix() const override { return std::nullopt; }

    BOOST_DESCRIBE_CLASS(SubscriptionProductSettings, (AbstractProductSettings), (duration), (), ())
};

}  // namespace KestruneTools::IAP
