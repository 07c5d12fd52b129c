/*
 * Flips the auto-tighten toggle on a press and, while it is on, asks the level's needle to pull
 * tight from Update. Enable and Disable switch the shared SewingLineConfig between button
 * tightening and drag tightening, with manualTightValue carrying the level's own power from one to
 * the other. ShowToggle draws isActive, so a change to that flag needs a ShowToggle call after it.
 */
#include "game/Sewing/Extras/SewingAutotightButton.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/ISewingNeedle.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"

namespace Brodix {

void SewingAutotightButton::Awake() {
    ComponentHasInstance<SewingAutotightButton>::Awake();
    if (ui::Button* b = button.get()) {
        // The callback looks the component up through a Ref at press time, so a press after it is
        // gone does nothing.
        engine::Ref<SewingAutotightButton> self(this);
        b->onClick.Add(self, [self] {
            if (SewingAutotightButton* me = self.get()) me->Toggle();
        });
    }
}

void SewingAutotightButton::Start() {
    if (!GameConfig::Current().buttonTighting && button) button->gameObject().SetActive(false);
}

void SewingAutotightButton::ShowToggle() {
    if (ui::Image* on = activeImage.get()) on->gameObject().SetActive(isActive);
    if (ui::Button* b = button.get()) {
        // Only the active image's object is switched on and off; unactiveImage just serves as the
        // target graphic while the toggle is off.
        ui::Image* shown = isActive ? activeImage.get() : unactiveImage.get();
        b->targetGraphic = engine::Ref<ui::Graphic>(shown);
    }
}

void SewingAutotightButton::Toggle() {
    isActive = !isActive;
    ShowToggle();
}

void SewingAutotightButton::Enable() {
    isEnabled_ = true;
    if (button) button->gameObject().SetActive(true);
    isActive = false;
    ShowToggle();
    if (Sewing::SewingLineConfig* config = Sewing::SewingLineConfig::instance()) {
        // Read before the overwrite below, because Disable writes this value back.
        manualTightValue = config->tightManualValue;
        config->tightThread = false;
        config->tightManualValue = kButtonTightPower;
    }
}

void SewingAutotightButton::Disable() {
    isEnabled_ = false;
    if (button) button->gameObject().SetActive(false);
    if (Sewing::SewingLineConfig* config = Sewing::SewingLineConfig::instance()) {
        config->tightThread = true;
        config->tightManualValue = manualTightValue;
    }
}

void SewingAutotightButton::UpdateState() {
    const bool on = GameConfig::Current().buttonTighting;
    if (on && isEnabled_) {
        Enable();
    } else if (!on && isEnabled_) {
        Disable();
    }
}

void SewingAutotightButton::Update() {
    if (!isActive) return;
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    // A finished level gets no more pulls, even with the toggle still on.
    if (!manager || manager->isFinished) return;
    if (Sewing::ISewingNeedle* needle = manager->sewingNeedle()) needle->TryPullTight();
}

}  // namespace Brodix
