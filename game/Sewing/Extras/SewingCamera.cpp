/*
 * Drops the outline effect in Awake only if both config switches are off; an empty outliner is
 * left alone.
 */
#include "game/Sewing/Extras/SewingCamera.h"

#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Scene/Object.h"
#include "platform/render/Outline/OutlineEffect.h"

namespace Sewing {

void SewingCamera::Awake() {
    const auto& config = Brodix::GameConfig::Current();
    if (!config.needleVisible && !config.useOutlinesOnWinLose && outliner) engine::Destroy(outliner.get());
}

}  // namespace Sewing
