/*
 * Keeps a subscription's flags, texts and product list as plain data, unset by default; code that
 * walks the Boost.Describe metadata finds a field through the describe list below.
 */
#pragma once
// The subscription offer of the purchase settings.
#include "toolkit/IAP/SubscriptionProductSettings.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace KestruneTools::IAP {

struct SubscriptionSettings {
    bool exists = false;
    bool freeTrialExists = false;
    std::vector<SubscriptionProductSettings> products;
    std::string title;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(SubscriptionSettings, (), (exists, freeTrialExists, products, title, description))

}  // namespace KestruneTools::IAP
