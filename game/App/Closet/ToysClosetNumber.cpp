/*
 * Draws the toy's number as world text, loading the font lazily.
 */
#include "game/App/Closet/ToysClosetNumber.h"

#include <algorithm>

namespace Brodix {

void ToysClosetNumber::Collect(render::DrawList& list) const {
    if (text.empty()) return;
    const int size = std::clamp(fontSize, 8, 256);
    // Compares the clamped size, so 300 and 400 share one font; a failed load is tried again on
    // the next draw.
    if (!font_ || loadedSize_ != size) {
        font_ = render::Font::Load(render::FontRole::Title, size);
        loadedSize_ = size;
    }
    if (!font_) return;
    list.AddText(font_.get(), text, transform().localToWorldMatrix(), height, color, {0.5f, 0.5f}, sortingOrder);
}

}  // namespace Brodix
