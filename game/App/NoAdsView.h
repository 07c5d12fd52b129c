#pragma once
// The no-ads product's view. It adds no behaviour to the toolkit's purchasable-product view,
// which is not built yet; until it is, this derives from the plain component.
#include "platform/engine/Scene/Component.h"

namespace Brodix {

class NoAdsView : public engine::Component {};

}  // namespace Brodix
