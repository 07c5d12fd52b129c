#pragma once
// The desktop's audio device over SDL_mixer (see IAudio for the contract). Mixer channels
// 0 .. sources-1 are the music sources, reserved so that effects never take them; the effect
// pool's channels follow them. Clips are decoded into SDL_mixer chunks once per name.
//
// Open initialises SDL's audio subsystem with the driver the options name (SDL_AUDIODRIVER
// otherwise; "dummy" plays into nothing at the real pace, "disk" writes the mix to the file
// SDL_DISKAUDIOFILE) and Close shuts it down again; the destructor closes.
#include "platform/services/Audio/EffectChannelPool.h"
#include "platform/services/Audio/IAudio.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace services {

struct SdlAudioOptions {
    std::string driver;      // SDL audio driver; empty: SDL's choice (or SDL_AUDIODRIVER)
    int frequency = 44100;   // device sample rate
    int chunkSize = 1024;    // samples per mix buffer
    int sources = 2;         // music sources
};

class SdlAudio : public IAudio {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False with the reason when the device cannot be opened (or is open already).
    bool Open(const SdlAudioOptions& options, std::string& reason);
    // Frees every clip and closes the device; nothing happens when it is not open.
    void Close();
    bool isOpen() const { return open_; }

    ClipId Load(const std::string& name) override;
    void Unload(ClipId clip) override;

    bool CreatePool(int streams) override;
    void ReleasePool() override;
    int PlayEffect(ClipId clip, float leftVolume, float rightVolume, int priority, int loop, float rate) override;

    int sourceCount() const override { return sources_; }
    int AcquireSource() override;
    void ReleaseSource(int source) override;
    void PlaySource(int source, ClipId clip, float volume, bool loop) override;
    void SetSourceVolume(int source, float volume) override;
    void StopSource(int source) override;
    void PauseSource(int source) override;
    void ResumeSource(int source) override;
    bool IsSourcePlaying(int source) const override;

    // What tests and the debug view look at.
    int fileReads() const { return fileReads_; }        // sound files decoded since Open
    int loadedClipCount() const;                         // clips with at least one user
    int poolSize() const { return pool_.size(); }
    // The effect channel (0 .. poolSize-1) that still holds the stream, -1 when none does.
    int EffectChannelOfStream(int stream) const;
    bool IsEffectChannelPlaying(int channel) const;
    // The mixer volume of a source, 0..1, as set last.
    float SourceVolume(int source) const;

private:
    struct Clip {
        std::string name;
        Mix_Chunk* chunk = nullptr;
        int users = 0;
    };
    bool ValidSource(int source, const char* operation) const;
    Mix_Chunk* ChunkOf(ClipId clip) const;

    bool open_ = false;
    int sources_ = 0;
    std::vector<Clip> clips_;              // by id; a freed slot has no chunk and no users
    std::map<std::string, ClipId> byName_;  // names of the loaded clips
    std::vector<bool> sourceTaken_;
    std::vector<float> sourceVolume_;
    EffectChannelPool pool_;
    int fileReads_ = 0;
};

}  // namespace services
