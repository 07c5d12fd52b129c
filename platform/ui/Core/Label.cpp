/*
 * Turns a string with optional tags into positioned glyph quads. Parse splits the text into
 * tokens, pairs the tags and leaves one styled Char per code point; Run measures these, breaks
 * them into lines and, when given an output list, places glyphs. LayoutFor caches the placed
 * result under a key of its inputs and searches for a size when best fit is on, and Populate
 * colours the cached glyphs and adds them to the mesh. The preferred sizes call Run directly and
 * leave the cached layout alone. Atlas metrics are in pixels and are divided by the canvas scale,
 * so layout works in canvas units.
 */
#include "platform/ui/Core/Label.h"

#include "platform/render/Font.h"
#include "platform/ui/Core/Canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ui {
namespace {

// UTF-8 to code points; a broken sequence reads as U+FFFD and decoding goes on.
void Decode(const std::string& s, std::size_t from, std::size_t to, std::u32string& out) {
    std::size_t i = from;
    while (i < to) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Counts the continuation bytes the lead byte asks for; -1 marks a byte that cannot start
        // a sequence. For C3 A9 it is 1: the lead gives 3, and shifting in 0x29 makes U+00E9.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence must end inside [from, to), so a character cut off by the end of the token is
        // broken too. Only one byte is skipped on failure, so a valid character right after it is
        // still read.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= to) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

enum class TagKind { Color, Bold, Italic, Size };

// One stretch of the source text, either plain text or a tag. The byte range is kept for tags as
// well, so that an unpaired one can be decoded and shown like text.
struct Token {
    bool tag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    render::Color color;
    float size = 0;
    std::size_t begin = 0, end = 0;  // the token's bytes
    bool matched = false;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "<...>" at `at` as a tag of ours; false when it is none.
bool ReadTag(const std::string& s, std::size_t at, Token& t) {
    const std::size_t close = s.find('>', at);
    if (close == std::string::npos) return false;
    const std::string body = s.substr(at + 1, close - at - 1);
    t.tag = true;
    t.begin = at;
    t.end = close + 1;
    t.closing = !body.empty() && body[0] == '/';
    const std::string name = t.closing ? body.substr(1) : body;
    if (name == "b") {
        t.kind = TagKind::Bold;
        return true;
    }
    if (name == "i") {
        t.kind = TagKind::Italic;
        return true;
    }
    // Closing tags carry no value, while an opening color or size needs one and is handled further
    // down.
    if (t.closing) {
        if (name == "color") {
            t.kind = TagKind::Color;
            return true;
        }
        if (name == "size") {
            t.kind = TagKind::Size;
            return true;
        }
        return false;
    }
    if (name.rfind("color=", 0) == 0) {
        std::string v = name.substr(6);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
        int bytes[4] = {255, 255, 255, 255};
        // Each step reads two digits after the '#', at k + 1 and k + 2. Six digits fill three
        // bytes and leave alpha at 255; eight fill all four.
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
            const int hi = Hex(v[k + 1]), lo = k + 2 < v.size() ? Hex(v[k + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            bytes[k / 2] = hi * 16 + lo;
        }
        t.kind = TagKind::Color;
        t.color = render::Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
        return true;
    }
    if (name.rfind("size=", 0) == 0) {
        const std::string v = name.substr(5);
        int n = 0;
        const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must use up the whole value, so "12px" is refused and the tag shows as text.
        // The upper limit matches the largest pixel size Run asks for.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 512) return false;
        t.kind = TagKind::Size;
        t.size = static_cast<float>(n);
        return true;
    }
    return false;
}

// The range leaves out the line break, or the space at which the line was wrapped. The height
// already includes the line spacing; the ascent does not.
struct LineInfo {
    std::size_t first = 0, last = 0;  // chars [first, last)
    float width = 0, ascent = 0, height = 0;
};

}  // namespace

void Label::Parse() {
    // The fields are public and can change without notice, so the inputs are compared with the
    // last parsed ones. Run calls this first, which keeps chars_ current for measuring as well as
    // drawing.
    if (parsed_ && parsedText_ == text && parsedRich_ == richText) return;
    parsed_ = true;
    parsedText_ = text;
    parsedRich_ = richText;
    chars_.clear();
    std::vector<Token> tokens;
    if (richText) {
        std::size_t literal = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '<') continue;
            Token t;
            // A '<' that starts no known tag stays part of the running literal, which is cut only
            // when a real tag is found.
            if (!ReadTag(text, i, t)) continue;
            if (i > literal) tokens.push_back(Token{false, false, TagKind::Bold, {}, 0, literal, i, true});
            tokens.push_back(t);
            // The loop's own increment then lands on the first byte after the tag.
            i = t.end - 1;
            literal = t.end;
        }
        if (literal < text.size()) tokens.push_back(Token{false, false, TagKind::Bold, {}, 0, literal, text.size(), true});
        // Pair opening and closing tags; the unpaired ones show as text.
        std::vector<std::size_t> open;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            Token& t = tokens[k];
            if (!t.tag) continue;
            if (!t.closing) {
                open.push_back(k);
            } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
                tokens[open.back()].matched = true;
                t.matched = true;
                open.pop_back();
            }
        }
    } else {
        tokens.push_back(Token{false, false, TagKind::Bold, {}, 0, 0, text.size(), true});
    }
    Char style;
    std::vector<Char> stack;
    std::u32string cps;
    for (const Token& t : tokens) {
        if (t.tag && t.matched) {
            if (!t.closing) {
                // The whole style is saved, so the closing tag restores everything the opening one
                // changed. Matched pairs are properly nested, which makes a plain stack enough.
                stack.push_back(style);
                if (t.kind == TagKind::Bold) style.bold = true;
                if (t.kind == TagKind::Italic) style.italic = true;
                if (t.kind == TagKind::Color) {
                    style.color = t.color;
                    style.tagColor = true;
                }
                if (t.kind == TagKind::Size) style.size = t.size;
            } else if (!stack.empty()) {
                style = stack.back();
                stack.pop_back();
            }
            continue;
        }
        cps.clear();
        Decode(text, t.begin, t.end, cps);
        for (char32_t cp : cps) {
            // Dropped so that "\r\n" counts as one line break and leaves no stray glyph.
            if (cp == U'\r') continue;
            Char c = style;
            c.cp = cp;
            chars_.push_back(c);
        }
    }
}

