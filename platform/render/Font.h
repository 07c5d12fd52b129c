#pragma once
// A TrueType font at one pixel size, drawn through SDL2_ttf. Text is rendered white and
// tinted when drawn, so one cached texture serves every colour. Whole strings (Render) serve
// the world's text; single glyphs and their metrics serve the glyph atlas of the canvas UI.
//
// Font files are found by role: Text (everything else) is DejaVu Sans from
// fonts-dejavu-core; Title (titles, buttons and numbers) is Quicksand Bold from
// fonts-quicksand, the round, friendly face. Either path can be overridden. A Title file that
// is missing falls back to the Text font, with one logged error per missing path.
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace render {

enum class FontRole { Text, Title };

class Font {
public:
    // The Text role's file: DejaVu Sans from fonts-dejavu-core unless SetDefaultPath chose
    // another file.
    static const std::string& DefaultPath();
    static void SetDefaultPath(std::string path);
    // The Title role's file as configured: Quicksand Bold from fonts-quicksand unless
    // SetTitlePath chose another file (an empty path goes back to Quicksand).
    static const std::string& TitlePath();
    static void SetTitlePath(std::string path);
    // The file a role's fonts are loaded from: the configured one, or for Title the Text
    // file when the Title file does not exist (logged once per missing path).
    static std::string PathFor(FontRole role);

    // Null (error logged once per path) when the file cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
    static std::shared_ptr<Font> LoadDefault(int pixelSize) { return Load(DefaultPath(), pixelSize); }
    // The role's font; a Title file that exists but cannot be opened falls back to Text too.
    static std::shared_ptr<Font> Load(FontRole role, int pixelSize);
    // The bold and/or italic face of the family: the file named as DejaVu names its faces
    // ("X-Bold.ttf", "X-Oblique.ttf", "X-BoldOblique.ttf", also "-Italic"/"-BoldItalic") when
    // it exists beside `path`, otherwise `path` with SDL_ttf's synthetic style.
    static std::shared_ptr<Font> LoadStyled(const std::string& path, int pixelSize, bool bold, bool italic);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    // The file it was loaded from.
    const std::string& path() const { return path_; }
    // White text on transparent; null for empty text or a rendering failure. Cached by text.
    std::shared_ptr<Texture> Render(const std::string& utf8);

    // Vertical metrics in pixels: ascent above the baseline, descent below it (negative), and
    // the distance between baselines.
    int ascent() const;
    int descent() const;
    int lineSkip() const;

    struct GlyphMetrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;  // box around the pen position, y up
        int advance = 0;
    };
    // False when the font has no glyph for the code point.
    bool Metrics(char32_t codePoint, GlyphMetrics& out) const;
    // Extra advance between two glyphs (usually negative or 0).
    int Kerning(char32_t previous, char32_t next) const;
    // One glyph white on transparent, in a cell whose top is the line's top (the ascent above
    // the baseline) and whose left edge is the pen position, moved right by `penOffset` when
    // the glyph reaches left of the pen. Owned by the caller (SDL_FreeSurface); null on failure.
    SDL_Surface* RenderGlyph(char32_t codePoint, int& penOffset) const;

private:
    Font(TTF_Font* font, int pixelSize, std::string path)
        : font_(font), pixelSize_(pixelSize), path_(std::move(path)) {}
    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    std::string path_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> cache_;
};

}  // namespace render
