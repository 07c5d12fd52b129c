/*
 * Keeps one process-wide device pointer, null at first, which Install overwrites and Current
 * reads.
 */
#include "platform/services/Audio/Audio.h"

namespace services {

namespace {
IAudio*& installed() {
    static IAudio* audio = nullptr;
    return audio;
}
}  // namespace

IAudio* Audio::Current() { return installed(); }

void Audio::Install(IAudio* audio) { installed() = audio; }

}  // namespace services
