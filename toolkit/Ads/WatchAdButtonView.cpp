/*
 * Both subscription overloads leave their callback unused, so it ends with the call.
 */
#include "toolkit/Ads/WatchAdButtonView.h"

namespace KestruneTools::Ads {

void WatchAdButtonView::SubscribeAdWatched(std::function<void(bool)>) {}

void WatchAdButtonView::SubscribeAdWatched(std::function<void()>) {}

}  // namespace KestruneTools::Ads
