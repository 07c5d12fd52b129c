// The shipped lose window drawn headless over the windows' canvas on a phone screen with a
// notch: before the reveal only the title shows; after it both buttons lie inside the safe area
// and inside the panel, with their faces' tint, white captions and icons, and the title's ink.
#include "game/App/GameRegistration.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Windows/BrodixLoseLevelWindow.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/RectTransform.h"
#include "tests/support/ErrorLog.h"
#include "tests/ui/DrawFixture.h"

#include <filesystem>
#include <string>

namespace {

using sewingtest::Rgb;

// Renders the lose window into an offscreen target and judges it by pixel colours and rectangles.
// SetUp supplies a fixed phone screen, and the test builds a canvas, instantiates the window under
// it and shows it. One picture is taken before the button reveal and one after, and Box turns a
// component's rectangle into the area in which CountNear counts matching pixels. The frames run
// between the two pictures matter, since the reveal waits on time.
class LoseWindowPicture : public uitest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 540;
            s.height = 960;
            // 912 is 960 less the 48 notch pixels. With y counted from the bottom, the area starts
            // at 0 and loses its upper end.
            s.safeArea = {0, 0, 540, 912};  // the top 48 pixels are the notch
            return s;
        });
        Brodix::LevelLinks::Reset();
    }
    void TearDown() override {
        Brodix::LevelLinks::Reset();
        DrawTest::TearDown();
    }
    // Corners 0 and 2 are opposite ones, lower left and upper right, so lo and hi span the
    // rectangle.
    static void Box(const engine::Component& c, glm::vec2& lo, glm::vec2& hi) {
        const auto corners = c.gameObject().GetComponent<ui::RectTransform>()->GetWorldCorners();
        lo = glm::vec2(corners[0]);
        hi = glm::vec2(corners[2]);
    }
};

TEST_F(LoseWindowPicture, ButtonsInsideTheSafeAreaWithTheirInk) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    // The windows' canvas of the main scene.
    engine::SceneObject& canvasObject = engine::SceneObject::Create("WindowsCanvas");
    auto& canvasRect = canvasObject.AddComponent<ui::RectTransform>();
    canvasRect.anchorMin = canvasRect.anchorMax = canvasRect.pivot = {0, 0};
    // Exactly twice the 540 by 960 screen on both axes, so the layout keeps its proportions.
    canvasRect.sizeDelta = {1080, 1920};
    canvasObject.AddComponent<ui::Canvas>().sortingOrder = 40;
    testsupport::ErrorLog errors;
    engine::SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate(Brodix::UI::BrodixLoseLevelWindow::kTemplate),
                                                 &canvasObject.transform());
    ASSERT_NE(o, nullptr);
    auto* w = o->GetComponent<Brodix::UI::BrodixLoseLevelWindow>();
    ASSERT_NE(w, nullptr);
    w->Show();
    Steps(2);
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "lose_window_before_reveal.png").string()));
    glm::vec2 lo, hi;
    Box(*w->restartButton, lo, hi);
    const Rgb retryFace{107, 194, 115}, skipFace{250, 153, 64}, ink{51, 56, 77}, white{255, 255, 255};
    // The button's rectangle can be read while it is hidden. Fewer than 50 pixels near the face
    // colour means it is not drawn; the same colour must exceed 2000 once revealed.
    EXPECT_LT(CountNear(lo, hi, retryFace, 24), 50) << "the buttons wait for the reveal";
    Steps(40);  // past the half second
    ASSERT_TRUE(target->WriteScreenshot((dir / "lose_window.png").string()));
    // Read only now, so errors from instantiating, showing and revealing are all reported.
    for (const std::string& line : errors.lines) ADD_FAILURE() << line;

    Box(*w->shownTextLabel, lo, hi);
    EXPECT_GT(CountNear(lo, hi, ink, 40), 150) << "title ink";
    const glm::vec2 safeLo{0, 0}, safeHi{540, 912};
    glm::vec2 panelLo, panelHi;
    // The panel is the parent of the object that holds the buttons.
    Box(*w->_buttonsParent->transform().parent(), panelLo, panelHi);
    struct Face {
        const char* name;
        ui::Button* button;
        Rgb tint;
    } faces[] = {{"retry", w->restartButton.get(), retryFace}, {"skip", w->skipLevelButton.get(), skipFace}};
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        Box(*f.button, lo, hi);
        EXPECT_GE(lo.x, safeLo.x);
        EXPECT_GE(lo.y, safeLo.y);
        EXPECT_LE(hi.x, safeHi.x);
        EXPECT_LE(hi.y, safeHi.y);
        EXPECT_GE(lo.x, panelLo.x);
        EXPECT_GE(lo.y, panelLo.y);
        EXPECT_LE(hi.x, panelHi.x);
        EXPECT_LE(hi.y, panelHi.y);
        EXPECT_GT(CountNear(lo, hi, f.tint, 24), 2000) << "face tint";
        EXPECT_GT(CountNear(lo, hi, white, 30), 300) << "caption and icon";
    }
    // The two buttons do not overlap.
    glm::vec2 rLo, rHi, sLo, sHi;
    Box(*w->restartButton, rLo, rHi);
    Box(*w->skipLevelButton, sLo, sHi);
    // This also fixes the order, restart on the left and skip on the right; touching edges are
    // allowed.
    EXPECT_LE(rHi.x, sLo.x);
}

}  // namespace