float Label::CanvasScale() const {
    const Canvas* c = Canvas::GetRootCanvas(transform());
    const float s = c ? c->currentScaleFactor() : 1.0f;
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}

Label::Measured Label::Run(int size, float width, bool noWrap, float boxHeight, const Rect* rect, std::vector<Glyph>* out) {
    Parse();
    const float scale = CanvasScale();
    const std::string& path = font.empty() ? render::Font::DefaultPath() : font;
    const bool baseBold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const bool baseItalic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    // Picks the atlas by final pixel size, held between 1 and 512: 20 units at scale 1.5 use a 30
    // pixel atlas. A size tag overrides the size passed to Run, so tagged text does not shrink
    // with best fit. Null stands for the label's base style.
    auto atlasFor = [&](const Char* c) -> render::GlyphAtlas* {
        const float units = c && c->size > 0 ? c->size : static_cast<float>(size);
        const float px = std::round(units * scale);
        const int pixels = px >= 1.0f && px <= 512.0f ? static_cast<int>(px) : (px > 512.0f ? 512 : 1);
        return render::GlyphAtlas::Get(path, pixels, baseBold || (c && c->bold), baseItalic || (c && c->italic));
    };
    render::GlyphAtlas* base = atlasFor(nullptr);
    Measured m;
    // Without a base atlas there are no fallback metrics for empty lines, so the result is zero
    // sized with no lines.
    if (!base) return m;
    const bool wrap = !noWrap && horizontalOverflow == HorizontalWrapMode::Wrap;
    const float spacing = std::isfinite(lineSpacing) ? lineSpacing : 1.0f;
    const std::size_t n = chars_.size();

    // Atlases and advances per char, in canvas units.
    thread_local std::vector<render::GlyphAtlas*> atlases;
    thread_local std::vector<const render::GlyphAtlas::Glyph*> glyphs;
    thread_local std::vector<float> advances;
    atlases.assign(n, nullptr);
    glyphs.assign(n, nullptr);
    advances.assign(n, 0.0f);
    render::GlyphAtlas* last = nullptr;
    float lastSize = -1;
    bool lastBold = false, lastItalic = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Char& c = chars_[i];
        // The atlas is looked up again only where a property that selects it changes; colour is
        // not one of them.
        if (!last || c.size != lastSize || c.bold != lastBold || c.italic != lastItalic) {
            last = atlasFor(&c);
            lastSize = c.size;
            lastBold = c.bold;
            lastItalic = c.italic;
        }
        atlases[i] = last;
        if (!last || c.cp == U'\n') continue;
        glyphs[i] = last->Find(c.cp);
        float adv = glyphs[i] ? glyphs[i]->advance : 0.0f;
        if (i > 0 && atlases[i - 1] == last && chars_[i - 1].cp != U'\n') adv += static_cast<float>(last->Kerning(chars_[i - 1].cp, c.cp));
        advances[i] = adv / scale;
    }

    thread_local std::vector<LineInfo> lines;
    lines.clear();
    // Closes a line over [first, lastChar). Trailing spaces add no width, so right-aligned and
    // centred text lines up by its visible end, though they still count for the height. A line
    // without characters takes the base font's metrics.
    auto emit = [&](std::size_t first, std::size_t lastChar) {
        LineInfo line{first, lastChar, 0, 0, 0};
        std::size_t end = lastChar;
        while (end > first && chars_[end - 1].cp == U' ') --end;
        float maxAscent = 0, maxHeight = 0;
        for (std::size_t k = first; k < lastChar; ++k) {
            if (k < end) line.width += advances[k];
            if (render::GlyphAtlas* a = atlases[k]) {
                maxAscent = std::max(maxAscent, a->ascent() / scale);
                maxHeight = std::max(maxHeight, a->lineHeight() / scale);
            }
        }
        if (maxHeight == 0) {
            maxAscent = base->ascent() / scale;
            maxHeight = base->lineHeight() / scale;
        }
        line.ascent = maxAscent;
        line.height = maxHeight * spacing;
        lines.push_back(line);
    };
    std::size_t i = 0;
    bool endedWithBreak = false;
    while (i < n) {
        const std::size_t start = i;
        std::size_t lineEnd = n, next = n;
        float pen = 0;
        std::size_t lastSpace = n;
        endedWithBreak = false;
        for (std::size_t j = start; j < n; ++j) {
            const char32_t cp = chars_[j].cp;
            if (cp == U'\n') {
                lineEnd = j;
                next = j + 1;
                endedWithBreak = true;
                break;
            }
            // A space never forces a wrap, and j > start keeps at least one character on each
            // line, so the loop moves on even when the box is narrower than a letter. The 0.01
            // absorbs rounding in the summed advances.
            if (wrap && j > start && cp != U' ' && pen + advances[j] > width + 0.01f) {
                // The space at the break belongs to neither line. At 10 units per character and
                // width 50, "abc defg" overflows at 'e', so the line is "abc" and the next starts
                // at 'd'. With no space, "abcdefg" breaks before 'f'.
                if (lastSpace != n) {
                    lineEnd = lastSpace;
                    next = lastSpace + 1;
                } else {
                    lineEnd = j;
                    next = j;
                }
                break;
            }
            if (cp == U' ') lastSpace = j;
            pen += advances[j];
        }
        emit(start, lineEnd);
        i = next;
    }
    // Empty text, and text ending in a break, get one more empty line: "a\n" has two.
    if (n == 0 || endedWithBreak) emit(n, n);

    // Lines that fit (Truncate), the block's size.
    std::size_t shown = lines.size();
    float height = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The first line that does not fit ends the block, even if it is the very first. From here
        // height covers the shown lines, while m.height below sums them all.
        if (verticalOverflow == VerticalWrapMode::Truncate && height + lines[k].height > boxHeight + 0.01f) {
            shown = k;
            m.fits = false;
            break;
        }
        height += lines[k].height;
    }
    // Overflowing text is still reported as not fitting, because best fit relies on this flag in
    // either mode.
    if (verticalOverflow == VerticalWrapMode::Overflow && height > boxHeight + 0.01f) m.fits = false;
    float widest = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) widest = std::max(widest, lines[k].width);
    if (widest > width + 0.01f) m.fits = false;
    m.width = widest;
    m.height = 0;
    for (const LineInfo& l : lines) m.height += l.height;
    m.lines = static_cast<int>(shown);
    if (!out || !rect) return m;

    const float hFrac = HorizontalFraction(alignment), vFrac = VerticalFractionFromTop(alignment);
    // The free height is split by the fraction: a 40 unit block in a 100 unit box at 0.5 starts 30
    // below the top edge.
    float top = rect->yMax() - (rect->height - height) * vFrac;
    for (std::size_t k = 0; k < shown; ++k) {
        const LineInfo& l = lines[k];
        float x = rect->x + (rect->width - l.width) * hFrac;
        for (std::size_t c = l.first; c < l.last; ++c) {
            const auto* g = glyphs[c];
            render::GlyphAtlas* a = atlases[c];
            // Characters without a visible image, such as spaces, only move the pen.
            if (g && a && g->size.x > 0) {
                // Lowers smaller text onto the line's shared baseline: with a line ascent of 30
                // and an atlas ascent of 20, the glyph moves down by 10.
                const float baselineShift = l.ascent - a->ascent() / scale;
                Glyph q;
                q.min = {x + g->offset.x / scale, top - baselineShift - (g->offset.y + g->size.y) / scale};
                q.max = {q.min.x + g->size.x / scale, top - baselineShift - g->offset.y / scale};
                q.uvMin = g->uvMin;
                q.uvMax = g->uvMax;
                q.color = chars_[c].color;
                q.tagColor = chars_[c].tagColor;
                q.atlas = a;
                out->push_back(q);
            }
            x += advances[c];
        }
        top -= l.height;
    }
    return m;
}

