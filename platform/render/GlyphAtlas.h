#pragma once
// The glyphs of one font face at one pixel size, rasterised once each by SDL_ttf into one
// shared texture, so text that changes every frame costs quads and never a new texture.
// Printable ASCII is rasterised when the atlas is made; any other glyph the first time it is
// asked for (the texture then changes once: an upload in that frame only). Atlases live for
// the whole run, one per (font file, size, bold, italic), owned by the table behind Get.
//   GlyphAtlas* a = GlyphAtlas::Get(Font::DefaultPath(), 32);
//   if (const auto* g = a ? a->Find(U'A') : nullptr) { /* quad at pen + g->offset, g->size */ }
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace render {

class GlyphAtlas {
public:
    struct Glyph {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // in the texture, 0..1, v down from the top row
        glm::vec2 offset{0.0f};  // top-left of the ink from the pen position on the line's top, pixels (y down)
        glm::vec2 size{0.0f};    // ink size in pixels; 0 for blanks
        float advance = 0.0f;
    };

    // Null (error logged once) when the font cannot be opened. Sizes are clamped to 1..512.
    static GlyphAtlas* Get(const std::string& fontPath, int pixelSize, bool bold = false, bool italic = false);
    // Glyphs rasterised since the start of the run, over every atlas.
    static std::int64_t glyphsRasterised();

    // The glyph, or the font's replacement glyph ('?') when it has none; null when neither
    // exists or the atlas is full.
    const Glyph* Find(char32_t codePoint);
    int Kerning(char32_t previous, char32_t next) const { return font_->Kerning(previous, next); }

    int pixelSize() const { return font_->pixelSize(); }
    float ascent() const { return static_cast<float>(font_->ascent()); }
    float descent() const { return static_cast<float>(font_->descent()); }
    float lineHeight() const { return static_cast<float>(font_->lineSkip()); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    explicit GlyphAtlas(std::shared_ptr<Font> font);
    const Glyph* Rasterise(char32_t codePoint);

    std::shared_ptr<Font> font_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, bool> missing_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace render
