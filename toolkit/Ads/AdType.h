#pragma once
// The kinds of ads of the toolkit's own (switched-off) ads module.
#include <boost/describe/enum.hpp>

namespace KestruneTools::Ads {

BOOST_DEFINE_ENUM_CLASS(AdType, RewardedVideo, Interstitial, Banner)

}  // namespace KestruneTools::Ads
