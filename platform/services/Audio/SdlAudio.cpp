/*
 * Plays sounds through SDL_mixer, splitting its channels in two: the lowest sources_ channels
 * carry music, and pool channel c is mixer channel sources_ + c. With 2 sources and a pool of 16,
 * the mixer has 18 channels and effects begin at channel 2. Open must succeed before clips can be
 * loaded or a pool made, and Close undoes all of it. Clips are counted by user and shared between
 * music and effects.
 */
#include "platform/services/Audio/SdlAudio.h"

#include "platform/base/Log.h"
#include "platform/services/Audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace services {

namespace {

float Clamp01(float v) {
    if (!(v > 0.0f)) return 0.0f;  // NaN too
    return v < 1.0f ? v : 1.0f;
}

// Scales to the mixer's range of 0 to 128 and rounds: 0.5 gives 64, 0.3 gives 38.
int MixVolume(float v) { return static_cast<int>(std::nearbyint(Clamp01(v) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open(const SdlAudioOptions& options, std::string& reason) {
    if (open_) {
        reason = "the audio device is open already";
        return false;
    }
    if (options.sources < 0) {
        reason = "a negative number of music sources";
        return false;
    }
    // The driver hint is in force only during the start below and is reset afterwards, so it does
    // not affect later audio starts.
    if (!options.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                    Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) == 0;
    if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        // The error text is taken before the cleanup, which could replace it.
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    sources_ = options.sources;
    sourceTaken_.assign(static_cast<std::size_t>(sources_), false);
    sourceVolume_.assign(static_cast<std::size_t>(sources_), 1.0f);
    // Sets the channel count to exactly the music sources; CreatePool adds the effect channels
    // above them.
    Mix_AllocateChannels(sources_);
    Mix_ReserveChannels(sources_);
    for (int s = 0; s < sources_; ++s) Mix_Volume(s, MIX_MAX_VOLUME);
    fileReads_ = 0;
    engine::Log::Info("audio: {0} at {1} Hz, {2} music sources", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?",
                      options.frequency, sources_);
    return true;
}

void SdlAudio::Close() {
    if (!open_) return;
    // The order matters: channels stop before their chunks are freed, and chunks are freed while
    // the mixer is still open. Clips go whatever their user count, so ids handed out earlier are
    // void.
    Mix_HaltChannel(-1);
    for (Clip& c : clips_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
    }
    clips_.clear();
    byName_.clear();
    pool_.Resize(0);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    sources_ = 0;
    sourceTaken_.clear();
    sourceVolume_.clear();
}

// --- Clips ------------------------------------------------------------------------------------

IAudio::ClipId SdlAudio::Load(const std::string& name) {
    if (!open_) {
        engine::Log::Error("sound {0} not loaded: the audio device is not open", name);
        return kNoClip;
    }
    // A name already loaded gains a user and keeps its id, without touching the disk.
    if (auto it = byName_.find(name); it != byName_.end()) {
        ++clips_[static_cast<std::size_t>(it->second)].users;
        return it->second;
    }
    const std::string file = AudioClip::FileOf(name);
    if (file.empty()) {
        engine::Log::Error("sound {0} not found (content/{0}.wav or .ogg)", name);
        return kNoClip;
    }
    // Counts attempts, so a file that turns out unreadable is included. Failures are not
    // remembered, and the next Load of that name tries again.
    ++fileReads_;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        engine::Log::Error("sound {0} cannot be read: {1}", name, Mix_GetError());
        return kNoClip;
    }
    ClipId id = kNoClip;
    // Reuses the first freed slot. With A at 0 and B at 1, unloading A and loading C gives C id 0,
    // so a caller must forget an id after its last Unload.
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (!clips_[i].chunk) {
            id = static_cast<ClipId>(i);
            break;
        }
    }
    if (id == kNoClip) {
        id = static_cast<ClipId>(clips_.size());
        clips_.emplace_back();
    }
    clips_[static_cast<std::size_t>(id)] = Clip{name, chunk, 1};
    byName_[name] = id;
    return id;
}

void SdlAudio::Unload(ClipId clip) {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return;
    Clip& c = clips_[static_cast<std::size_t>(clip)];
    // An empty slot is left before its count is touched; otherwise one user goes and the sound
    // stays while others remain.
    if (!c.chunk || --c.users > 0) return;
    Mix_FreeChunk(c.chunk);  // halts the channels that play it
    byName_.erase(c.name);
    // The slot is emptied, not removed, because ids are indexes and the later ones must not shift.
    // The name had to be erased from the map first.
    c = Clip{};
}

int SdlAudio::loadedClipCount() const {
    return static_cast<int>(std::count_if(clips_.begin(), clips_.end(), [](const Clip& c) { return c.chunk != nullptr; }));
}

Mix_Chunk* SdlAudio::ChunkOf(ClipId clip) const {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return nullptr;
    return clips_[static_cast<std::size_t>(clip)].chunk;
}

// --- Effect pool ------------------------------------------------------------------------------

bool SdlAudio::CreatePool(int streams) {
    // Both refusals come before the release, so a bad request leaves an existing pool as it was.
    if (!open_) {
        engine::Log::Error("no sound pool: the audio device is not open");
        return false;
    }
    if (streams <= 0) {
        engine::Log::Error("a sound pool needs at least one stream, not {0}", streams);
        return false;
    }
    // The old effects stop first; music goes on, since its channels lie below the ones being
    // changed.
    ReleasePool();
    Mix_AllocateChannels(sources_ + streams);
    for (int c = 0; c < streams; ++c) Mix_Volume(sources_ + c, MIX_MAX_VOLUME);
    pool_.Resize(streams);
    return true;
}

void SdlAudio::ReleasePool() {
    if (!open_ || pool_.size() == 0) return;
    for (int c = 0; c < pool_.size(); ++c) Mix_HaltChannel(sources_ + c);
    Mix_AllocateChannels(sources_);
    pool_.Resize(0);
}

int SdlAudio::PlayEffect(ClipId clip, float leftVolume, float rightVolume, int priority, int loop, float /*rate*/) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!open_ || pool_.size() == 0 || !chunk) return -1;
    // The pool counts from 0, so its channel numbers are shifted past the music sources when
    // asking the mixer.
    const int c = pool_.Take(priority, [this](int ch) { return Mix_Playing(sources_ + ch) != 0; });
    if (c < 0) return -1;
    const int channel = sources_ + c;
    // Halting comes before volume and panning: when a sound ends, SDL_mixer drops the channel's
    // effects, panning included, so ending the old sound later would undo the new setting.
    Mix_HaltChannel(channel);
    const float left = Clamp01(leftVolume);
    const float right = Clamp01(rightVolume);
    const float loudest = std::max(left, right);
    Mix_Volume(channel, MixVolume(loudest));
    // The louder side sets the channel volume and panning holds the ratio. Left 0.5 and right 0.1
    // give volume 64 and panning 255 and 51. Two silent sides take this branch, which keeps the
    // division below away from zero.
    if (left == right || loudest <= 0.0f) {
        Mix_SetPanning(channel, 255, 255);  // removes any panning left by an earlier sound
    } else {
        Mix_SetPanning(channel, static_cast<Uint8>(std::nearbyint(left / loudest * 255.0f)),
                       static_cast<Uint8>(std::nearbyint(right / loudest * 255.0f)));
    }
    // The mixer counts extra repeats, with -1 meaning endless, so anything lower is read as
    // endless too.
    if (Mix_PlayChannel(channel, chunk, loop < -1 ? -1 : loop) < 0) {
        engine::Log::Error("sound {0}: {1}", clips_[static_cast<std::size_t>(clip)].name, Mix_GetError());
        return -1;
    }
    // Keeps the low 31 bits so the id is never negative and cannot be mistaken for the -1 of a
    // refusal.
    return static_cast<int>(pool_.streamOf(c) & 0x7fffffffu);
}

