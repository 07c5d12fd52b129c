/*
 * Rotates two indices, one over the tracks and one over the audio sources. PlayNext picks the
 * track, then Play fades out the current source, steps to the next one and starts the clip there.
 * Fades are kept by source and not by track, so that a source about to be reused can have its old
 * fade cancelled.
 */
#include "game/App/Sound/BrodixMusicManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <algorithm>

namespace Brodix {

bool BrodixMusicManager::on() { return KestruneTools::PrefsUtils::GetBool(PrefsKey, true); }

void BrodixMusicManager::SetOn(bool value) {
    // Stored before anything plays, because PlayNext ends in Play, which reads the preference back
    // and would return early on the old value.
    KestruneTools::PrefsUtils::SetBool(PrefsKey, value);
    if (value) {
        PlayNext();
    } else {
        StopAllMusic();
    }
}

void BrodixMusicManager::Awake() {
    ComponentHasInstance::Awake();
    for (auto& source : sources) {
        if (source) source->SetVolume(volume);
    }
    pausedInds.clear();
    pausedInds.reserve(sources.size());
}

services::AudioSource* BrodixMusicManager::SourceAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sources.size()) return nullptr;
    return sources[static_cast<std::size_t>(index)].get();
}

engine::RoutineHandle& BrodixMusicManager::FadeOf(int index) {
    // Growing the table can move its elements, so a returned reference should not be kept across a
    // change in the number of sources.
    if (fades_.size() < sources.size()) fades_.resize(sources.size());
    return fades_[static_cast<std::size_t>(index)];
}

void BrodixMusicManager::PlayNext() {
    if (_bgMusic.empty()) {
        if (!reportedEmpty_) engine::Log::Error("the music manager has no tracks");
        reportedEmpty_ = true;
        return;
    }
    const int count = static_cast<int>(_bgMusic.size());
    // The initial -1 makes the first track 0; with three tracks the index then runs 0, 1, 2, 0. It
    // advances even while music is off, since the switch is checked only in Play.
    _bgMusicInd = (_bgMusicInd + 1) % count;
    if (_bgMusicInd < 0) _bgMusicInd = 0;
    Play(_bgMusic[static_cast<std::size_t>(_bgMusicInd)]);
}

void BrodixMusicManager::Play(const BrodixAudioClip& clip) {
    if (!on()) return;
    if (sources.empty()) {
        engine::Log::Error("the music manager has no audio sources");
        return;
    }
    // Has to precede the step of sourceInd, as the fade takes whichever source that index names.
    StartFadeOut();
    sourceInd = (sourceInd + 1) % static_cast<int>(sources.size());
    if (sourceInd < 0) sourceInd = 0;
    services::AudioSource* source = SourceAt(sourceInd);
    if (!source) {
        engine::Log::Error("music source {0} is missing", sourceInd);
        return;
    }
    // A fade still running here from an earlier track would silence this one.
    engine::RoutineHandle& fade = FadeOf(sourceInd);
    if (fade.valid()) StopRoutine(fade);
    fade = {};
    source->clip = clip.clip;
    source->SetVolume(clip.clampedVolume() * volume);
    source->Play();
}

void BrodixMusicManager::Stop() {
    if (on()) StartFadeOut();
}

void BrodixMusicManager::StartFadeOut() {
    services::AudioSource* source = SourceAt(sourceInd);
    if (!source) return;
    const engine::RoutineHandle handle = StartRoutine(FadeOut(engine::Ref<services::AudioSource>(source), volume));
    engine::RoutineHandle& slot = FadeOf(sourceInd);
    // Two fades on one source would both write its volume, so the older one ends here.
    if (slot.valid() && !(slot == handle)) StopRoutine(slot);
    slot = handle;
}

engine::Routine BrodixMusicManager::FadeOut(engine::Ref<services::AudioSource> source, float working) {
    // The reference is tested again on every step, so the routine ends if the source goes away
    // during the fade.
    while (source) {
        // Reached one step after the volume was set to 0. With a volume of 0.05 and steps of 0.02
        // the source gets 0.03, 0.01 and 0, and stops on the following step.
        if (!(working > 0.0f)) {
            source->Stop();
            source->SetVolume(0.0f);
            source->clip.reset();
            co_return;
        }
        working -= engine::Time::fixedDeltaTime();
        // What is left below a millionth is the rounding of the step's length, not volume: a
        // volume of 1 at 50 steps a second is gone after 50 steps.
        if (working < 1e-6f) working = 0.0f;
        source->SetVolume(working);
        co_await engine::NextFixedStep();
    }
}

void BrodixMusicManager::StopAllMusic() {
    for (auto& source : sources) {
        if (source && source->isPlaying()) {
            source->Stop();
            source->clip.reset();
        }
    }
}

void BrodixMusicManager::PauseMenuMusic() {
    if (!on()) return;
    pausedInds.clear();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] && sources[i]->isPlaying()) {
            sources[i]->Pause();
            pausedInds.push_back(static_cast<int>(i));
        }
    }
}

void BrodixMusicManager::UnPauseMenuMusic() {
    if (!on()) return;
    // SourceAt checks each index again, so one that no longer names a source is skipped.
    for (int i : pausedInds) {
        if (services::AudioSource* source = SourceAt(i)) source->UnPause();
    }
}

}  // namespace Brodix
