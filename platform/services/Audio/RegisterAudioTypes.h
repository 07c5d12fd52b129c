#pragma once
// Makes the audio source component ("services.AudioSource") and audio clip fields known to
// templates: a clip field names a content sound by resource name ({"resource": "sounds/Win"}).
// Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace services {

void RegisterAudioTypes(reflect::Registry& registry);

}  // namespace services
