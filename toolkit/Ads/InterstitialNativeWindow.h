#pragma once
// The emulated interstitial of the switched-off ads module: a video ad with nothing added.
#include "toolkit/Ads/VideoAdNativeWindow.h"

namespace KestruneTools::Ads {

class InterstitialNativeWindow : public VideoAdNativeWindow {
public:
    BOOST_DESCRIBE_CLASS(InterstitialNativeWindow, (VideoAdNativeWindow), (), (), ())
};

}  // namespace KestruneTools::Ads
