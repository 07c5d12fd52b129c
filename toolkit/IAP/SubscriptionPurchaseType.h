#pragma once
// Whether a subscription purchase started a subscription or prolonged one.
#include <boost/describe/enum.hpp>

namespace KestruneTools::IAP {

BOOST_DEFINE_ENUM_CLASS(SubscriptionPurchaseType, NewSubscriptionActivation, ExistingSubscriptionProlongation)

}  // namespace KestruneTools::IAP