const Label::Layout& Label::LayoutFor(const Rect& rect) {
    // Whatever changes glyph choice or position must be in this key, or a stale layout is reused.
    // The values follow the order of Key's fields. The rectangle's position counts because glyphs
    // are stored at final coordinates; the label's own colour is left out because Populate applies
    // it.
    Key key{text, font, fontSize, fontStyle, lineSpacing, rect.width, rect.height, rect.x, rect.y, CanvasScale(),
            richText, resizeTextForBestFit, alignment, horizontalOverflow, verticalOverflow,
            resizeTextMinSize, resizeTextMaxSize};
    if (layout_.valid && layout_.key == key) return layout_;
    layout_.key = key;
    layout_.valid = true;
    layout_.glyphs.clear();
    int size = std::clamp(fontSize, 1, 512);
    if (resizeTextForBestFit) {
        // Limits given in the wrong order are swapped.
        int lo = std::clamp(std::min(resizeTextMinSize, resizeTextMaxSize), 1, 512);
        int hi = std::clamp(std::max(resizeTextMinSize, resizeTextMaxSize), 1, 512);
        // The largest size that fits; the smallest when none does.
        while (lo < hi) {
            // Rounding up is needed for the search to end: with lo 10 and hi 11, mid is 11,
            // whereas rounding down would try 10 forever. From 10 to 40 the first trial is 25. The
            // search assumes that sizes below a fitting one fit too.
            const int mid = lo + (hi - lo + 1) / 2;
            if (Run(mid, rect.width, false, rect.height, nullptr, nullptr).fits) lo = mid;
            else hi = mid - 1;
        }
        size = lo;
    }
    const Measured m = Run(size, rect.width, false, rect.height, &rect, &layout_.glyphs);
    layout_.fontSize = size;
    layout_.lines = m.lines;
    layout_.width = m.width;
    layout_.height = m.height;
    return layout_;
}

