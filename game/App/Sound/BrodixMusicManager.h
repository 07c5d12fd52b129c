#pragma once
// The game's background music: the scene singleton that plays the tracks of `_bgMusic` in turn,
// alternating between its audio sources so that the previous track fades out on its own source
// while the next one starts on the other.
//   if (auto* music = Brodix::BrodixMusicManager::instance()) music->PlayNext();  // each level start
//   if (auto* music = Brodix::BrodixMusicManager::instance()) music->Stop();      // each level end
//
// Each track starts on the source after the current one (the first track of a run on source 1,
// as `sourceInd` advances before playing). A fade-out is a routine of the manager stepped once
// per physics step: it holds the source that was current when it began and a working volume
// that starts at the master `volume` and falls by one physics step's length in seconds per
// step, so a volume of 1 fades out in one second of physics time; at 0 the source stops, keeps
// volume 0 and loses its clip. A source that is given a new track ends the fade still running
// on it, so quick restarts never silence the new track.
//
// The switch is the stored preference "MusicOn" (default on). While it is off, PlayNext, Play
// and Stop do nothing; switching it on plays the next track at once, off stops every source.
#include "game/App/Sound/BrodixAudioClip.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/services/Audio/AudioSource.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class BrodixMusicManager : public KestruneTools::ComponentHasInstance<BrodixMusicManager> {
public:
    static constexpr const char* PrefsKey = "MusicOn";

    // Values of the template.
    std::vector<engine::Ref<services::AudioSource>> sources;  // at least two
    std::vector<BrodixAudioClip> _bgMusic;                    // the tracks (clip, volume); at least one
    float volume = 1.0f;                                      // master music volume

    // State.
    int sourceInd = 0;         // the source of the current track
    int _bgMusicInd = -1;      // the current track
    std::vector<int> pausedInds;  // sources the last PauseMenuMusic halted

    static bool on();
    // Stores the switch, then plays the next track (on) or stops every source (off).
    void SetOn(bool value);

    void PlayNext();
    void Play(const BrodixAudioClip& clip);
    void Stop();
    void StopAllMusic();
    void PauseMenuMusic();
    void UnPauseMenuMusic();

protected:
    void Awake() override;

private:
    void StartFadeOut();
    engine::Routine FadeOut(engine::Ref<services::AudioSource> source, float working);
    services::AudioSource* SourceAt(int index) const;
    // The handle of the fade running on source `index` (a valid index), empty when none.
    engine::RoutineHandle& FadeOf(int index);

    std::vector<engine::RoutineHandle> fades_;  // by source: the fade running on it
    bool reportedEmpty_ = false;

    BOOST_DESCRIBE_CLASS(BrodixMusicManager, (), (sources, _bgMusic, volume), (), ())
};

}  // namespace Brodix
