#pragma once
// One sound of the game as the scene lists it: a sound effect (played by the sound manager
// from `assetName`, a sound of content/sounds) or a music track (played by the music manager
// through an audio source from `clip`), with its own volume factor.
//   {"placement": "WinLevel", "assetName": "WinLevel", "volume": 0.9}
//   {"clip": {"resource": "sounds/MusicCalm"}, "volume": 0.8}
#include "game/App/Sound/SoundPlacement.h"
#include "platform/services/Audio/AudioClip.h"
#include "platform/services/Audio/IAudio.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace Brodix {

struct BrodixAudioClip {
    // The folder of content/ that holds the sound effects.
    static constexpr const char* kAssetFolder = "sounds";

    SoundPlacement placement = SoundPlacement::None;  // the key the sound manager registers it under
    std::shared_ptr<services::AudioClip> clip;        // a music track's sound
    float volume = 1.0f;                              // the clip's own factor, 0..1
    int fileId = services::IAudio::kNoClip;           // the device's id once loaded (not in templates)
    std::string assetName;                            // a sound effect's name inside content/sounds

    // The resource name of the effect's sound: "sounds/<assetName>".
    std::string resourceName() const { return std::string(kAssetFolder) + "/" + assetName; }
    // fileId = the device's load of the effect's sound (kNoClip, logged, when it cannot load).
    void Init(services::IAudio& audio);
    // Lets the device free the sound; fileId reads kNoClip after.
    void Unload(services::IAudio& audio);
    // `volume` held to 0..1 (NaN reads as 0).
    float clampedVolume() const;
};
BOOST_DESCRIBE_STRUCT(BrodixAudioClip, (), (placement, clip, volume, fileId, assetName))

}  // namespace Brodix
