/*
 * Enters the sound, music, audio and frame-rate switches in the registry under the prefix
 * KestruneTools.UI., each with ToggleView as its base, after the widget components they build on.
 */
#include "toolkit/Audio/RegisterAudioSettingsComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Audio/AudioSettingsView.h"
#include "toolkit/Audio/HighFPSSettingsView.h"
#include "toolkit/Audio/MusicSettingsView.h"
#include "toolkit/Audio/SoundSettingsView.h"
#include "toolkit/UI/RegisterWidgetComponents.h"

namespace KestruneTools::UI {

void RegisterAudioSettingsComponents(reflect::Registry& reg) {
    // Comes first because every registration below refers to ToggleView as a base.
    RegisterWidgetComponents(reg);
    const std::string ns = "KestruneTools.UI.";
    engine::RegisterComponent<AudioSettingsView>(reg, ns + "AudioSettingsView").Base<ToggleView>();
    engine::RegisterComponent<MusicSettingsView>(reg, ns + "MusicSettingsView").Base<ToggleView>();
    engine::RegisterComponent<SoundSettingsView>(reg, ns + "SoundSettingsView").Base<ToggleView>();
    engine::RegisterComponent<HighFPSSettingsView>(reg, ns + "HighFPSSettingsView").Base<ToggleView>();
}

}  // namespace KestruneTools::UI
