// The shipped sprites: every sprite content/README.md lists loads from content/sprites at its
// listed size with sensible nine-slice borders, every picture there is listed, and the
// pictures are anti-aliased shapes that draw as such (a sheet of them is written to the build
// folder as sprites_sheet.png).
#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace render;

namespace {

// One table row as ListedSprites reads it. A dash in the border column leaves the border empty,
// while a border number that cannot be read is held as -1, so the two cases stay apart.
struct Listed {
    std::string name;  // "sprites/Panel"
    int width = 0, height = 0;
    std::vector<int> border;  // left, top, right, bottom; empty when not sliced
};

// Splits a table row at its bars and trims spaces, so "| a | b |" gives "a" and "b". The closing
// bar adds no cell, because getline finds nothing left after it.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) {
        const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        // A blank cell is kept as an empty string, so later columns keep their positions; taking
        // substr from npos would throw.
        cells.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
    }
    return cells;
}

// Reads the whole text as one integer. from_chars skips no spaces and stops at the first foreign
// character, so the end check turns "128px" away; empty or overflowing text gives nullopt through
// the error code.
std::optional<int> Int(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The rows of the sprite table in content/README.md; a row that cannot be read fails the test.
std::vector<Listed> ListedSprites() {
    // If the file does not open, the loop never runs and the list comes back empty, which the
    // first test rejects through its minimum of eight rows.
    std::ifstream in(engine::Resources::contentRoot() / "README.md");
    std::vector<Listed> out;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // A level-two heading switches the flag on or off, so the section ends at the next one. A
        // "### " heading does not match the prefix and leaves the flag alone.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Sprites";
        // The column titles and the dashes below them do not start with this prefix, so they are
        // passed over without counting as unreadable.
        if (!inSection || line.rfind("| `sprites/", 0) != 0) continue;
        const std::vector<std::string> c = Cells(line);
        Listed s;
        // The name cell needs two backticks and something between them, and the size and border
        // cells are read by index below. A bad row is reported and skipped, so the later rows are
        // still checked.
        if (c.size() < 3 || c[0].size() < 3) {
            ADD_FAILURE() << "unreadable sprite row: " << line;
            continue;
        }
        // Cuts the backtick at either end: the 15 characters of "`sprites/Panel`" become the 13 of
        // "sprites/Panel".
        s.name = c[0].substr(1, c[0].size() - 2);
        // The separator is three characters long. In "128 x 96" it is found at 3, so the width is
        // the text before 3 and the height starts at 6.
        const auto x = c[1].find(" x ");
        const auto w = x == std::string::npos ? std::nullopt : Int(c[1].substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : Int(c[1].substr(x + 3));
        if (!w || !h) {
            ADD_FAILURE() << "unreadable size in: " << line;
            continue;
        }
        s.width = *w;
        s.height = *h;
        if (c[2] != "-") {
            std::stringstream b(c[2]);
            std::string part;
            while (std::getline(b, part, ',')) {
                const auto first = part.find_first_not_of(' ');
                // The spaces after a comma are cut here because Int refuses them: "24, 24" splits
                // into "24" and " 24".
                const auto v = first == std::string::npos ? std::nullopt : Int(part.substr(first));
                if (!v) ADD_FAILURE() << "unreadable border in: " << line;
                // The -1 keeps the later numbers in their places and also fails the check that
                // borders are above zero.
                s.border.push_back(v.value_or(-1));
            }
        }
        out.push_back(s);
    }
    return out;
}

// Gives null both when no file is found for the name and when the file does not load, so callers
// must test the result before using it.
std::shared_ptr<Texture> LoadSprite(const std::string& name) {
    const auto path = engine::Resources::PathOf(name, ".png");
    return path ? Texture::Load(path->string()) : nullptr;
}

// Straight RGBA of a loaded texture, x from the left and y from the top.
SDL_Color Pixel(const Texture& t, int x, int y) {
    const SDL_Surface* s = t.surface();
    // Rows are stepped by the pitch, which may be more bytes than width times four. The
    // coordinates are not checked, so callers must stay inside the picture.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
    const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(ContentSprites, EveryListedSpriteLoadsAtItsDocumentedSize) {
    engine::Log::SetEcho(false);
    const std::vector<Listed> listed = ListedSprites();
    // Stops a missing or renamed table section from passing as a loop over nothing.
    ASSERT_GE(listed.size(), 8u);
    std::set<std::string> names;
    for (const Listed& s : listed) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(names.insert(s.name).second) << "listed twice";
        auto tex = LoadSprite(s.name);
        // Fatal, unlike the size checks, because the texture is dereferenced next.
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), s.width);
        EXPECT_EQ(tex->height(), s.height);
        if (!s.border.empty()) {
            // Four entries are indexed below, so a row with three numbers has to stop here.
            ASSERT_EQ(s.border.size(), 4u);
            for (int b : s.border) EXPECT_GT(b, 0);
            // The comparison is strict: at width 128, borders of 64 and 64 fail, while 40 and 40
            // leave 48 pixels to stretch.
            EXPECT_LT(s.border[0] + s.border[2], s.width) << "left and right borders leave a centre";
            EXPECT_LT(s.border[1] + s.border[3], s.height) << "top and bottom borders leave a centre";
        }
    }
    // Nothing shipped that the table does not document.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::contentRoot() / "sprites")) {
        // The iterator does not go into subfolders, so this covers the pictures directly in the
        // folder.
        if (entry.path().extension() != ".png") continue;
        EXPECT_EQ(names.count("sprites/" + entry.path().stem().string()), 1u) << entry.path() << " is not listed";
    }
    for (const char* needed : {"sprites/Panel", "sprites/Button", "sprites/Badge", "sprites/Coin", "sprites/Star",
                               "sprites/Check", "sprites/Close", "sprites/SoftCircle"})
        EXPECT_EQ(names.count(needed), 1u) << needed;
}

