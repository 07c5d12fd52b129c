#pragma once
// The ad SDK integration's ids for one platform.
#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

struct GoogleMobileAdsPlatformSettings {
    std::string appId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
};
BOOST_DESCRIBE_STRUCT(GoogleMobileAdsPlatformSettings, (), (appId, rewardedAdUnitId, interstitialAdUnitId))

}  // namespace KestruneTools
