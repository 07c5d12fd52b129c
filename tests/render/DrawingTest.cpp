/*
 * Draws meshes, lines, sprites, text and raw screen triangles into a headless picture and checks
 * single pixels of the result. A test fills the shared list, calls Render, which draws it and
 * copies the picture into a buffer, and then samples that buffer by pixel or by world position.
 * Samples therefore show the last copy and not anything drawn since. Render does not empty the
 * list, so a test that draws several cases clears it before each one. The screenshot tests go on
 * to present the frame, write it to a file and decode that file again.
 */
#include "platform/base/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <limits>

using namespace render;

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

// A headless 540 x 960 target, an orthographic camera of size 5 at z -10 (so one world unit
// is 96 pixels and the world origin is pixel (270, 480) counted from the bottom).
class Drawing : public ::testing::Test {
protected:
    // The target is made anew for each test, and the camera and list start at their defaults
    // because GoogleTest builds a fresh fixture every time.
    void SetUp() override {
        engine::Log::SetEcho(false);
        RenderTargetOptions o;
        o.headless = true;
        target = RenderTarget::Create(o);
        ASSERT_TRUE(target);
    }

    // The order matters: the whole target goes black, the camera's viewport is filled over it, the
    // list is painted on top and the copy is taken last. Black where the background was expected
    // means the viewport did not cover that spot.
    void Render(const Color& background = Color::White()) {
        target->Clear(Color::Black());
        target->drawer().ClearViewport(camera, background);
        target->drawer().Draw(list, camera);
        pixels = target->ReadPixels();
    }

    // x from the left, y from the bottom.
    Rgb At(int x, int y) const {
        // The buffer's rows run from the top, so y is turned over: At(270, 480) reads row 479,
        // starting at byte (479 * 540 + 270) * 4 = 1035720.
        std::size_t i = (static_cast<std::size_t>(959 - y) * 540 + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Holds only for the orthographic camera. The casts cut towards zero, so (0.9, -0.9) moves 86
    // pixels each way, to (356, 394).
    Rgb AtWorld(float x, float y) const { return At(270 + static_cast<int>(x * 96), 480 + static_cast<int>(y * 96)); }

    static std::shared_ptr<const Mesh> Quad(float size, const Color& c) {
        auto m = std::make_shared<Mesh>(Mesh::Quad({size, size}));
        // One colour for each of the four corners; a colour list of another length is not used for
        // the mesh.
        m->colors.assign(4, c);
        return m;
    }
    static glm::mat4 At3(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

    // A size x size image of four quadrants, given as rows from the top. SDL's software
    // rasteriser samples tiny textures coarsely, so tests use real-sized ones.
    static std::shared_ptr<Texture> Quadrants(int size, Rgb topLeft, Rgb topRight, Rgb bottomLeft, Rgb bottomRight) {
        std::vector<std::uint8_t> px;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Row 0 is the top of the image, so for size 64 the rows 0 to 31 take the two top
                // colours.
                bool top = y < size / 2, left = x < size / 2;
                Rgb c = top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight);
                px.insert(px.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                     static_cast<std::uint8_t>(c.b), 255});
            }
        return Texture::FromPixels(size, size, px);
    }

    std::unique_ptr<RenderTarget> target;
    CameraView camera;
    DrawList list;
    std::vector<std::uint8_t> pixels;
};

// Allows a difference of 2 per channel, so rounding in tinting and blending does not fail a test
// while a wrong colour still does.
void ExpectColor(Rgb got, Rgb want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 2) << where;
    EXPECT_NEAR(got.g, want.g, 2) << where;
    EXPECT_NEAR(got.b, want.b, 2) << where;
}

}  // namespace

TEST_F(Drawing, RedQuadAndBlueLineLandWhereTheCameraPutsThem) {
    list.AddMesh(Quad(2.0f, Color::Red()), At3({0, 0, 0}), Color::White(), nullptr);
    LineStyle style;
    // A width of 0.5 about y = 3 covers 2.75 to 3.25, which is why the sample at 3.2 is blue and
    // the one at 3.4 is white.
    style.widthCurve = AnimationCurve::Constant(0.5f);
    style.colorGradient = Gradient::Solid(Color::Blue());
    list.AddLine({{-2, 3, 0}, {0, 3, 0}, {2, 3, 0}}, style);
    Render();

    ExpectColor(AtWorld(0, 0), kRed, "quad centre");
    ExpectColor(AtWorld(0.9f, -0.9f), kRed, "quad lower right");
    ExpectColor(AtWorld(1.2f, 0), kWhite, "right of the quad");
    ExpectColor(AtWorld(-1.5f, 3.0f), kBlue, "on the line");
    ExpectColor(AtWorld(1.0f, 3.2f), kBlue, "inside the line's width");
    ExpectColor(AtWorld(1.0f, 3.4f), kWhite, "beyond the line's width");
    ExpectColor(AtWorld(2.3f, 3.0f), kWhite, "past the line's end");
    ExpectColor(At(2, 2), kWhite, "corner");
}

