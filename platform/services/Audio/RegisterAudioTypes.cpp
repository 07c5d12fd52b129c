/*
 * Teaches the component registry how templates fill and name audio clip fields, then registers the
 * component that has one. The component's own registration serves as the mark that this has
 * already run.
 */
#include "platform/services/Audio/RegisterAudioTypes.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/services/Audio/AudioClip.h"
#include "platform/services/Audio/AudioSource.h"

namespace services {

void RegisterAudioTypes(reflect::Registry& registry) {
    if (engine::ComponentTypes::Find("services.AudioSource")) return;
    engine::ResourceFieldType ops;
    ops.load = [](void* slot, const std::string& name) {
        // The slot arrives untyped and must really point to a shared_ptr<AudioClip>.
        auto& clip = *static_cast<std::shared_ptr<AudioClip>*>(slot);
        if (name.empty()) {
            clip.reset();
            return true;
        }
        std::shared_ptr<AudioClip> loaded = AudioClip::LoadResource(name);
        // On failure the slot keeps the clip it had; only an empty name clears it.
        if (!loaded) return false;
        clip = std::move(loaded);
        return true;
    };
    ops.name = [](const void* slot) {
        const auto& clip = *static_cast<const std::shared_ptr<AudioClip>*>(slot);
        return clip ? clip->name() : std::string();
    };
    engine::ComponentTypes::AddResourceField(reflect::TypeOf<std::shared_ptr<AudioClip>>(), ops);
    engine::RegisterComponent<AudioSource>(registry, "services.AudioSource");
}

}  // namespace services
