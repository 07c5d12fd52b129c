// Canvases drawn over the world: images in hierarchy order, canvas-group alpha, masks,
// filled images, text from the glyph atlas, batching and the upload count of steady frames.
#include "tests/ui/DrawFixture.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/ui/Core/CanvasDrawer.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Mask.h"

using sewingtest::Rgb;
using uitest::DrawTest;

namespace {

// Draws small canvases through the render system and checks the result as pixels, draw and upload
// counters, or component state. Each test builds its UI with the fixture's helpers and runs engine
// steps before sampling, because At reads the last drawn frame; a property changed after a step
// shows only once another step has run. Rectangles are given in canvas units and samples in
// pixels, with y growing upwards. At scale 0.5 a 400-unit image covers 200 pixels around the
// screen centre (270, 480).
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};



}  // namespace
namespace {

class CanvasDrawing : public DrawTest {};

TEST_F(CanvasDrawing, ImagesDrawInHierarchyOrderOverTheWorld) {
    ui::Canvas& canvas = MakeCanvas();  // 540 x 960 screen: scale 0.5
    // Back covers x 170 to 370. Front is 100 pixels wide with its centre 50 pixels to the right,
    // so it covers 270 to 370. The samples at x 190, 320 and 420 therefore meet Back alone, both
    // images, and neither.
    MakeImage(canvas, "Back", {0, 0}, {400, 400}, render::Color::Red());
    MakeImage(canvas, "Front", {100, 0}, {200, 200}, render::Color::Blue());
    Steps(1);
    EXPECT_TRUE(sewingtest::Near(At({270 - 80, 480}), kRed, 2));   // back only
    EXPECT_TRUE(sewingtest::Near(At({270 + 50, 480}), kBlue, 2));  // front over back
    EXPECT_TRUE(sewingtest::Near(At({270 + 150, 480}), kBlack, 2));  // outside both
    // Both plain-colour quads went out in one call.
    EXPECT_EQ(ui::CanvasDrawer::lastFrame().drawCalls, 1);
}

TEST_F(CanvasDrawing, SortOrderPutsCanvasesAboveOneAnother) {
    ui::Canvas& top = MakeCanvas("Top");
    // Top is created before Bottom, so it can only end up above it through its sorting order. Its
    // blue reaches 50 pixels from the centre and Bottom's red 100, which is why the sample 80
    // pixels out shows red.
    top.sortingOrder = 5;
    ui::Canvas& bottom = MakeCanvas("Bottom");
    MakeImage(top, "T", {0, 0}, {200, 200}, render::Color::Blue());
    MakeImage(bottom, "B", {0, 0}, {400, 400}, render::Color::Red());
    Steps(1);
    EXPECT_TRUE(sewingtest::Near(At({270, 480}), kBlue, 2));
    EXPECT_TRUE(sewingtest::Near(At({270 + 80, 480}), kRed, 2));
}

TEST_F(CanvasDrawing, GroupAlphaMultipliesAndMasksClip) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400}, render::Color::White());
    auto& group = panel.gameObject().AddComponent<ui::CanvasGroup>();
    // The group's alpha applies to the panel's own image and again to its child. The panel gives
    // 255 * 0.5 = 128. Inner's 0.5 becomes 0.25, so its red is 128 * 0.75 = 96 and its blue 96 +
    // 255 * 0.25 = 160.
    group.alpha = 0.5f;
    ui::Image& inner = MakeImage(panel, "Inner", {0, 0}, {100, 100}, render::Color(0, 0, 1, 0.5f));
    (void)inner;
    // The clipper is fully transparent but its rectangle must still clip. It reaches 50 pixels to
    // each side and the strip 200, so only the mask can make the sample 60 pixels out black.
    ui::Image& clipper = MakeImage(canvas, "Clipper", {0, -600}, {200, 100}, render::Color::Clear());
    clipper.gameObject().AddComponent<ui::Mask>();
    MakeImage(clipper, "Wide", {0, 0}, {800, 100}, render::Color::Red());
    Steps(1);
    // White at half alpha over black, then blue at a quarter over that grey.
    const Rgb panelPx = At({270 + 80, 480});
    EXPECT_NEAR(panelPx[0], 128, 3);
    const Rgb innerPx = At({270, 480});
    EXPECT_NEAR(innerPx[0], 96, 4);
    EXPECT_NEAR(innerPx[2], 160, 4);
    // The wide red strip shows only inside the mask's 100 px (200 units).
    EXPECT_TRUE(sewingtest::Near(At({270 + 40, 480 - 300}), kRed, 2));
    EXPECT_TRUE(sewingtest::Near(At({270 + 60, 480 - 300}), kBlack, 2));
}

