// soundgen: renders the game's sounds and music (see SoundList.h) as WAV files.
//   soundgen OUT_DIR          write every sound to OUT_DIR/<name>.wav
//   soundgen --check DIR      exit 1 when a sound in DIR is missing or differs from the list's
//                             rendering by more than two steps in a sample
//   soundgen --list           print the list as the rows of content/README.md's sound table
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Wav.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;
using soundgen::AllSounds;
using soundgen::SoundSpec;

namespace {

int Write(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const SoundSpec& s : AllSounds()) {
        const fs::path file = dir / (s.name + ".wav");
        if (!soundgen::WriteWav(file, s.render().Pcm16(), soundgen::kRate)) {
            std::cerr << "cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}

int Check(const fs::path& dir) {
    int bad = 0;
    for (const SoundSpec& s : AllSounds()) {
        const fs::path file = dir / (s.name + ".wav");
        std::vector<std::int16_t> have;
        int rate = 0;
        if (!soundgen::ReadWav(file, have, rate)) {
            std::cerr << file.string() << ": missing or not a 16-bit mono WAV\n";
            ++bad;
            continue;
        }
        const std::vector<std::int16_t> want = s.render().Pcm16();
        bool same = rate == soundgen::kRate && have.size() == want.size();
        for (std::size_t i = 0; same && i < want.size(); ++i) same = std::abs(int(have[i]) - int(want[i])) <= 2;
        if (!same) {
            std::cerr << file.string() << ": differs from its rendering (" << have.size() << " samples at " << rate
                      << " Hz, rendered " << want.size() << " at " << soundgen::kRate << " Hz)\n";
            ++bad;
        }
    }
    if (bad > 0) std::cerr << "run soundgen " << dir.string() << " to render them again\n";
    return bad == 0 ? 0 : 1;
}

int List() {
    for (const SoundSpec& s : AllSounds()) {
        const double seconds = static_cast<double>(s.render().samples().size()) / soundgen::kRate;
        char length[32];
        std::snprintf(length, sizeof length, "%.2f", seconds);
        std::cout << "| `sounds/" << s.name << "` | " << length << " | " << s.look << " |\n";
    }
    return 0;
}

int Usage() {
    std::cerr << "usage: soundgen OUT_DIR | --check DIR | --list\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--list") return List();
    if (argc == 2 && argv[1][0] != '-') return Write(argv[1]);
    return Usage();
}
