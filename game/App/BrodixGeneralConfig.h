#pragma once
// General balance values: which of the five camera set-ups is active (the game debug tab steps
// it), and two no-touch interstitial values shown in the config editor and read by no game path.
#include "toolkit/core/Balance/BalanceSettings.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixGeneralConfig : public KestruneTools::BalanceSettings<BrodixGeneralConfig> {
public:
    int CameraIndex = 0;
    bool showNoTouchInterstitial = true;
    float showNoTouchInterstitialTime = 7;

    BOOST_DESCRIBE_CLASS(BrodixGeneralConfig, (), (CameraIndex, showNoTouchInterstitial, showNoTouchInterstitialTime),
                         (), ())
};

}  // namespace Brodix
