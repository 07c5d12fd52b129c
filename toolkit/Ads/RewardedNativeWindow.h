#pragma once
// The emulated rewarded video of the switched-off ads module: a video ad with a debug button
// that fails it at once.
#include "toolkit/Ads/VideoAdNativeWindow.h"

namespace KestruneTools::Ads {

class RewardedNativeWindow : public VideoAdNativeWindow {
public:
    engine::Ref<ui::Button> debugFailInstantly;

    BOOST_DESCRIBE_CLASS(RewardedNativeWindow, (VideoAdNativeWindow), (debugFailInstantly), (), ())
};

}  // namespace KestruneTools::Ads
