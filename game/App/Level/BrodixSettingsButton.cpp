/*
 * Ties the widget's press to LevelLinks::openSettings, which is read at the press, so it may be
 * set after Awake.
 */
#include "game/App/Level/BrodixSettingsButton.h"

#include "game/App/Level/LevelLinks.h"

namespace Brodix {

void BrodixSettingsButton::Awake() {
    ComponentHasInstance::Awake();
    if (ui::Button* button = _button.get())
        button->onClick.Add(engine::Ref<BrodixSettingsButton>(this),
                            [] { LevelLinks::Call(LevelLinks::openSettings, "the settings window"); });
}

}  // namespace Brodix
