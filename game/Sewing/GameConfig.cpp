#include "game/Sewing/GameConfig.h"

namespace Brodix {

const GameConfig& GameConfig::Current() {
    if (const GameConfig* live = instance()) return *live;
    // Never destroyed: a component outlives no engine state at exit.
    static const GameConfig* const defaults = new GameConfig();
    return *defaults;
}

void GameConfig::Update() {
    engine::Component* button = tightButton.get();
    if (!button) return;  // no button in this scene: nothing to keep in step
    if (buttonTighting && !button->enabled()) {
        button->SetEnabled(true);
    } else if (!buttonTighting && button->enabled()) {
        button->SetEnabled(false);
    }
}

}  // namespace Brodix
