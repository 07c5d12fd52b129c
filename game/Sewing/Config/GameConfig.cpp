#include "game/Sewing/Config/GameConfig.h"

#include "game/Sewing/Host/ITightButton.h"

namespace Brodix {

const GameConfig& GameConfig::Current() {
    if (const GameConfig* live = instance()) return *live;
    // Never destroyed: a component outlives no engine state at exit.
    static const GameConfig* const defaults = new GameConfig();
    return *defaults;
}

void GameConfig::Update() {
    // No button in this scene (or another kind of component): nothing to keep in step.
    auto* button = dynamic_cast<ITightButton*>(tightButton.get());
    if (!button) return;
    if (buttonTighting && !button->IsEnabled()) {
        button->Enable();
    } else if (!buttonTighting && button->IsEnabled()) {
        button->Disable();
    }
}

}  // namespace Brodix
