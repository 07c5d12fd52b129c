#pragma once
// A graphic that shows text with SDL_ttf through glyph atlases (one per font face and pixel
// size, see render::GlyphAtlas): a label whose text changes every frame costs quads, never a
// texture. Glyphs are rasterised at the label's size times the canvas scale factor, so text
// stays sharp on any screen; sizes and positions are in canvas units.
//
// Layout: lines break at "\n" and, with horizontalOverflow Wrap, before a word that would
// cross the right edge (a word longer than the line breaks between letters). Lines are
// aligned by `alignment`; with verticalOverflow Truncate the lines that do not fit the
// rectangle's height are left out. Best fit picks the largest size from resizeTextMinSize to
// resizeTextMaxSize at which the text fits the rectangle.
// Rich text (richText): <color=#rrggbb> or <color=#rrggbbaa> ... </color>, <b> ... </b>,
// <i> ... </i>, <size=N> ... </size> (N in canvas units), nested; anything else, or a tag
// that is not closed properly, shows as it is written.
// The font is DejaVu Sans (render::Font::DefaultPath) unless `font` names another file.
#include "platform/render/GlyphAtlas.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/TextAnchor.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
BOOST_DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)
enum class HorizontalWrapMode { Wrap, Overflow };
BOOST_DESCRIBE_ENUM(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
BOOST_DESCRIBE_ENUM(VerticalWrapMode, Truncate, Overflow)

class Label : public Graphic {
public:
    // Values of the template.
    std::string text;
    std::string font;  // a font file; empty for the default
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(std::string value) { text = std::move(value); }

    void Populate(UiMesh& mesh, const Rect& rect) override;
    // Without wrapping: the widest line; the height of the text wrapped at the current width.
    float preferredWidth() override;
    float preferredHeight() override;
    void SetNativeSize() override;

    // The font size the last layout used (best fit changes it).
    int usedFontSize() const { return layout_.fontSize; }
    // Lines the last layout showed.
    int lineCount() const { return layout_.lines; }

    struct Glyph {
        glm::vec2 min{0.0f}, max{0.0f};  // local, y up
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        render::Color color = render::Color::White();
        bool tagColor = false;  // colour from a tag (replaces the label's colour)
        render::GlyphAtlas* atlas = nullptr;
    };

private:
    struct Char {
        char32_t cp = 0;
        render::Color color = render::Color::White();
        bool tagColor = false;
        bool bold = false, italic = false;
        float size = 0.0f;  // 0: the label's size
    };
    struct Key {
        std::string text, font;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        float lineSpacing = 0, width = 0, height = 0, x = 0, y = 0, scale = 0;
        bool richText = false, bestFit = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        int minSize = 0, maxSize = 0;
        bool operator==(const Key&) const = default;
    };
    struct Layout {
        Key key;
        bool valid = false;
        std::vector<Glyph> glyphs;
        int fontSize = 0;
        int lines = 0;
        float width = 0, height = 0;  // of the text block
    };
    struct Measured {
        float width = 0, height = 0;
        int lines = 0;
        bool fits = true;
    };

    void Parse();
    float CanvasScale() const;
    // Lays the text out at `size` in a box `width` wide (wrapping per the label's setting
    // unless `noWrap`); with `out` it records glyphs placed in `rect`.
    Measured Run(int size, float width, bool noWrap, float boxHeight, const Rect* rect, std::vector<Glyph>* out);
    const Layout& LayoutFor(const Rect& rect);

    std::string parsedText_;
    bool parsedRich_ = false;
    bool parsed_ = false;
    std::vector<Char> chars_;
    Layout layout_;

    BOOST_DESCRIBE_CLASS(Label, (Graphic),
                         (text, font, fontSize, fontStyle, lineSpacing, richText, alignment, horizontalOverflow,
                          verticalOverflow, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize),
                         (), ())
};

}  // namespace ui
