/*
 * Subscribes to the button once, at Awake; the manager and the placement are read at each click,
 * so later changes to either take effect.
 */
#include "game/App/Sound/ButtonOnClickSound.h"

#include "game/App/Sound/BrodixSoundManager.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"

namespace Brodix {

void ButtonOnClickSound::Awake() {
    ui::Button* button = GetComponent<ui::Button>();
    if (!button) return;
    button->onClick.Add(engine::Ref<ButtonOnClickSound>(this), [this] {
        if (BrodixSoundManager* sound = BrodixSoundManager::instance()) sound->Play(soundPlacement);
    });
}

}  // namespace Brodix
