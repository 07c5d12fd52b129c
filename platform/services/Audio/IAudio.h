#pragma once
// The audio device as the game sees it: clips loaded once by name, a pool of effect channels
// for short sounds, and a few music "sources" (channels of their own, kept out of the pool) so
// that one track can fade out on one source while the next starts on another.
//
//   IAudio* audio = services::Audio::Current();                 // may be null: no audio
//   IAudio::ClipId click = audio->Load("sounds/ButtonClick");  // once, before playing
//   audio->CreatePool(16);
//   if (audio->PlayEffect(click, 1.0f, 1.0f, 1, 0, 1.0f) < 0) { /* no channel: skipped */ }
//
// Clips. A clip is a content sound by resource name, the path below the content folder
// without extension ("sounds/Win" is content/sounds/Win.wav, else .ogg). Load reads the file
// only the first time a name is asked for; later loads of the same name give the same id and
// count one more user. Unload takes one user away; the sound is freed with its last user (a
// channel still playing it stops then).
//
// Effects. A pool of `streams` channels, played the way a phone's sound pool plays: a free
// channel when there is one; when every channel is busy, the sound of the lowest priority
// stops for the new one (the oldest of those), unless the new sound's priority is lower still,
// in which case the new sound is refused (-1). A play answers a stream id (>= 0) or -1.
//
// Sources. sourceCount() reserved channels that effects never take; an AudioSource component
// acquires one when it first plays and releases it when destroyed. Volumes are per source.
//
// Volumes are 0..1 (values outside are clamped, NaN reads as 0).
#include <string>

namespace services {

class IAudio {
public:
    using ClipId = int;
    static constexpr ClipId kNoClip = -1;

    virtual ~IAudio() = default;

    // --- Clips
    // The clip's id, or kNoClip (logged as an error) when the file is missing or unreadable.
    virtual ClipId Load(const std::string& name) = 0;
    // One user less; unknown ids and kNoClip are ignored.
    virtual void Unload(ClipId clip) = 0;

    // --- Effect pool
    // Makes a pool of `streams` effect channels (a pool made before is released first). False
    // (logged) when there is no device or streams is not positive.
    virtual bool CreatePool(int streams) = 0;
    // Stops every effect and drops the pool; loaded clips stay loaded.
    virtual void ReleasePool() = 0;
    // Plays the clip once plus `loop` times (-1: until the pool is released) with the given
    // volumes, priority (higher wins a channel) and rate. The desktop plays every rate at 1.
    // A stream id, or -1 when no pool exists, the clip is unknown or no channel is given.
    virtual int PlayEffect(ClipId clip, float leftVolume, float rightVolume, int priority, int loop, float rate) = 0;

    // --- Music sources
    virtual int sourceCount() const = 0;
    // A free source, or -1 when every source is taken.
    virtual int AcquireSource() = 0;
    // Stops the source and frees it for the next AcquireSource.
    virtual void ReleaseSource(int source) = 0;
    // Starts the clip from its beginning on the source (looping when asked), replacing what
    // played there.
    virtual void PlaySource(int source, ClipId clip, float volume, bool loop) = 0;
    virtual void SetSourceVolume(int source, float volume) = 0;
    virtual void StopSource(int source) = 0;
    virtual void PauseSource(int source) = 0;
    virtual void ResumeSource(int source) = 0;
    // Playing and not paused.
    virtual bool IsSourcePlaying(int source) const = 0;
};

}  // namespace services
