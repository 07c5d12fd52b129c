#pragma once
// The game's sound effects: the scene singleton that plays each sound registered under a
// SoundPlacement through the installed audio device's effect pool.
//   if (auto* sound = Brodix::BrodixSoundManager::instance()) sound->Play(Brodix::SoundPlacement::WinLevel);
//
// Lifetime. At creation it publishes itself and becomes the player of the toolkit buttons'
// named sounds (KRTButton). Before its first frame it registers `sounds` in list order (the
// first clip of a placement wins; later ones are neither registered nor loaded), asks the
// device for a pool of 16 streams and loads every registered clip once. When the application
// quits (or the manager is destroyed first) it unloads them and releases the pool.
//
// The switch is the stored preference "SoundOn" (default on): while it is off nothing plays,
// but the clips stay loaded. A sound the device cannot play is skipped with the information
// "Can't play sound". Without an installed device the manager is silent and logs nothing.
#include "game/App/Sound/BrodixAudioClip.h"
#include "game/App/Sound/SoundPlacement.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/services/Audio/AudioSource.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Brodix {

class BrodixSoundManager : public KestruneTools::ComponentHasInstance<BrodixSoundManager> {
public:
    static constexpr const char* PrefsKey = "SoundOn";
    static constexpr int kStreams = 16;  // simultaneous effects

    // Values of the template.
    engine::Ref<services::AudioSource> source;  // gets `volume` before the first frame; plays nothing
    std::vector<BrodixAudioClip> sounds;         // the effects, by placement
    float volume = 1.0f;                         // master volume of the effects

    // The "SoundOn" switch; writing it only stores it.
    static bool on();
    static void SetOn(bool value);

    // The clip registered under the placement; an unregistered placement is logged as an
    // error (once per placement) and plays nothing.
    void Play(SoundPlacement placement);
    void Play(const BrodixAudioClip& clip);
    // coin1, coin2 or coin3, uniformly at random (never coin4).
    void PlayCoin();
    // A sound of the content folder by resource name ("sounds/ButtonClick"), loaded on its
    // first play and kept; the toolkit buttons' sounds come here.
    void PlayNamed(const std::string& resourceName);

    // The registered clip of a placement (after the first frame), null when none.
    const BrodixAudioClip* Registered(SoundPlacement placement) const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void PlayId(services::IAudio& audio, int fileId, float clipVolume);
    // Unloads every clip and releases the pool, once, on the device they came from.
    void Release();

    std::map<SoundPlacement, BrodixAudioClip> _soundsDic;  // built before the first frame
    std::map<std::string, int> named_;                     // PlayNamed's clips by name
    std::set<SoundPlacement> reportedMissing_;
    services::IAudio* device_ = nullptr;                   // where the clips and the pool live
    bool released_ = false;

    BOOST_DESCRIBE_CLASS(BrodixSoundManager, (), (source, sounds, volume), (), ())
};

}  // namespace Brodix
