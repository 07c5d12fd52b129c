#pragma once
// Where the game finds the audio device: the one IAudio the application (or a test) installed,
// or null while there is none, in which case nothing is played and nothing is logged for it.
// The installer owns the device and removes it (Install(nullptr)) before destroying it.
//   services::SdlAudio device;  device.Open({}, reason);  services::Audio::Install(&device);
#include "platform/services/Audio/IAudio.h"

namespace services {

class Audio {
public:
    static IAudio* Current();
    static void Install(IAudio* audio);
};

}  // namespace services