void Label::Populate(UiMesh& mesh, const Rect& rect) {
    if (text.empty()) return;
    const Layout& l = LayoutFor(rect);
    const render::Color base = drawColor();
    for (const Glyph& g : l.glyphs) {
        // Set per glyph because styles and sizes within one text can come from different atlases.
        mesh.SetTexture(g.atlas->texture(), true);
        // A tag's colour replaces the label's but still follows the cross fade, and its alpha is
        // multiplied by the label's: 0.5 and 0.5 give 0.25.
        render::Color c = g.tagColor ? render::Color(g.color.r * crossFadeColor.r, g.color.g * crossFadeColor.g,
                                                     g.color.b * crossFadeColor.b, g.color.a * base.a)
                                     : base;
        mesh.AddQuad(g.min, g.max, g.uvMin, g.uvMax, c);
    }
}

float Label::preferredWidth() {
    // Uses fontSize even when best fit is on, in a box too large to limit anything.
    return Run(std::clamp(fontSize, 1, 512), 1e9f, true, 1e9f, nullptr, nullptr).width;
}

float Label::preferredHeight() {
    const RectTransform* r = rectTransform();
    const float width = r ? r->rect().width : 1e9f;
    const VerticalWrapMode keep = verticalOverflow;
    // Run reads this mode from the field, so it is switched for the measurement and must be put
    // back before returning.
    verticalOverflow = VerticalWrapMode::Overflow;
    const float h = Run(std::clamp(fontSize, 1, 512), width, false, 1e9f, nullptr, nullptr).height;
    verticalOverflow = keep;
    return h;
}

void Label::SetNativeSize() {
    RectTransform* r = rectTransform();
    if (!r) return;
    r->anchorMax = r->anchorMin;
    r->sizeDelta = {preferredWidth(), 0.0f};
    // The height comes second because preferredHeight wraps at the rectangle's current width,
    // which the line above has just set.
    r->sizeDelta.y = preferredHeight();
}

}  // namespace ui
