#pragma once
// A scene component kept for the scenes that carry it; it has no behaviour.
#include "platform/engine/Scene/Component.h"

namespace Brodix {

class NoTouchInterstitialDetector : public engine::Component {};

}  // namespace Brodix
