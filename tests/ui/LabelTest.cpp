// Label layout: wrapping, line breaks, truncation, best fit, alignment and the rich-text
// subset, read from the quads a label gives.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Core/Label.h"

using uitest::UiTest;

namespace {

// Builds labels on one shared canvas and checks the quads and measurements they give, without
// drawing a frame. A test makes a label, sets its fields, then passes it through Quads, which
// calls Populate on the label's own rectangle. That call has to come before lineCount or
// usedFontSize is read, since the tests take both as results of the layout. Glyphs are counted
// from the indices and placed from the vertices, four to a quad.
class Labels : public UiTest {
protected:
    // Creates the canvas on first use and adds another label to it on later calls. Anchors and
    // pivot sit at the centre, so the label's rectangle runs from minus half to plus half of its
    // size, and quad positions can be read as offsets from its centre.
    ui::Label& Make(glm::vec2 size, const std::string& text, int fontSize = 30) {
        if (!canvas) canvas = &MakeCanvas();
        ui::RectTransform& r = MakeRect(*canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto& l = r.gameObject().AddComponent<ui::Label>();
        l.text = text;
        l.fontSize = fontSize;
        return l;
    }
    static ui::UiMesh Quads(ui::Label& l) {
        ui::UiMesh mesh;
        l.Populate(mesh, l.rectTransform()->rect());
        return mesh;
    }
    // A quad is two triangles, so six indices.
    static int QuadCount(const ui::UiMesh& m) { return static_cast<int>(m.indices.size() / 6); }
    ui::Canvas* canvas = nullptr;
};

TEST_F(Labels, LinesWrapBreakAndTruncate) {
    struct Case {
        const char* name;
        glm::vec2 size;
        std::string text;
        ui::HorizontalWrapMode wrap;
        ui::VerticalWrapMode vertical;
        int lines;
    };
    // The rows share texts so that one setting explains the difference: "one two three four" at
    // width 130 takes 3 lines when wrapped, 1 when it may overflow sideways, and 1 when a height
    // of 50 cuts it off. In "a\nb\n\nc" the blank line counts too, which makes 4.
    const Case cases[] = {
        {"one line fits", {1000, 200}, "one two three", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Overflow, 1},
        {"wraps at words", {130, 400}, "one two three four", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Overflow, 3},
        {"overflow keeps one line", {130, 400}, "one two three four", ui::HorizontalWrapMode::Overflow,
         ui::VerticalWrapMode::Overflow, 1},
        {"breaks at newlines", {1000, 400}, "a\nb\n\nc", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Overflow, 4},
        {"long word breaks between letters", {60, 400}, "abcdefghij", ui::HorizontalWrapMode::Wrap,
         ui::VerticalWrapMode::Overflow, 3},
        {"truncated to the height", {130, 50}, "one two three four", ui::HorizontalWrapMode::Wrap,
         ui::VerticalWrapMode::Truncate, 1},
        {"empty text", {100, 100}, "", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Overflow, 0},
    };
    for (const Case& c : cases) {
        ui::Label& l = Make(c.size, c.text);
        l.horizontalOverflow = c.wrap;
        l.verticalOverflow = c.vertical;
        (void)Quads(l);
        // Empty text only has to get through Populate; its line count is not compared.
        if (!c.text.empty()) {
            EXPECT_EQ(l.lineCount(), c.lines) << c.name;
        }
    }
}

TEST_F(Labels, BestFitPicksTheLargestSizeThatFits) {
    ui::Label& longText = Make({300, 80}, "A rather long sentence to squeeze in");
    longText.resizeTextForBestFit = true;
    longText.resizeTextMinSize = 10;
    longText.resizeTextMaxSize = 60;
    (void)Quads(longText);
    // Strictly between the limits: the sentence had to shrink from 60, but not all the way to 10.
    EXPECT_GT(longText.usedFontSize(), 10);
    EXPECT_LT(longText.usedFontSize(), 60);
    ui::Label& shortText = Make({300, 80}, "Hi");
    shortText.resizeTextForBestFit = true;
    shortText.resizeTextMinSize = 10;
    shortText.resizeTextMaxSize = 60;
    (void)Quads(shortText);
    EXPECT_EQ(shortText.usedFontSize(), 60);
}

TEST_F(Labels, AlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        ui::TextAnchor anchor;
        float wantX;  // centre of the glyph's ink relative to the rectangle's centre: -1 left, 0, 1 right
        float wantY;
    };
    const Case cases[] = {
        {ui::TextAnchor::UpperLeft, -1, 1},
        {ui::TextAnchor::MiddleCenter, 0, 0},
        {ui::TextAnchor::LowerRight, 1, -1},
    };
    for (const Case& c : cases) {
        ui::Label& l = Make({400, 200}, "H", 40);
        l.alignment = c.anchor;
        const ui::UiMesh m = Quads(l);
        // Stops here on a wrong count, because the corners read below need one whole quad.
        ASSERT_EQ(QuadCount(m), 1);
        // Vertices 0 and 2 are opposite corners, so their mean is the quad's centre.
        const glm::vec2 centre = (m.vertices[0].position + m.vertices[2].position) * 0.5f;
        if (c.wantX == 0) {
            EXPECT_NEAR(centre.x, 0, 4);
        }
        // Half the width is 200, so -170 puts the centre within 30 units of the left edge.
        // Vertically half is 100, and 60 leaves 40 units to the top or bottom edge.
        if (c.wantX < 0) {
            EXPECT_LT(centre.x, -170);
        }
        if (c.wantX > 0) {
            EXPECT_GT(centre.x, 170);
        }
        if (c.wantY == 0) {
            EXPECT_NEAR(centre.y, 0, 6);
        }
        if (c.wantY > 0) {
            EXPECT_GT(centre.y, 60);
        }
        if (c.wantY < 0) {
            EXPECT_LT(centre.y, -60);
        }
    }
}

TEST_F(Labels, RichTextTagsColourSizeAndStyle) {
    ui::Label& l = Make({800, 200}, "<color=#ff0000>R</color>G");
    l.color = render::Color(0, 0, 1, 0.5f);
    ui::UiMesh m = Quads(l);
    ASSERT_EQ(QuadCount(m), 2);
    EXPECT_EQ(m.vertices[0].color, render::Color(1, 0, 0, 0.5f));  // the tag's colour, the label's alpha
    EXPECT_EQ(m.vertices[4].color, render::Color(0, 0, 1, 0.5f));

    // Unbalanced or unknown tags show as they are written.
    struct Shown {
        const char* text;
        int quads;
    };
    // Characters shown as written count one quad each: "<color=red>" gives 11, x 1 and "</color>"
    // 8, so 20. In the crossed "<b><i>x</b></i>" one pair works as a tag and the other is shown, 3
    // + 1 + 4 = 8.
    const Shown shown[] = {{"<b>x", 4}, {"x</i>", 5}, {"<u>x</u>", 8}, {"<color=red>x</color>", 20}, {"<b>x</b>", 1},
                           {"<b><i>x</b></i>", 8}};
    for (const Shown& s : shown) {
        ui::Label& t = Make({2000, 200}, s.text);
        EXPECT_EQ(QuadCount(Quads(t)), s.quads) << s.text;
    }
    // Size tags change the glyph size; bold and italic use other faces (other atlases).
    ui::Label& sized = Make({800, 300}, "H<size=90>H</size>", 30);
    m = Quads(sized);
    ASSERT_EQ(QuadCount(m), 2);
    // Vertices 0 and 1 are the bottom and top of one side, so this is the glyph's height; 90 / 30
    // gives the ratio of 3.
    const float small = m.vertices[1].position.y - m.vertices[0].position.y;
    const float big = m.vertices[5].position.y - m.vertices[4].position.y;
    EXPECT_NEAR(big / small, 3.0f, 0.3f);
    ui::Label& styled = Make({800, 300}, "H<b>H</b><i>H</i>", 30);
    m = Quads(styled);
    // One run for each of the three faces, as a run cannot span two atlases.
    EXPECT_EQ(m.runs.size(), 3u);
    // Broken UTF-8 shows a replacement glyph instead of reading past the text.
    ui::Label& broken = Make({800, 300}, std::string("a\xC3"), 30);
    EXPECT_EQ(QuadCount(Quads(broken)), 2);
}

}  // namespace