int SdlAudio::EffectChannelOfStream(int stream) const {
    for (int c = 0; c < pool_.size(); ++c) {
        // Masks the same way as PlayEffect, so the ids compare equal. The answer is a pool
        // channel, not a mixer channel.
        if (stream >= 0 && static_cast<int>(pool_.streamOf(c) & 0x7fffffffu) == stream) return c;
    }
    return -1;
}

bool SdlAudio::IsEffectChannelPlaying(int channel) const {
    return open_ && channel >= 0 && channel < pool_.size() && Mix_Playing(sources_ + channel) != 0;
}

// --- Music sources ----------------------------------------------------------------------------

bool SdlAudio::ValidSource(int source, const char* operation) const {
    // A closed device is refused silently, while a bad index on an open one is logged with the
    // operation's name.
    if (open_ && source >= 0 && source < sources_) return true;
    if (open_) engine::Log::Error("audio source {0} does not exist ({1})", source, operation);
    return false;
}

int SdlAudio::AcquireSource() {
    // sources_ is 0 while the device is closed, so this then answers -1.
    for (int s = 0; s < sources_; ++s) {
        if (!sourceTaken_[static_cast<std::size_t>(s)]) {
            sourceTaken_[static_cast<std::size_t>(s)] = true;
            return s;
        }
    }
    return -1;
}

void SdlAudio::ReleaseSource(int source) {
    if (!ValidSource(source, "release")) return;
    Mix_HaltChannel(source);
    sourceTaken_[static_cast<std::size_t>(source)] = false;
}

void SdlAudio::PlaySource(int source, ClipId clip, float volume, bool loop) {
    if (!ValidSource(source, "play")) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    // Halted before the clip is checked, so an unknown clip still silences the source. The volume
    // is set before the start so that the first samples already use it.
    Mix_HaltChannel(source);
    SetSourceVolume(source, volume);
    if (!chunk) return;
    if (Mix_PlayChannel(source, chunk, loop ? -1 : 0) < 0)
        engine::Log::Error("music {0}: {1}", clips_[static_cast<std::size_t>(clip)].name, Mix_GetError());
}

void SdlAudio::SetSourceVolume(int source, float volume) {
    if (!ValidSource(source, "volume")) return;
    // Keeps the clamped value itself, so SourceVolume returns 0.3 and not the mixer's rounded 38
    // of 128.
    sourceVolume_[static_cast<std::size_t>(source)] = Clamp01(volume);
    Mix_Volume(source, MixVolume(volume));
}

float SdlAudio::SourceVolume(int source) const {
    if (source < 0 || source >= sources_) return 0.0f;
    return sourceVolume_[static_cast<std::size_t>(source)];
}

void SdlAudio::StopSource(int source) {
    if (ValidSource(source, "stop")) Mix_HaltChannel(source);
}

void SdlAudio::PauseSource(int source) {
    if (ValidSource(source, "pause")) Mix_Pause(source);
}

void SdlAudio::ResumeSource(int source) {
    if (ValidSource(source, "resume")) Mix_Resume(source);
}

bool SdlAudio::IsSourcePlaying(int source) const {
    if (!open_ || source < 0 || source >= sources_) return false;
    // The mixer counts a paused channel as playing, so the pause has to be checked separately.
    return Mix_Playing(source) != 0 && Mix_Paused(source) == 0;
}

}  // namespace services
