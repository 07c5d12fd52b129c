/*
 * Turns a string into a texture on demand and draws it scaled to a height in world units. Drawing
 * and measuring both fetch the texture through Picture(), so whichever runs first after a text
 * change does the rendering and the other reuses it.
 */
#include "game/Sewing/StarChain/WorldLabel.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Transform.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Sewing {

namespace {
// Pixel size the text is rendered at: sharp at the zoomed-in view of a level.
constexpr int kPixelSize = 64;

render::Font* TitleFont() {
    // The static keeps one font for all labels, loaded on first use.
    static std::shared_ptr<render::Font> font = render::Font::Load(render::FontRole::Title, kPixelSize);
    return font.get();
}
}  // namespace

const std::shared_ptr<render::Texture>& WorldLabel::Picture() const {
    // The text field is public and may be set without SetText, so a change is found by comparison
    // here. Empty text has no picture by design and must not count as one still to render.
    if (text != renderedText_ || (!picture_ && !text.empty())) {
        renderedText_ = text;
        picture_.reset();
        if (!text.empty()) {
            if (render::Font* font = TitleFont()) {
                picture_ = font->Render(text);
            } else if (!warned_) {
                warned_ = true;
                engine::Log::Error("label {0}: no font to draw \"{1}\" with", gameObject().name(), text);
            }
        }
    }
    return picture_;
}

void WorldLabel::Collect(render::DrawList& list) const {
    const auto& picture = Picture();
    if (!picture || picture->height() <= 0 || !(height > 0.0f)) return;
    render::Sprite s;
    s.texture = picture;
    // A picture 80 pixels tall at height 0.5 gives 160 pixels per unit, so 240 pixels of width
    // span 1.5 units, the same width bounds() computes.
    s.pixelsPerUnit = static_cast<float>(picture->height()) / height;
    list.AddSprite(s, transform().localToWorldMatrix(), color, false, false, sortingOrder);
}

render::Bounds WorldLabel::bounds() const {
    const auto& picture = Picture();
    const glm::vec3 p = transform().position();
    if (!picture || picture->height() <= 0) return render::Bounds(p, glm::vec3(0.0f));
    const float w = height * static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    return render::Bounds(p, glm::vec3(w, height, 0.0f));
}

}  // namespace Sewing
