/*
 * Maps placements to loaded clips and plays them through PlayId on the current audio device. Start
 * fills the map, Play and PlayCoin read it, and PlayNamed keeps a separate cache that grows on
 * first use. device_ remembers where the ids were loaded, which PlayNamed and Release compare with
 * the current device before using them.
 */
#include "game/App/Sound/BrodixSoundManager.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/services/Audio/Audio.h"
#include "toolkit/UI/KRTButton.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <boost/describe/enum_to_string.hpp>

namespace Brodix {

bool BrodixSoundManager::on() { return KestruneTools::PrefsUtils::GetBool(PrefsKey, true); }

void BrodixSoundManager::SetOn(bool value) { KestruneTools::PrefsUtils::SetBool(PrefsKey, value); }

void BrodixSoundManager::Awake() {
    ComponentHasInstance::Awake();
    // The manager is looked up on each press and not captured, so the callback holds no pointer
    // that could dangle.
    KestruneTools::UI::KRTButton::SetSoundPlayer([](const std::string& sound) {
        if (BrodixSoundManager* manager = instance()) manager->PlayNamed(sound);
    });
}

void BrodixSoundManager::Start() {
    if (source) source->SetVolume(volume);
    _soundsDic.clear();
    // The map holds copies: Init below sets fileId there, while the entries of `sounds` keep their
    // own value.
    for (const BrodixAudioClip& clip : sounds) _soundsDic.emplace(clip.placement, clip);  // the first one stays
    device_ = services::Audio::Current();
    if (!device_) return;
    device_->CreatePool(kStreams);
    for (auto& [placement, clip] : _soundsDic) clip.Init(*device_);
}

const BrodixAudioClip* BrodixSoundManager::Registered(SoundPlacement placement) const {
    auto it = _soundsDic.find(placement);
    return it == _soundsDic.end() ? nullptr : &it->second;
}

void BrodixSoundManager::Play(SoundPlacement placement) {
    if (const BrodixAudioClip* clip = Registered(placement)) {
        Play(*clip);
        return;
    }
    // The insert succeeds only the first time a placement is missing, which limits the error to
    // one per placement.
    if (reportedMissing_.insert(placement).second)
        engine::Log::Error("no sound is registered for {0}", boost::describe::enum_to_string(placement, "?"));
}

void BrodixSoundManager::Play(const BrodixAudioClip& clip) {
    if (!on()) return;
    services::IAudio* audio = services::Audio::Current();
    if (!audio) return;
    PlayId(*audio, clip.fileId, clip.clampedVolume());
}

void BrodixSoundManager::PlayCoin() {
    // The upper bound is exclusive, so coin4 only marks the end of the range; the coin values must
    // stay consecutive.
    Play(static_cast<SoundPlacement>(engine::Random::Range(static_cast<int>(SoundPlacement::coin1),
                                                           static_cast<int>(SoundPlacement::coin4))));
}

void BrodixSoundManager::PlayNamed(const std::string& resourceName) {
    if (!on()) return;
    services::IAudio* audio = services::Audio::Current();
    // Cached ids belong to the device that loaded them, so after a change of device named sounds
    // are skipped.
    if (!audio || (device_ && audio != device_)) return;
    device_ = audio;
    auto it = named_.find(resourceName);
    // The result is cached whatever it is, so a failed load is not tried again.
    if (it == named_.end()) it = named_.emplace(resourceName, audio->Load(resourceName)).first;
    PlayId(*audio, it->second, 1.0f);
}

void BrodixSoundManager::PlayId(services::IAudio& audio, int fileId, float clipVolume) {
    float v = volume * clipVolume;
    // Catches NaN as well as negatives; a master of 0.5 and a clip at 0.8 give 0.4.
    if (!(v > 0.0f)) v = 0.0f;
    if (audio.PlayEffect(fileId, v, v, 1, 0, 1.0f) == -1) engine::Log::Info("Can't play sound");
}

void BrodixSoundManager::Release() {
    // Quitting and destruction both lead here, and only the first may unload.
    if (released_) return;
    released_ = true;
    // A device that was replaced took its clips with it.
    if (!device_ || device_ != services::Audio::Current()) return;
    for (auto& [placement, clip] : _soundsDic) clip.Unload(*device_);
    for (auto& [name, id] : named_) device_->Unload(id);
    named_.clear();
    device_->ReleasePool();
}

void BrodixSoundManager::OnApplicationQuit() { Release(); }

void BrodixSoundManager::OnDestroy() {
    Release();
    BrodixSoundManager* current = instance();
    // If another manager is already published, the button player is left in place for it.
    if (!current || current == this) KestruneTools::UI::KRTButton::SetSoundPlayer({});
}

}  // namespace Brodix