TEST(ContentSprites, SpritesAreAntiAliasedShapes) {
    engine::Log::SetEcho(false);
    // The points are pixels counted from the top left of the picture, so they have to be chosen
    // again when a sprite is redrawn at another size or shape.
    struct Case {
        const char* name;
        int insideX, insideY;    // a pixel inside the shape
        int outsideX, outsideY;  // a pixel outside it
    } cases[] = {
        {"sprites/Panel", 64, 64, 2, 2},      {"sprites/Button", 80, 50, 2, 2},   {"sprites/Badge", 64, 64, 4, 4},
        {"sprites/Coin", 64, 20, 4, 4},       {"sprites/Star", 64, 20, 10, 10},   {"sprites/Check", 40, 66, 70, 70},
        {"sprites/Close", 48, 48, 48, 10},    {"sprites/SoftCircle", 32, 32, 1, 1},
        {"sprites/Video", 8, 48, 24, 48},     {"sprites/Retry", 18, 50, 34, 50},
        // The button icons: the gear's hole round its hub, the house's door and the middle of
        // the undo arrow's bend are cut out.
        {"sprites/Bulb", 48, 44, 4, 90},      {"sprites/Gear", 48, 22, 56, 48},   {"sprites/Home", 30, 60, 48, 80},
        {"sprites/Undo", 76, 62, 58, 62},     {"sprites/Skip", 20, 48, 60, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = LoadSprite(c.name);
        ASSERT_TRUE(tex);
        // Both alphas must match exactly, so the two points have to lie clear of the soft edge.
        EXPECT_EQ(Pixel(*tex, c.insideX, c.insideY).a, 255);
        EXPECT_EQ(Pixel(*tex, c.outsideX, c.outsideY).a, 0);
        int partial = 0;
        for (int y = 0; y < tex->height(); ++y)
            for (int x = 0; x < tex->width(); ++x) {
                const std::uint8_t a = Pixel(*tex, x, y).a;
                // Fully clear and fully solid pixels are left out, so a picture with hard edges
                // counts zero.
                if (a > 0 && a < 255) ++partial;
            }
        // The bound follows the width because the length of an outline grows with the size of the
        // picture: a sprite 128 wide needs at least 129 soft pixels.
        EXPECT_GT(partial, tex->width()) << "a smooth edge all round";
    }
    // The panel's corners are round and its edges straight, as nine-slicing needs.
    auto panel = LoadSprite("sprites/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(Pixel(*panel, 5, 5).a, 0);
    // Equal alpha at two places along the top edge means the middle strip can be stretched without
    // a visible change.
    EXPECT_EQ(Pixel(*panel, 64, 1).a, Pixel(*panel, 50, 1).a);
    EXPECT_EQ(Pixel(*panel, 2, 64).a, 255);
}

TEST(ContentSprites, SheetDrawsEverySprite) {
    engine::Log::SetEcho(false);
    const std::vector<Listed> listed = ListedSprites();
    // Four sprites a row in square cells of 160 pixels, or of the largest sprite and a margin.
    int cellSize = 160;
    // A sprite of 200 x 100 would raise the cell to 232, which leaves at least 16 pixels free on
    // every side.
    for (const Listed& l : listed) cellSize = std::max({cellSize, l.width + 32, l.height + 32});
    const float cell = static_cast<float>(cellSize);
    // Rounds up, so 8 sprites take 2 rows and 9 take 3.
    const int rows = static_cast<int>((listed.size() + 3) / 4);
    const int height = cellSize * rows;
    const int width = 4 * cellSize;
    RenderTargetOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    auto target = RenderTarget::Create(o);
    ASSERT_TRUE(target);
    // One pixel per world unit.
    CameraView camera;
    // The orthographic size is half the visible height, so the view is as many units high as the
    // picture has pixels.
    camera.orthographicSize = 0.5f * static_cast<float>(height);
    camera.viewport = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    DrawList list;
    const Color background(0.12f, 0.20f, 0.35f, 1.0f);
    const float top = 0.5f * static_cast<float>(height) - 0.5f * cell;
    std::vector<glm::vec2> centres;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Sprite s;
        s.texture = LoadSprite(listed[i].name);
        ASSERT_TRUE(s.texture) << listed[i].name;
        s.pixelsPerUnit = 1.0f;
        // Column centres lie at -1.5, -0.5, 0.5 and 1.5 cells, and rows go down from the top. With
        // two rows of 160, sprite 5 lands at (-80, -80).
        const glm::vec2 at(-1.5f * cell + cell * static_cast<float>(i % 4), top - cell * static_cast<float>(i / 4));
        centres.push_back(at);
        list.AddSprite(s, glm::translate(glm::mat4(1.0f), glm::vec3(at, 0.0f)), Color::White());
    }
    target->Clear(Color::Black());
    target->drawer().ClearViewport(camera, background);
    target->drawer().Draw(list, camera);
    const auto px = target->ReadPixels();
    auto at = [&](glm::vec2 world) {
        // The world origin is the middle of the picture and rows count downwards, so y is
        // subtracted: in a 640 x 320 sheet, (-80, 80) is pixel (240, 80).
        const int x = width / 2 + static_cast<int>(world.x), y = height / 2 - static_cast<int>(world.y);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    // The background is read back from the picture, which avoids guessing how its fractions round
    // to bytes. Ten pixels above the bottom is within the 16 pixel margin, so no sprite reaches
    // it.
    const std::array<int, 3> bg = at({-0.5f * static_cast<float>(width) + 20.0f, -0.5f * static_cast<float>(height) + 10.0f});
    for (std::size_t i = 0; i < centres.size(); ++i) {
        SCOPED_TRACE(listed[i].name);
        EXPECT_NE(at(centres[i]), bg) << "something drawn at the centre";
        // Two pixels in from the sprite's top left corner, where the picture is expected to be
        // clear. A texture drawn without its alpha would cover the background here.
        const glm::vec2 corner = centres[i] + glm::vec2(-0.5f * listed[i].width + 2.0f, 0.5f * listed[i].height - 2.0f);
        EXPECT_EQ(at(corner), bg) << "the corner stays clear";
    }
    // The pixel checks above are not fatal, so the sheet is still written for looking at when one
    // of them fails.
    EXPECT_TRUE(target->WriteScreenshot((std::filesystem::path(KT_TEST_BINARY_DIR) / "sprites_sheet.png").string()));
}

}  // namespace
