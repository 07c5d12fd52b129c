#pragma once
// How long a subscription runs; the values are days.
#include <boost/describe/enum.hpp>

namespace KestruneTools::IAP {

enum class SubscriptionDuration { OneWeek = 7, OneMonth = 30, ThreeMonths = 90, SixMonths = 180, OneYear = 365 };
BOOST_DESCRIBE_ENUM(SubscriptionDuration, OneWeek, OneMonth, ThreeMonths, SixMonths, OneYear)

}  // namespace KestruneTools::IAP
