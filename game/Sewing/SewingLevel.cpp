/*
 * Publishes each level through instance() as it awakes, replacing any earlier one.
 */
#include "game/Sewing/SewingLevel.h"

namespace Sewing {

void SewingLevel::Awake() { instance_ = engine::Ref<SewingLevel>(this); }

}  // namespace Sewing
