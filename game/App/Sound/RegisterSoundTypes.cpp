/*
 * Enters the sound enum, the clip struct and the sound components in the reflection registry under
 * "Brodix." names, after the platform's audio types. One component name doubles as the marker that
 * the batch is done, which is how repeat calls end early.
 */
#include "game/App/Sound/RegisterSoundTypes.h"

#include "game/App/Sound/BrodixMusicManager.h"
#include "game/App/Sound/BrodixMusicSettingsView.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/App/Sound/BrodixSoundSettingsView.h"
#include "game/App/Sound/ButtonOnClickSound.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/services/Audio/RegisterAudioTypes.h"
#include "toolkit/UI/RegisterWidgetComponents.h"

namespace Brodix {

void RegisterSoundTypes(reflect::Registry& registry) {
    services::RegisterAudioTypes(registry);
    // RegisterAudioTypes sits above this test and so runs on every call; only what follows is held
    // to one run. A new type belongs below this line, or it would be registered again each time.
    if (engine::ComponentTypes::Find("Brodix.BrodixSoundManager")) return;
    // The settings switches derive from the toolkit's ToggleView.
    KestruneTools::UI::RegisterWidgetComponents(registry);
    registry.Enum<SoundPlacement>("Brodix.SoundPlacement");
    registry.Struct<BrodixAudioClip>("Brodix.BrodixAudioClip");
    engine::RegisterComponent<BrodixSoundManager>(registry, "Brodix.BrodixSoundManager");
    engine::RegisterComponent<BrodixMusicManager>(registry, "Brodix.BrodixMusicManager");
    engine::RegisterComponent<ButtonOnClickSound>(registry, "Brodix.ButtonOnClickSound");
    engine::RegisterComponent<BrodixSoundSettingsView>(registry, "Brodix.BrodixSoundSettingsView")
        .Base<KestruneTools::UI::ToggleView>();
    engine::RegisterComponent<BrodixMusicSettingsView>(registry, "Brodix.BrodixMusicSettingsView")
        .Base<KestruneTools::UI::ToggleView>();
}

}  // namespace Brodix
