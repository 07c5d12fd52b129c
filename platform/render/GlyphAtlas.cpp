/*
 * Packs the glyphs of one font face into a single growing texture that text can be drawn from. Get
 * keeps one atlas per path, size and style in a process-wide table, with failures kept there as
 * null. Construction fills in printable ASCII; Find adds other characters when they are first
 * asked for, through Rasterise, which draws, trims, packs and records the glyph. Growth rescales
 * the uvs of the glyphs already stored, so uvs copied out earlier go stale.
 */
#include "platform/render/GlyphAtlas.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace render {
namespace {

std::int64_t g_rasterised = 0;
constexpr int kMaxSide = 4096;

using Key = std::tuple<std::string, int, bool, bool>;
std::map<Key, std::unique_ptr<GlyphAtlas>>& Table() {
    static std::map<Key, std::unique_ptr<GlyphAtlas>> table;
    return table;
}

// At 32 pixels the need is 163840, so 256 (65536 pixels) doubles to 512 (262144). At 512 pixels
// the doubling stops at kMaxSide.
int StartSide(int pixelSize) {
    int side = 256;
    // About 95 ASCII cells of pixelSize^2 fit with room left for others.
    while (side < kMaxSide && side * side < pixelSize * pixelSize * 160) side *= 2;
    return side;
}

}  // namespace

GlyphAtlas* GlyphAtlas::Get(const std::string& fontPath, int pixelSize, bool bold, bool italic) {
    // The upper limit also keeps the products in StartSide within an int. Larger requests share
    // the face's 512 atlas.
    pixelSize = std::clamp(pixelSize, 1, 512);
    Key key{fontPath, pixelSize, bold, italic};
    auto& table = Table();
    auto it = table.find(key);
    if (it != table.end()) return it->second.get();
    std::shared_ptr<Font> font = Font::LoadStyled(fontPath, pixelSize, bold, italic);
    GlyphAtlas* atlas = nullptr;
    if (font) {
        auto made = std::unique_ptr<GlyphAtlas>(new GlyphAtlas(std::move(font)));
        if (made->texture_) atlas = made.get();
        if (atlas) table.emplace(key, std::move(made));
    }
    if (!atlas) table.emplace(key, nullptr);  // asked again: null without another attempt
    return atlas;
}

std::int64_t GlyphAtlas::glyphsRasterised() { return g_rasterised; }

GlyphAtlas::GlyphAtlas(std::shared_ptr<Font> font) : font_(std::move(font)) {
    const int side = StartSide(font_->pixelSize());
    texture_ = Texture::Blank(side, side);
    if (!texture_) return;
    for (char32_t c = 32; c < 127; ++c) Rasterise(c);
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codePoint) {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return &it->second;
    if (const Glyph* g = Rasterise(codePoint)) return g;
    // '?' stands in for what the font lacks; the test ends the recursion when '?' itself is
    // missing.
    if (codePoint != U'?') return Find(U'?');
    return nullptr;
}

const GlyphAtlas::Glyph* GlyphAtlas::Rasterise(char32_t codePoint) {
    if (missing_.count(codePoint)) return nullptr;
    Font::GlyphMetrics m;
    if (!font_->Metrics(codePoint, m)) {
        missing_[codePoint] = true;
        return nullptr;
    }
    Glyph glyph;
    glyph.advance = static_cast<float>(m.advance);
    int penOffset = 0;
    SDL_Surface* raw = font_->RenderGlyph(codePoint, penOffset);
    // RGBA32 puts alpha in the fourth byte on either byte order, which the scan below relies on.
    SDL_Surface* cell = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!cell) {
        missing_[codePoint] = true;
        return nullptr;
    }
    // Trim the cell to its ink.
    int x0 = cell->w, y0 = cell->h, x1 = -1, y1 = -1;
    SDL_LockSurface(cell);
    for (int y = 0; y < cell->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(cell->pixels) + static_cast<std::size_t>(y) * cell->pitch;
        for (int x = 0; x < cell->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(cell);
    ++g_rasterised;
    if (x1 < 0) {  // a blank (space): advance only
        SDL_FreeSurface(cell);
        return &glyphs_.emplace(codePoint, glyph).first->second;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Shelf packing with one clear pixel between glyphs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // In a texture 256 wide with shelfX_ at 250, a glyph 10 wide needs 261, so a new shelf
        // starts at x = 1 below the tallest glyph of the old one.
        if (shelfX_ + w + 1 > texture_->width()) {
            shelfX_ = 1;
            shelfY_ += shelfHeight_ + 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 1 <= texture_->height() && w + 2 <= texture_->width()) break;
        // The first pass may double the texture and the second tries again; a glyph that still
        // does not fit is marked missing and not attempted later.
        const int side = texture_->width() * 2;
        if (attempt == 1 || side > kMaxSide || !texture_->Resize(side, side)) {
            engine::Log::Error("glyph atlas of size {0} is full; glyph {1} left out", font_->pixelSize(),
                               static_cast<std::uint32_t>(codePoint));
            SDL_FreeSurface(cell);
            missing_[codePoint] = true;
            return nullptr;
        }
        // Every uv was relative to the old size.
        for (auto& [cp, g] : glyphs_) {
            // The glyph keeps its pixel position while the side doubles: x = 64 was 0.25 of 256
            // and is 0.125 of 512.
            g.uvMin *= 0.5f;
            g.uvMax *= 0.5f;
        }
    }
    SDL_Rect src{x0, y0, w, h};
    SDL_Rect dst{shelfX_, shelfY_, w, h};
    // Makes the blit copy the pixels with their alpha instead of blending them into the texture.
    SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(cell, &src, texture_->surface(), &dst);
    SDL_FreeSurface(cell);
    texture_->MarkModified();
    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    glyph.uvMin = {static_cast<float>(dst.x) / tw, static_cast<float>(dst.y) / th};
    glyph.uvMax = {static_cast<float>(dst.x + w) / tw, static_cast<float>(dst.y + h) / th};
    // Ink starting in column 0 with penOffset 2 gives -2, two pixels left of the pen; y counts
    // down from the line's top.
    glyph.offset = {static_cast<float>(x0 - penOffset), static_cast<float>(y0)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return &glyphs_.emplace(codePoint, glyph).first->second;
}

}  // namespace render
