#pragma once
// An audio device for tests of the code that plays sound: it records every load, unload, pool
// and effect play, and keeps the state of its music sources (clip, volume, loop, playing,
// paused) for tests to read. Nothing is heard. Clips are "loaded" by name (once per name, as
// the real device does); names listed in SetMissing fail to load, and SetPlayResult(-1) makes
// every later effect play fail.
#include "platform/services/Audio/IAudio.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace services {

class FakeAudio : public IAudio {
public:
    struct EffectPlay {
        std::string name;  // the clip's name
        float left = 0, right = 0;
        int priority = 0, loop = 0;
        float rate = 1;
        int result = -1;  // the stream id answered
    };
    struct Source {
        bool taken = false;
        std::string clip;  // name of the clip last started; empty when none or stopped
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        int starts = 0;  // PlaySource calls with a clip
    };

    explicit FakeAudio(int sources = 2) : sources_(static_cast<std::size_t>(sources > 0 ? sources : 0)) {}

    ClipId Load(const std::string& name) override;
    void Unload(ClipId clip) override;
    bool CreatePool(int streams) override;
    void ReleasePool() override;
    int PlayEffect(ClipId clip, float leftVolume, float rightVolume, int priority, int loop, float rate) override;
    int sourceCount() const override { return static_cast<int>(sources_.size()); }
    int AcquireSource() override;
    void ReleaseSource(int source) override;
    void PlaySource(int source, ClipId clip, float volume, bool loop) override;
    void SetSourceVolume(int source, float volume) override;
    void StopSource(int source) override;
    void PauseSource(int source) override;
    void ResumeSource(int source) override;
    bool IsSourcePlaying(int source) const override;

    // Knobs.
    void SetMissing(std::set<std::string> names) { missing_ = std::move(names); }
    void SetPlayResult(int result) { forcedResult_ = result; }  // -1: fail; anything else: normal
    // Ends the source's track as if it had played out.
    void Finish(int source);

    // Records.
    const std::vector<std::string>& loads() const { return loads_; }       // every Load call
    int fileReads() const { return fileReads_; }                           // first loads of a name
    const std::vector<std::string>& unloads() const { return unloads_; }  // every Unload of a known id
    const std::vector<EffectPlay>& effects() const { return effects_; }
    int poolStreams() const { return poolStreams_; }  // 0 while there is no pool
    int poolsCreated() const { return poolsCreated_; }
    int poolsReleased() const { return poolsReleased_; }
    const Source& source(int index) const { return sources_.at(static_cast<std::size_t>(index)); }
    // Names of the effects played, in order.
    std::vector<std::string> effectNames() const;
    std::string NameOf(ClipId clip) const;
    int users(const std::string& name) const;

private:
    Source* At(int source);

    std::map<std::string, ClipId> ids_;
    std::vector<std::string> names_;  // by id
    std::map<ClipId, int> users_;
    std::set<std::string> missing_;
    std::vector<std::string> loads_, unloads_;
    std::vector<EffectPlay> effects_;
    std::vector<Source> sources_;
    int fileReads_ = 0;
    int poolStreams_ = 0, poolsCreated_ = 0, poolsReleased_ = 0;
    int forcedResult_ = 0;
    int nextStream_ = 0;
};

}  // namespace services