TEST_F(CanvasDrawing, FilledImagesShowTheirFillAmount) {
    struct Case {
        ui::FillMethod method;
        int origin;
        float amount;
        glm::vec2 inked, blank;  // offsets from the image's centre, pixels
    };
    // The 200-unit image covers 50 pixels to each side of its centre. A quarter fill from the left
    // inks offsets -50 to -25, so -40 is red and 0 is blank; origin 1 mirrors this from the right.
    // For Vertical, origin 0 fills from the bottom and 1 from the top. Three quarters of the pie
    // leave only the top-left quarter blank.
    const Case cases[] = {
        {ui::FillMethod::Horizontal, 0, 0.25f, {-40, 0}, {0, 0}},
        {ui::FillMethod::Horizontal, 1, 0.25f, {40, 0}, {0, 0}},
        {ui::FillMethod::Vertical, 0, 0.5f, {0, -20}, {0, 20}},
        {ui::FillMethod::Vertical, 1, 0.5f, {0, 20}, {0, -20}},
        // A quarter pie from the top, clockwise: the top-right quarter.
        {ui::FillMethod::Radial360, 2, 0.25f, {20, 20}, {-20, 20}},
        {ui::FillMethod::Radial360, 2, 0.75f, {-20, -20}, {-20, 20}},
    };
    for (const Case& c : cases) {
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& img = MakeImage(canvas, "Fill", {0, 0}, {200, 200}, render::Color::Red());
        img.type = ui::ImageType::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        Steps(1);
        const std::string where = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin);
        EXPECT_TRUE(sewingtest::Near(At(glm::vec2(270, 480) + c.inked), kRed, 2)) << where;
        EXPECT_TRUE(sewingtest::Near(At(glm::vec2(270, 480) + c.blank), kBlack, 2)) << where;
        // The canvas goes at once, so the next case's blank sample cannot pick up red from this
        // one.
        engine::DestroyImmediate(&canvas.gameObject());
    }
}

TEST_F(CanvasDrawing, TextComesFromTheAtlasAndSteadyFramesUploadNothing) {
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& r = MakeRect(canvas, "Counter", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 120});
    auto& label = r.gameObject().AddComponent<ui::Label>();
    label.fontSize = 80;
    label.color = render::Color::White();
    label.alignment = ui::TextAnchor::MiddleCenter;
    label.text = "0";
    Steps(2);
    // The counters are read only after the first text has been drawn, so the uploads that it
    // needed are not held against the steady frames.
    const auto uploads = target->drawer().textureUploads();
    const auto rasterised = render::GlyphAtlas::glyphsRasterised();
    // The multiples of 37 from 37 to 1110 bring in all ten digits by the tenth pass (370). Text
    // that changes in each frame must therefore find every digit already in the atlas, though only
    // "0" has been shown.
    for (int i = 1; i <= 30; ++i) {
        label.text = std::to_string(i * 37);
        Steps(1);
    }
    EXPECT_EQ(target->drawer().textureUploads(), uploads);
    EXPECT_EQ(render::GlyphAtlas::glyphsRasterised(), rasterised);
    // The last number shows as white ink inside the label's rectangle (300 x 60 px).
    EXPECT_GT(CountNear({120, 450}, {420, 510}, kWhite, 60), 200);
    // Nothing below the label may be white, which catches glyphs drawn at a wrong place.
    EXPECT_EQ(CountNear({0, 0}, {540, 400}, kWhite, 60), 0);
}

}  // namespace

namespace {

// A size x size texture: `border` pixels of red corners and green edges around a blue middle.
std::shared_ptr<render::Texture> NinePatch(int size, int border) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With size 128 and border 32, texels 0 to 31 and 96 to 127 count as edge on each
            // axis. The pattern is the same when flipped, so it cannot tell whether the first row
            // is the top or the bottom.
            const bool edgeX = x < border || x >= size - border, edgeY = y < border || y >= size - border;
            const Rgb c = edgeX && edgeY ? kRed : (edgeX || edgeY) ? Rgb{0, 255, 0} : kBlue;
            px.insert(px.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                 static_cast<std::uint8_t>(c[2]), 255});
        }
    return render::Texture::FromPixels(size, size, px);
}

