#pragma once
// The ad mediation SDK integration's ids for one platform.
#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

struct MaxSDKPlatformSettings {
    bool enabled = false;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
};
BOOST_DESCRIBE_STRUCT(MaxSDKPlatformSettings, (), (enabled, rewardedAdUnitId, interstitialAdUnitId, bannerAdUnitId))

}  // namespace KestruneTools
