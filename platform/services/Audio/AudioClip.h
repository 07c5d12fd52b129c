#pragma once
// A content sound named in templates: {"resource": "sounds/MusicCalm"} is content/sounds/
// MusicCalm.wav (or .ogg). The clip is only the name of a file that exists; the audio device
// decodes it when something plays it (IAudio::Load), once per name.
#include <memory>
#include <string>

namespace services {

class AudioClip {
public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    // The clip of a content sound, or null when no such file exists.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& name);
    // The sound's file, empty when none exists: content/<name>.wav, else .ogg.
    static std::string FileOf(const std::string& name);

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace services
