/*
 * Turns clicks on the neighbouring button into a vibration and a sound; Awake subscribes
 * OnPressed, which uses one sound player shared by all buttons.
 */
#include "toolkit/UI/KRTButton.h"

#include "platform/base/Log.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/Services/Haptic.h"

#include <utility>

namespace KestruneTools::UI {

namespace {
KRTButton::SoundPlayer& soundPlayer() {
    // Built on first use, so SetSoundPlayer works whatever the order of static initialisation.
    static KRTButton::SoundPlayer player;
    return player;
}
}  // namespace

void KRTButton::SetSoundPlayer(SoundPlayer player) { soundPlayer() = std::move(player); }

void KRTButton::Awake() {
    button = GetComponent<ui::Button>();
    if (!button) {
        engine::Log::Error("KRTButton on '{0}' without a Button", name());
        return;
    }
    button->onClick.Add(engine::Ref<KRTButton>(this), [this] { OnPressed(); });
}

void KRTButton::OnPressed() {
    if (haptic) Haptic::Vibrate();
    if (sound.empty()) return;
    if (soundPlayer()) {
        soundPlayer()(sound);
    } else if (!audioMissingLogged_) {
        // The flag belongs to this button, so each silent button logs once.
        audioMissingLogged_ = true;
        engine::Log::Error("audio is not enabled");
    }
}

}  // namespace KestruneTools::UI
