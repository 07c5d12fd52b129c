#pragma once
// The project's UI sprites as spritegen draws them: name (the file content/sprites/<name>.png),
// pixel size, nine-slice borders and the painting itself. content/README.md documents the same
// list; a render test checks that every listed sprite loads at its listed size, and
// `spritegen --check` that the committed pictures are what this list draws.
#include "tools/spritegen/SpriteCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace spritegen {

struct SpriteSpec {
    std::string name;
    int width = 0;
    int height = 0;
    // Nine-slice borders in pixels: left, top, right, bottom; all 0 for a sprite not sliced.
    int border[4] = {0, 0, 0, 0};
    std::string look;  // one line for the documentation
    std::function<void(SpriteCanvas&)> paint;
    Rgba matte;  // colour of the fully transparent pixels
};

const std::vector<SpriteSpec>& AllSprites();

}  // namespace spritegen
