/*
 * Swaps the shared config's line speed for the level's own and puts the saved value back on finish
 * or destruction while _useEditSpeed is set.
 */
#include "game/Sewing/Play/CurrentSpeedLine.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingManager.h"

namespace Brodix {

void CurrentSpeedLine::Start() {
    GameConfig* config = GameConfig::instance();
    if (!config) return;
    _cofigSpeedLine = config->lineSpeed;
    config->lineSpeed = _lineSpeed;
    applied_ = true;
}

void CurrentSpeedLine::Restore() {
    // Without applied_, a restore before Start had saved anything would write the default 0 into
    // the config.
    if (GameConfig* config = GameConfig::instance(); config && applied_) config->lineSpeed = _cofigSpeedLine;
    applied_ = false;
    // Ends the per-frame check and keeps OnDestroy from restoring a second time.
    _useEditSpeed = false;
}

void CurrentSpeedLine::LateUpdate() {
    const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    if (_useEditSpeed && manager && manager->isFinished) Restore();
}

void CurrentSpeedLine::OnDestroy() {
    if (_useEditSpeed) Restore();
}

}  // namespace Brodix
