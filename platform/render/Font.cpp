/*
 * Opens TrueType fonts through SDL2_ttf and turns text or single glyphs into white images. Callers
 * ask by role, by path or by style; all three routes end in the path overload of Load, which
 * starts SDL_ttf when needed and wraps the opened handle in a shared Font. The role paths and the
 * set of errors already reported are process-wide statics, so changing a path affects later loads
 * and not fonts already open. Each Font keeps its own cache of rendered strings, while glyph
 * surfaces are made afresh on every call.
 */
#include "platform/render/Font.h"

#include "platform/base/Log.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <set>
#include <system_error>

namespace render {

namespace {
constexpr const char* kTitleFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

std::string& DefaultPathStorage() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

std::string& TitlePathStorage() {
    static std::string path = kTitleFont;
    return path;
}

// True only the first time a key is seen, because insert tells whether it added the key. PathFor
// prefixes its key with "title:" so that its message and Load's for the same path are each logged
// once.
bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

constexpr std::size_t kCacheLimit = 256;
}  // namespace

const std::string& Font::DefaultPath() { return DefaultPathStorage(); }
void Font::SetDefaultPath(std::string path) { DefaultPathStorage() = std::move(path); }

const std::string& Font::TitlePath() { return TitlePathStorage(); }
void Font::SetTitlePath(std::string path) { TitlePathStorage() = path.empty() ? kTitleFont : std::move(path); }

std::string Font::PathFor(FontRole role) {
    if (role == FontRole::Text) return DefaultPath();
    const std::string& title = TitlePath();
    std::error_code ec;
    if (std::filesystem::is_regular_file(title, ec)) return title;
    if (FirstReport("title:" + title))
        engine::Log::Error("title font \"{0}\" not found (package fonts-quicksand); using \"{1}\"", title,
                           DefaultPath());
    return DefaultPath();
}

std::shared_ptr<Font> Font::Load(FontRole role, int pixelSize) {
    const std::string path = PathFor(role);
    std::shared_ptr<Font> font = Load(path, pixelSize);
    // When PathFor has already fallen back, path equals the default and a second attempt would
    // only repeat the first.
    if (!font && role == FontRole::Title && path != DefaultPath()) font = Load(DefaultPath(), pixelSize);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (FirstReport("TTF_Init")) engine::Log::Error("text rendering could not start: {0}", TTF_GetError());
        return nullptr;
    }
    if (pixelSize <= 0) pixelSize = 1;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        if (FirstReport(path)) engine::Log::Error("font \"{0}\" could not be loaded: {1}", path, TTF_GetError());
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(f, pixelSize, path));
}

Font::~Font() {
    // TTF_Quit may already have run at exit; closing after it is not allowed.
    if (TTF_WasInit()) TTF_CloseFont(font_);
}

std::shared_ptr<Texture> Font::Render(const std::string& utf8) {
    if (utf8.empty()) return nullptr;
    auto it = cache_.find(utf8);
    if (it != cache_.end()) return it->second;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        engine::Log::Error("text could not be rendered: {0}", TTF_GetError());
        return nullptr;
    }
    auto tex = Texture::FromSurface(s);
    // At 256 entries the whole cache goes before the next new string is added; textures already
    // handed out live on through their shared pointers.
    if (cache_.size() >= kCacheLimit) cache_.clear();
    cache_.emplace(utf8, tex);
    return tex;
}

}  // namespace render

namespace render {

std::shared_ptr<Font> Font::LoadStyled(const std::string& path, int pixelSize, bool bold, bool italic) {
    if (!bold && !italic) return Load(path, pixelSize);
    std::string stem = path;
    // "DejaVuSans.ttf" becomes "DejaVuSans", giving "DejaVuSans-Bold.ttf"; a name with another
    // ending stays whole as the stem.
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".ttf") == 0) stem.resize(stem.size() - 4);
    const char* const boldNames[] = {"-Bold"};
    const char* const italicNames[] = {"-Oblique", "-Italic"};
    const char* const bothNames[] = {"-BoldOblique", "-BoldItalic"};
    auto tryFaces = [&](auto& names) -> std::shared_ptr<Font> {
        for (const char* n : names) {
            std::string candidate = stem + n + ".ttf";
            std::error_code ec;
            // The first file that exists decides: if it cannot be opened the result is null and
            // the later names are not tried, which leads to the synthetic style below.
            if (std::filesystem::exists(candidate, ec)) return Load(candidate, pixelSize);
        }
        return nullptr;
    };
    std::shared_ptr<Font> face = bold && italic ? tryFaces(bothNames) : bold ? tryFaces(boldNames) : tryFaces(italicNames);
    if (face) return face;
    face = Load(path, pixelSize);
    // Load opens a new handle each time, so the style set here cannot reach another Font on the
    // same path.
    if (face) TTF_SetFontStyle(face->font_, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    return face;
}

int Font::ascent() const { return TTF_FontAscent(font_); }
int Font::descent() const { return TTF_FontDescent(font_); }
int Font::lineSkip() const { return TTF_FontLineSkip(font_); }

bool Font::Metrics(char32_t codePoint, GlyphMetrics& out) const {
    if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codePoint))) return false;
    return TTF_GlyphMetrics32(font_, static_cast<Uint32>(codePoint), &out.minX, &out.maxX, &out.minY, &out.maxY,
                              &out.advance) == 0;
}

int Font::Kerning(char32_t previous, char32_t next) const {
    return TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(next));
}

SDL_Surface* Font::RenderGlyph(char32_t codePoint, int& penOffset) const {
    penOffset = 0;
    GlyphMetrics m;
    // With minX = -2 the offset is 2; it stays 0 when the glyph starts at or right of the pen, or
    // has no metrics.
    if (Metrics(codePoint, m) && m.minX < 0) penOffset = -m.minX;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (!s) engine::Log::Error("glyph {0} could not be rendered: {1}", static_cast<std::uint32_t>(codePoint), TTF_GetError());
    return s;
}

}  // namespace render
