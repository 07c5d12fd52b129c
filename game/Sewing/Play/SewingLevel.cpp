/*
 * Awake publishes this component as the level that SewingManager reads.
 */
#include "game/Sewing/Play/SewingLevel.h"

namespace Sewing {

void SewingLevel::Awake() { instance_ = engine::Ref<SewingLevel>(this); }

}  // namespace Sewing
