/*
 * Enters the ads module's enum and components in the registry under the prefix KestruneTools.Ads.,
 * after the window components. The video windows form a chain: the interstitial and rewarded ones
 * name VideoAdNativeWindow as their base, which itself names UI::NativeWindow.
 */
#include "toolkit/Ads/RegisterAdsComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Ads/AdsManager.h"
#include "toolkit/Ads/InterstitialNativeWindow.h"
#include "toolkit/Ads/RewardedNativeWindow.h"
#include "toolkit/Ads/WatchAdButtonView.h"
#include "toolkit/Ads/X1X3EarningView.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::Ads {

void RegisterAdsComponents(reflect::Registry& reg) {
    // Comes first because VideoAdNativeWindow below names a window type as its base.
    UI::RegisterWindowComponents(reg);
    const std::string ns = "KestruneTools.Ads.";
    reg.Enum<AdType>(ns + "AdType");
    engine::RegisterComponent<AdsManager>(reg, ns + "AdsManager");
    engine::RegisterComponent<WatchAdButtonView>(reg, ns + "WatchAdButtonView");
    engine::RegisterComponent<X1X3EarningView>(reg, ns + "X1X3EarningView");
    // Precedes the two windows that name it as their base.
    engine::RegisterComponent<VideoAdNativeWindow>(reg, ns + "VideoAdNativeWindow").Base<UI::NativeWindow>();
    engine::RegisterComponent<InterstitialNativeWindow>(reg, ns + "InterstitialNativeWindow").Base<VideoAdNativeWindow>();
    engine::RegisterComponent<RewardedNativeWindow>(reg, ns + "RewardedNativeWindow").Base<VideoAdNativeWindow>();
}

}  // namespace KestruneTools::Ads