TEST_F(CanvasDrawing, SlicedImagesKeepTheirCornersAndAspectIsPreserved) {
    ui::Canvas& canvas = MakeCanvas();
    // 800 x 400 units = 400 x 200 pixels around the centre; borders of 32 units = 16 pixels.
    ui::Image& panel = MakeImage(canvas, "Panel", {0, 0}, {800, 400});
    panel.sprite.texture = NinePatch(128, 32);
    panel.type = ui::ImageType::Sliced;
    // The panel spans 200 pixels to each side and 100 up and down, so its borders fill offsets 184
    // to 200 across and 84 to 100 upwards. The samples at 190 and 90 fall inside them.
    panel.border = {32, 32, 32, 32};
    Steps(1);
    const glm::vec2 c{270, 480};
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(-190, 90)), kRed, 8)) << "top-left corner";
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(190, -90)), kRed, 8)) << "bottom-right corner";
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(0, 90)), Rgb{0, 255, 0}, 8)) << "top edge";
    // Plain stretching would widen the 32-texel border to 100 pixels and make this point green.
    // Blue shows that the border kept its 16 pixels.
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(-150, 0)), kBlue, 8)) << "middle, beyond the corner width";
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(-190, 0)), Rgb{0, 255, 0}, 8)) << "left edge";
    panel.fillCenter = false;
    Steps(1);
    EXPECT_TRUE(sewingtest::Near(At(c), kBlack, 2)) << "no middle";

    // A square sprite in a wide rectangle, aspect kept: a square in the middle.
    panel.type = ui::ImageType::Simple;
    // The 400 x 200 pixel rectangle holds a 200 x 200 square at most, so red ends 100 pixels from
    // the centre, between the samples at 90 and 110.
    panel.preserveAspect = true;
    panel.sprite.texture = render::Texture::Solid(64, 64, render::Color::Red());
    Steps(1);
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(90, 0)), kRed, 2));
    EXPECT_TRUE(sewingtest::Near(At(c + glm::vec2(110, 0)), kBlack, 2));
    // The native size comes from the texture, one unit per texel here, whatever the canvas scale.
    panel.SetNativeSize();
    EXPECT_EQ(panel.rectTransform()->sizeDelta, glm::vec2(64, 64));
}

TEST_F(CanvasDrawing, NewGlyphsChangeTheAtlasOnceThenFramesAreSteady) {
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& r = MakeRect(canvas, "Greek", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
    auto& label = r.gameObject().AddComponent<ui::Label>();
    label.fontSize = 57;
    label.text = "abc";
    Steps(2);
    const auto before = target->drawer().textureUploads();
    label.text = "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1";  // five letters the atlas has not seen
    Steps(1);
    // Ten UTF-8 bytes make five two-byte letters, and all of them must reach the texture in a
    // single upload. The three further steps must then add none.
    EXPECT_EQ(target->drawer().textureUploads(), before + 1);
    Steps(3);
    EXPECT_EQ(target->drawer().textureUploads(), before + 1);
}

TEST_F(CanvasDrawing, CameraBoundCanvasesCoverTheirCamerasViewport) {
    engine::SceneObject& camObject = engine::SceneObject::Create("Camera");
    auto& cam = camObject.AddComponent<render::Camera>();
    // The viewport covers x 270 to 540, so x 400 lies inside it and x 100 outside.
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the screen
    cam.backgroundColor = render::Color::Black();
    ui::Canvas& canvas = MakeCanvas();
    canvas.renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &cam;
    ui::Image& full = MakeImage(canvas, "Full", {0, 0}, {0, 0}, render::Color::Blue());
    // Size {0, 0} with anchors at opposite corners makes the image exactly as large as its canvas,
    // so the blue area shows where the canvas lies.
    full.rectTransform()->anchorMin = {0, 0};
    full.rectTransform()->anchorMax = {1, 1};
    Steps(1);
    EXPECT_TRUE(sewingtest::Near(At({400, 480}), kBlue, 2));
    EXPECT_TRUE(sewingtest::Near(At({100, 480}), kBlack, 2));
    EXPECT_EQ(canvas.eventCamera(), &cam);
    const ui::RaycastResult hit = ui::EventSystem::RaycastFirst({400, 480});
    ASSERT_TRUE(hit.isValid());
    EXPECT_EQ(hit.canvas->eventCamera(), &cam);
    // Raycasts must keep to the same viewport as drawing: a point left of it hits nothing.
    EXPECT_FALSE(ui::EventSystem::RaycastFirst({100, 480}).isValid());
}

}  // namespace