TEST_F(Drawing, PainterOrderBySortingOrderThenDepthThenInsertion) {
    struct Case {
        const char* name;
        float zFirst, zSecond;
        int orderFirst, orderSecond;
        Rgb expected;  // first quad red, second blue
    } cases[] = {
        {"nearer wins though added first", -1.0f, 0.0f, 0, 0, kRed},
        {"nearer wins when added last", 0.0f, -1.0f, 0, 0, kBlue},
        {"equal depth keeps insertion order", 0.0f, 0.0f, 0, 0, kBlue},
        {"sorting order beats depth", 0.0f, -1.0f, 1, 0, kRed},
        {"behind the camera is not drawn", 0.0f, -20.0f, 0, 0, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        // Both quads cover the same square, so the centre pixel shows whichever was painted last.
        // The camera is at z -10 looking towards larger z, so the smaller z is nearer, and -20 is
        // behind it.
        list.AddMesh(Quad(2.0f, Color::Red()), At3({0, 0, c.zFirst}), Color::White(), nullptr, c.orderFirst);
        list.AddMesh(Quad(2.0f, Color::Blue()), At3({0, 0, c.zSecond}), Color::White(), nullptr, c.orderSecond);
        Render();
        ExpectColor(AtWorld(0, 0), c.expected, c.name);
    }
}

TEST_F(Drawing, TurnedLayeredArtworkKeepsItsPatchesOverItAndPiecesOfOnePlaneInOrder) {
    // A 4 x 4 red cloth with a blue patch 0.02 in front of it, off its centre, and a second
    // cloth (green) on the same plane overlapping the first, added after it. Turned about the
    // vertical axis either way, the patch's triangles lie farther than some of the cloth's and
    // the green cloth's centre is farther or nearer than the red one's; painted as artwork the
    // patch stays on the cloth and the later cloth on top.
    auto cloth = std::make_shared<Mesh>();
    auto square = [&](Mesh& m, glm::vec2 c, float half, float z, const Color& colour) {
        // Indices start from the vertices already there, so a mesh can take several squares: the
        // second one uses corners 4 to 7.
        const int first = static_cast<int>(m.vertices.size());
        for (glm::vec2 d : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            m.vertices.emplace_back(c + half * d, z);
            m.colors.push_back(colour);
        }
        m.triangles.insert(m.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    square(*cloth, {0, 0}, 2.0f, 0.0f, Color::Red());
    // The patches sit at opposite corners, so whichever way the cloth turns, one is on its nearer
    // side and the other on its farther side. They are added after the cloth because the order of
    // the triangles is the order of the layers.
    square(*cloth, {1.2f, 0.8f}, 0.5f, -0.02f, Color::Blue());
    square(*cloth, {-1.2f, -0.8f}, 0.5f, -0.02f, Color::Blue());
    cloth->layered = true;
    auto other = std::make_shared<Mesh>();
    square(*other, {0, 0}, 1.0f, 0.0f, Color::Green());
    other->layered = true;

    // At 40 degrees the green cloth's centre comes about 1.29 nearer than the red one's, and at
    // -40 degrees it lies as much farther, so sorting by centre depth would fail one of the two.
    for (float degrees : {-40.0f, 40.0f}) {
        SCOPED_TRACE(degrees);
        const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0));
        // The shift is applied before the turn, which moves the green cloth within the red one's
        // plane. The other order would lift it off that plane.
        const glm::mat4 otherAt = turn * At3({2.0f, -1.5f, 0.0f});
        list.Clear();
        list.AddMesh(cloth, turn, Color::White(), nullptr);
        list.AddMesh(other, otherAt, Color::White(), nullptr);
        Render();
        // The orthographic camera looks along z, so a point's picture position is its turned x and
        // y and its depth can be dropped. At 40 degrees the patch centre (1.2, 0.8) lands at x of
        // about 0.91.
        auto screen = [](const glm::mat4& m, glm::vec3 p) { return glm::vec2(m * glm::vec4(p, 1.0f)); };
        for (glm::vec3 p : {glm::vec3(1.2f, 0.8f, -0.02f), glm::vec3(1.5f, 1.1f, -0.02f), glm::vec3(-1.2f, -0.8f, -0.02f),
                            glm::vec3(-1.5f, -0.5f, -0.02f)}) {
            const glm::vec2 at = screen(turn, p);
            ExpectColor(AtWorld(at.x, at.y), kBlue, "patch");
        }
        // In the red cloth's own coordinates this point is (1.4, -0.9), which is on the red cloth
        // and clear of both blue patches.
        const glm::vec2 cover = screen(otherAt, {-0.6f, 0.6f, 0.0f});  // inside both cloths
        ExpectColor(AtWorld(cover.x, cover.y), kGreen, "later cloth of the same plane");
        const glm::vec2 bare = screen(turn, {-1.0f, 1.0f, 0.0f});
        ExpectColor(AtWorld(bare.x, bare.y), kRed, "cloth");
    }
}

TEST_F(Drawing, PerspectiveCameraAndClosedMeshShowTheNearFace) {
    camera.orthographic = false;
    camera.fieldOfView = 60.0f;
    // Two faces of a box, the far one (blue) listed after the near one (red).
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
    m->colors = {Color::Red(), Color::Red(), Color::Red(), Color::Red(),
                 Color::Blue(), Color::Blue(), Color::Blue(), Color::Blue()};
    // Painted in this order, the far face would cover the near one, so a red centre shows that the
    // triangles were sorted by depth.
    m->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    list.AddMesh(m, At3({0, 0, 0}), Color::White(), nullptr);
    Render();
    ExpectColor(At(270, 480), kRed, "near face in the middle");
    // The near face at depth 9 spans 1/ (9 tan 30deg) of the half height: about 88 pixels up.
    ExpectColor(At(270, 480 + 80), kRed, "inside the near face");
    // The near face reaches 480 / (9 * 0.577), about 92 pixels up, so 80 is inside and 100 is
    // outside. The far face, at depth 11, reaches only about 76.
    ExpectColor(At(270, 480 + 100), kWhite, "outside the near face");
}

TEST_F(Drawing, TexturesMapUpwardsAndFlip) {
    auto tex = Quadrants(64, kRed, kGreen, kBlue, kWhite);
    ASSERT_TRUE(tex);
    Sprite s;
    s.texture = tex;
    // 64 pixels at 32 per unit make the sprite 2 units wide, so the samples at 0.5 from the centre
    // fall in the middle of a quadrant.
    s.pixelsPerUnit = 32.0f;  // 2 x 2 world units
    struct Case {
        bool flipX, flipY;
        Rgb topLeft, bottomRight;
    } cases[] = {{false, false, kRed, kWhite}, {true, false, kGreen, kBlue}, {false, true, kBlue, kGreen}};
    for (const Case& c : cases) {
        list.Clear();
        list.AddSprite(s, At3({0, 0, 0}), Color::White(), c.flipX, c.flipY);
        // White is one of the quadrant colours, so the background is black to keep a missing
        // sprite from passing as the white quadrant.
        Render(Color::Black());
        ExpectColor(AtWorld(-0.5f, 0.5f), c.topLeft, "top left");
        ExpectColor(AtWorld(0.5f, -0.5f), c.bottomRight, "bottom right");
    }
}

TEST_F(Drawing, TiledLineTextureRepeatsAlongTheLine) {
    // Left half red, right half blue; one copy per world unit.
    LineStyle style;
    style.texture = Quadrants(64, kRed, kBlue, kRed, kBlue);
    style.textureMode = LineTextureMode::Tile;
    style.tileLength = 1.0f;
    style.widthCurve = AnimationCurve::Constant(0.5f);
    list.AddLine({{-2, 0, 0}, {2, 0, 0}}, style);
    Render();
    for (int k = 0; k < 4; ++k) {
        // Copies are counted from the line's first point: the first one is red at -1.75 and blue
        // at -1.25. A single texture stretched over the line would be red all the way to 0.
        ExpectColor(AtWorld(-2.0f + k + 0.25f, 0), kRed, "first half of a copy");
        ExpectColor(AtWorld(-2.0f + k + 0.75f, 0), kBlue, "second half of a copy");
    }
}

TEST_F(Drawing, MissingAssetsAndBadDataDrawSafely) {
    engine::LogCapture log;
    auto missing = Texture::Load("/nonexistent/picture.png");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(Texture::Load("/nonexistent/picture.png"));
    // The second load of the same path adds no error. The count is taken before the font is tried,
    // so that failure cannot change it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // once per path
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf", 20));
    // A 2 x 2 image needs 16 bytes; three are refused with a null texture.
    EXPECT_FALSE(Texture::FromPixels(2, 2, {1, 2, 3}));

    Sprite s;  // no texture: a plain 2 x 2 quad in the tint
    s.fallbackSize = {2, 2};
    list.AddSprite(s, At3({0, 0, 0}), Color::Green());
    list.AddText(nullptr, "skipped", At3({0, 2, 0}), 1.0f, Color::Red());
    auto bad = std::make_shared<Mesh>(Mesh::Quad({1, 1}, {0, -3}));
    // The whole triangle covers the lower right half of the quad. The others name vertex 99 and
    // vertex -1, which do not exist, so the upper left half stays empty while the rest of the mesh
    // is drawn.
    bad->triangles = {0, 1, 2, 0, 2, 99, -1, 0, 1};  // only the first triangle is whole
    bad->colors = {Color::Red()};                    // wrong size: white vertices
    // White vertices times the blue tint give blue. Had the single red entry been applied to them,
    // the tint would have turned them black.
    list.AddMesh(bad, At3({0, 0, 0}), Color::Blue(), nullptr);
    Render();
    ExpectColor(AtWorld(0, 0), kGreen, "untextured sprite");
    ExpectColor(AtWorld(0, 2), kWhite, "no text");
    ExpectColor(AtWorld(0.4f, -3.4f), kBlue, "whole triangle");
    ExpectColor(AtWorld(-0.4f, -2.6f), kWhite, "broken triangle");
}

// Generated meshes round their texture coordinates just outside 0..1; SDL would refuse the whole
// draw call (an error every frame and nothing drawn), so they are held inside instead.
TEST_F(Drawing, TextureCoordinatesJustOutsideTheUnitSquareStillDraw) {
    engine::LogCapture log;
    auto tex = Quadrants(64, kRed, kGreen, kBlue, kWhite);
    ASSERT_TRUE(tex);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<glm::vec2> uv;  // bottom-left, bottom-right, top-right, top-left
        Rgb topLeft;
    };
    // The second case is far out of range and has a coordinate that is not a number. At the
    // sampled point, u is 0.15 when that coordinate counts as 0, which is in the red quadrant;
    // counted as 1, it would give 0.85 and show green.
    for (const Case& c : std::vector<Case>{
             {{{-1e-7f, -1e-7f}, {1.0000001f, 0}, {1.0000001f, 1.0000001f}, {0, 1}}, kRed},
             {{{-0.5f, 0}, {1, -2}, {3, 1}, {nan, 1}}, kRed}}) {
        auto quad = std::make_shared<Mesh>(Mesh::Quad({2, 2}));
        quad->uv = c.uv;
        list.Clear();
        list.AddMesh(quad, At3({0, 0, 0}), Color::White(), tex);
        Render(Color::Black());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        ExpectColor(AtWorld(-0.7f, 0.7f), c.topLeft, "top left of the clamped texture");
    }
    // The interface hands SDL's coordinates (v from the top) over as they are.
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {{{170, 380}, white, {-1e-7f, -1e-7f}},
                                {{370, 380}, white, {1.0000001f, 0}},
                                {{370, 580}, white, {1.0000001f, 1.0000001f}},
                                {{170, 580}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    target->Clear(Color::Black());
    // This call takes pixel positions and goes past the list and the camera, so the target is
    // cleared and read back by hand instead of through Render.
    target->drawer().DrawScreenGeometry(tex, quad, 4, indices, 6, nullptr, false);
    pixels = target->ReadPixels();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // At counts from the bottom, so y = 560 is row 399 from the top, 19 pixels below the quad's
    // upper edge.
    ExpectColor(At(190, 560), kRed, "top left of the screen quad");
    // Coordinates must be held inside the range on a copy, since the caller's array is const and
    // may be drawn again.
    EXPECT_EQ(quad[0].tex_coord.x, -1e-7f) << "the caller's vertices are left as they are";
}

TEST_F(Drawing, TextIsDrawnInItsColour) {
    auto font = Font::LoadDefault(48);
    ASSERT_TRUE(font) << Font::DefaultPath();
    list.AddText(font.get(), "HHHH", At3({0, 0, 0}), 1.0f, Color::Blue());
    Render();
    int blue = 0;
    for (int y = 430; y < 530; ++y)
        for (int x = 100; x < 440; ++x) {
            Rgb p = At(x, y);
            // Letter shapes depend on the font, so strongly blue pixels are counted instead of
            // sampling fixed points. The red limit is what rules out the white background, whose
            // blue is also 255.
            if (p.b > 200 && p.r < 60) ++blue;
        }
    // The band searched holds 340 x 100 = 34000 pixels, so 300 is a low bound that does not depend
    // on exact glyph shapes.
    EXPECT_GT(blue, 300);
    ExpectColor(AtWorld(0, 2), kWhite, "above the text");
}

TEST_F(Drawing, ScreenshotIsAPngOfTheLastFrame) {
    auto path = std::filesystem::temp_directory_path() / "render_screenshot_test.png";
    // A file left by an earlier run would otherwise be able to pass for this one.
    std::filesystem::remove(path);
    // Set before Present, so that the frame is still available to WriteScreenshot after the target
    // has been drawn on again.
    target->SetKeepLastFrame(true);
    list.AddMesh(Quad(2.0f, Color::Red()), At3({0, 0, 0}), Color::White(), nullptr);
    Render();
    target->Present();
    // Drawing after the present does not change what is written.
    target->Clear(Color::Black());
    ASSERT_TRUE(target->WriteScreenshot(path.string()));
    ASSERT_GT(std::filesystem::file_size(path), 100u);

    int w = 0, h = 0, n = 0;
    // The last argument asks for three channels whatever the file holds, which is why the lookup
    // below steps by three. Its rows count from the top, unlike those of At.
    unsigned char* img = stbi_load(path.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    auto px = [&](int x, int row) { return Rgb{img[(row * w + x) * 3], img[(row * w + x) * 3 + 1], img[(row * w + x) * 3 + 2]}; };
    ExpectColor(px(270, 480), kRed, "centre");
    ExpectColor(px(5, 5), kWhite, "corner");
    stbi_image_free(img);
    std::filesystem::remove(path);

    // Capturing starts after the successful write, so the one error counted belongs to the folder
    // that does not exist.
    engine::LogCapture log;
    EXPECT_FALSE(target->WriteScreenshot("/nonexistent/dir/out.png"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The file holds the format its name says; a name of another format writes nothing.
TEST_F(Drawing, ScreenshotFormatFollowsTheName) {
    target->SetKeepLastFrame(true);
    list.AddMesh(Quad(2.0f, Color::Red()), At3({0, 0, 0}), Color::White(), nullptr);
    Render();
    target->Present();
    struct Case {
        const char* name;
        bool written;
        // The first bytes a file of that format must have; empty for names that are refused.
        std::vector<unsigned char> magic;
    };
    const Case cases[] = {
        {"shot.png", true, {0x89, 'P', 'N', 'G'}},
        {"shot.jpg", true, {0xFF, 0xD8, 0xFF}},
        {"shot.JPEG", true, {0xFF, 0xD8, 0xFF}},
        {"shot.gif", false, {}},
        {"shot", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = std::filesystem::temp_directory_path() / c.name;
        // Removed first, so that the existence check reports what this call wrote and not a
        // leftover.
        std::filesystem::remove(path);
        // The name check and the writer must agree: a name accepted here is written and one
        // refused here creates no file. The upper-case ending shows that case does not matter.
        EXPECT_EQ(RenderTarget::IsScreenshotName(path.string()), c.written);
        engine::LogCapture log;
        EXPECT_EQ(target->WriteScreenshot(path.string()), c.written);
        EXPECT_EQ(std::filesystem::exists(path), c.written);
        if (c.written) {
            std::ifstream in(path, std::ios::binary);
            // Sized to the expected bytes so the two vectors can be compared directly; a file that
            // is too short leaves zeros and fails.
            std::vector<unsigned char> head(c.magic.size());
            in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
            EXPECT_EQ(head, c.magic);
            int w = 0, h = 0, n = 0;
            // Decoding the file shows that the data after the first bytes is a readable image of
            // the right width too.
            unsigned char* img = stbi_load(path.string().c_str(), &w, &h, &n, 3);
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(w, 540);
            stbi_image_free(img);
        } else {
            // A refused name is reported with exactly one error, so the caller is not left with a
            // silent failure.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        }
        std::filesystem::remove(path);
    }
}
