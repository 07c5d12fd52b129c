/*
 * Publishes each new config in Awake, replacing the earlier one.
 */
#include "game/Line/LineConfig.h"

namespace Line {

void LineConfig::Awake() { instance_ = engine::Ref<LineConfig>(this); }

}  // namespace Line
