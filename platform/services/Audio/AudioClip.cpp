/*
 * Finds a sound's file by trying .wav before .ogg, and makes a clip only for a name that has one.
 */
#include "platform/services/Audio/AudioClip.h"

#include "platform/engine/Scene/Resources.h"

#include <filesystem>
#include <system_error>

namespace services {

std::string AudioClip::FileOf(const std::string& name) {
    for (const char* ext : {".wav", ".ogg"}) {
        const auto path = engine::Resources::PathOf(name, ext);
        std::error_code ec;
        // The error_code overload makes an unreadable path count as missing instead of throwing.
        if (path && std::filesystem::is_regular_file(*path, ec)) return path->string();
    }
    return {};
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& name) {
    if (name.empty() || FileOf(name).empty()) return nullptr;
    return std::make_shared<AudioClip>(name);
}

}  // namespace services
