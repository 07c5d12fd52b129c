/*
 * Plays a clip through whichever device is installed, claiming a source and loading the clip only
 * when Play needs them. The methods that act on the device reach it through Device(), which first
 * forgets a source and clip that belonged to another device, so stale ids are not passed to a new
 * one.
 */
#include "platform/services/Audio/AudioSource.h"

#include "platform/base/Log.h"
#include "platform/services/Audio/Audio.h"

namespace services {

IAudio* AudioSource::Device() {
    IAudio* current = Audio::Current();
    if (device_ && device_ != current) {
        // The device this component used is gone: nothing it held can be given back.
        device_ = nullptr;
        source_ = -1;
        loaded_ = IAudio::kNoClip;
        loadedName_.clear();
    }
    if (!device_) device_ = current;
    return device_;
}

void AudioSource::Play() {
    IAudio* audio = Device();
    if (!audio) return;
    if (source_ < 0) {
        source_ = audio->AcquireSource();
        if (source_ < 0) {
            engine::Log::Error("audio source on '{0}': every music source of the device is taken", name());
            return;
        }
    }
    const std::string wanted = clip ? clip->name() : std::string();
    // Replaying the same clip skips the load. The name is recorded even when Load fails, so that
    // name is not requested again until the clip changes.
    if (wanted != loadedName_) {
        audio->Unload(loaded_);
        loaded_ = wanted.empty() ? IAudio::kNoClip : audio->Load(wanted);
        loadedName_ = wanted;
    }
    if (loaded_ == IAudio::kNoClip) {
        audio->StopSource(source_);
        return;
    }
    audio->PlaySource(source_, loaded_, volume, loop);
}

void AudioSource::Stop() {
    if (IAudio* audio = Device(); audio && source_ >= 0) audio->StopSource(source_);
}

void AudioSource::Pause() {
    if (IAudio* audio = Device(); audio && source_ >= 0) audio->PauseSource(source_);
}

void AudioSource::UnPause() {
    if (IAudio* audio = Device(); audio && source_ >= 0) audio->ResumeSource(source_);
}

// Compares devices directly, because a const method cannot call Device(), which may reset the
// fields.
bool AudioSource::isPlaying() const {
    IAudio* current = Audio::Current();
    return current && current == device_ && source_ >= 0 && current->IsSourcePlaying(source_);
}

void AudioSource::SetVolume(float value) {
    // Stored even without a device, so the next Play starts at this volume.
    volume = value;
    if (IAudio* audio = Device(); audio && source_ >= 0) audio->SetSourceVolume(source_, value);
}

void AudioSource::LetGo() {
    IAudio* audio = Device();
    if (!audio) return;
    // The source is released before its clip is unloaded, so it has stopped using the sound by
    // then.
    if (source_ >= 0) audio->ReleaseSource(source_);
    audio->Unload(loaded_);
    source_ = -1;
    loaded_ = IAudio::kNoClip;
    loadedName_.clear();
}

void AudioSource::OnDestroy() { LetGo(); }

}  // namespace services
