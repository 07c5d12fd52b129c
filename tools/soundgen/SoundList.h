#pragma once
// The game's sounds as soundgen renders them: name (the file content/sounds/<name>.wav, 16-bit
// mono at kRate), a one-line description for content/README.md, and the rendering. Effects are
// short one-shots; the two music tracks are loops whose notes ring over the loop's end into its
// beginning, so they repeat without a seam. `soundgen --check` tests that the committed files
// are what this list renders; a game test loads every sound the game's audio template names.
#include "tools/soundgen/Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

struct SoundSpec {
    std::string name;
    std::string look;  // one line for the documentation
    std::function<Buffer()> render;
};

const std::vector<SoundSpec>& AllSounds();

}  // namespace soundgen
