/*
 * Builds the vibration switches and test buttons, then brings the availability up to date on each
 * showing. The player's switch and the log switch are bound through a getter and a setter, while
 * the availability switch has no binding and is written by hand. The handlers call the vibration
 * service directly and keep nothing of the panel.
 */
#include "toolkit/DebugTools/Framework/HapticsDebugView.h"

#include "toolkit/Services/Haptic.h"

namespace KestruneTools {

void HapticsDebugView::AwakePlaying() {
    available = &AddControl<DebugToggle>("Available");
    available->interactable = false;
    available->SetIsOnWithoutNotify(Haptic::available());
    on = &AddControl<DebugToggle>("On");
    on->interactable = Haptic::available();
    AddToggle(*on, [] { return Haptic::on(); }, [](bool value) { Haptic::SetOn(value); });
    logs = &AddControl<DebugToggle>("Logs");
    AddToggle(*logs, [] { return Haptic::settings().log; }, [](bool value) { Haptic::settings().log = value; });

    playDefault = &AddControl<DebugButton>("Default");
    playDefault->onClick.Add([] { Haptic::Vibrate(); });
    struct Strength {
        const char* title;
        HapticType type;
        DebugButton** button;
    };
    // Each row holds the address of the member that receives its button, so title, strength and
    // field stay together.
    const Strength strengths[] = {{"Light", HapticType::Light, &playLight},
                                  {"Medium", HapticType::Medium, &playMedium},
                                  {"Heavy", HapticType::Heavy, &playHeavy}};
    for (const Strength& s : strengths) {
        DebugButton& b = AddControl<DebugButton>(s.title);
        b.sameLine = true;
        // The type is copied, since the table is gone by the time of a press.
        b.onClick.Add([type = s.type] { Haptic::Vibrate(type); });
        *s.button = &b;
    }
}

void HapticsDebugView::OnEnablePlaying() {
    ECSModuleDebugPanel::OnEnablePlaying();
    // Written without notifying, as this only displays a state and is no user change.
    if (available) available->SetIsOnWithoutNotify(Haptic::available());
    if (on) on->interactable = Haptic::available();
}

}  // namespace KestruneTools
