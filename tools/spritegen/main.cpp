// spritegen: draws the project's UI sprites (see SpriteList.h) as anti-aliased PNGs.
//   spritegen OUT_DIR          write every sprite to OUT_DIR/<name>.png
//   spritegen --check DIR      exit 1 when a sprite in DIR is missing or differs from the list's
//                              drawing by more than one step in a channel
//   spritegen --list           print the list as the rows of content/README.md's sprite table
#include "tools/spritegen/SpriteList.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;
using spritegen::AllSprites;
using spritegen::SpriteCanvas;
using spritegen::SpriteSpec;

namespace {

std::vector<std::uint8_t> Draw(const SpriteSpec& s) {
    SpriteCanvas canvas(s.width, s.height, s.matte);
    s.paint(canvas);
    return canvas.Bytes();
}

int Write(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const SpriteSpec& s : AllSprites()) {
        const fs::path file = dir / (s.name + ".png");
        const std::vector<std::uint8_t> px = Draw(s);
        if (stbi_write_png(file.string().c_str(), s.width, s.height, 4, px.data(), s.width * 4) == 0) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}

int Check(const fs::path& dir) {
    int bad = 0;
    for (const SpriteSpec& s : AllSprites()) {
        const fs::path file = dir / (s.name + ".png");
        int w = 0, h = 0, n = 0;
        unsigned char* img = stbi_load(file.string().c_str(), &w, &h, &n, 4);
        if (!img) {
            std::cerr << file.string() << ": cannot be read\n";
            ++bad;
            continue;
        }
        const std::vector<std::uint8_t> want = Draw(s);
        bool same = w == s.width && h == s.height;
        for (std::size_t i = 0; same && i < want.size(); ++i) same = std::abs(int(img[i]) - int(want[i])) <= 1;
        stbi_image_free(img);
        if (!same) {
            std::cerr << file.string() << ": differs from its drawing (" << w << "x" << h << ", drawn " << s.width
                      << "x" << s.height << ")\n";
            ++bad;
        }
    }
    if (bad > 0) std::cerr << "run spritegen " << dir.string() << " to redraw\n";
    return bad == 0 ? 0 : 1;
}

int List() {
    for (const SpriteSpec& s : AllSprites()) {
        std::cout << "| `sprites/" << s.name << "` | " << s.width << " x " << s.height << " | ";
        if (s.border[0] || s.border[1] || s.border[2] || s.border[3])
            std::cout << s.border[0] << ", " << s.border[1] << ", " << s.border[2] << ", " << s.border[3];
        else
            std::cout << "-";
        std::cout << " | " << s.look << " |\n";
    }
    return 0;
}

int Usage() {
    std::cerr << "usage: spritegen OUT_DIR | --check DIR | --list\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--list") return List();
    if (argc == 2 && argv[1][0] != '-') return Write(argv[1]);
    return Usage();
}
