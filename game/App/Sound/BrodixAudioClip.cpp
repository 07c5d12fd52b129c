/*
 * Loads and frees a sound effect on the audio device, with fileId linking the two calls.
 */
#include "game/App/Sound/BrodixAudioClip.h"

namespace Brodix {

void BrodixAudioClip::Init(services::IAudio& audio) { fileId = audio.Load(resourceName()); }

void BrodixAudioClip::Unload(services::IAudio& audio) {
    audio.Unload(fileId);
    fileId = services::IAudio::kNoClip;
}

float BrodixAudioClip::clampedVolume() const {
    // Negated so that NaN, which fails every comparison, ends up here too.
    if (!(volume > 0.0f)) return 0.0f;
    return volume < 1.0f ? volume : 1.0f;
}

}  // namespace Brodix
