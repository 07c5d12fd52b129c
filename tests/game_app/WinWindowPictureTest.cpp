// The shipped win window drawn headless after a three-star win: every star shows its gold,
// the title, the reward and the bar's caption hold their labels' ink, the bar shows its cells,
// and every button lies inside the safe area, below a notch.
#include "tests/game_app/WinWindowFixture.h"
#include "tests/game_sewing/PixelProbe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using sewingtest::Rgb;

// Runs the win window on a real target and counts pixels of an expected colour inside the
// rectangles of its parts. Ink does both halves: Box looks up the rectangle by path and CountNear
// goes over the last frame.
class WinWindowPicture : public winwindowtest::WinWindowTest {
protected:
    void SetUp() override {
        // Skips WinWindowTest::SetUp, which would build the world without a target; SetUpWorld has
        // to run once, here with drawing on.
        testsupport::GameRootTest::SetUp();
        SetUpWorld(true);
        // A phone whose top 48 pixels are the notch.
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 540;
            s.height = 960;
            // The area starts at the bottom and y counts upward, so a height of 912 leaves out the
            // top 960 - 912 = 48 pixels. The window already exists when this provider is set, so
            // its Safe rectangle has to follow the change.
            s.safeArea = {0, 0, 540, kSafeTop};
            return s;
        });
    }
    static constexpr float kSafeTop = 912.0f;
    int CountNear(glm::vec2 lo, glm::vec2 hi, Rgb want, int tolerance) const {
        int n = 0;
        // Corners serve as pixel positions because screen and target are both 540 x 960. The casts
        // cut off fractions and the upper bound is left out, so 10.4 to 20.9 visits pixels 10 to
        // 19; the added half samples each pixel at its centre.
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
                if (sewingtest::Near(sewingtest::PixelAt(target->lastFrame(), target->lastFrameWidth(),
                                                         target->lastFrameHeight(), {x + 0.5f, y + 0.5f}),
                                     want, tolerance))
                    ++n;
        return n;
    }
    ui::RectTransform& RectOf(const std::string& path) {
        engine::SceneObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *ui::RectTransform::Of(*o);
    }
    void Box(const std::string& path, glm::vec2& lo, glm::vec2& hi) {
        const auto c = RectOf(path).GetWorldCorners();
        lo = glm::vec2(c[0]);
        hi = glm::vec2(c[2]);
    }
    // Counts whatever is drawn inside the rectangle, children and background included. The wide
    // default tolerance leaves room for the blended edges of letters.
    int Ink(const std::string& path, Rgb colour, int tolerance = 40) {
        glm::vec2 lo, hi;
        Box(path, lo, hi);
        return CountNear(lo, hi, colour, tolerance);
    }
};

TEST_F(WinWindowPicture, ThreeStarsTheBarAndTheButtonsInsideTheSafeArea) {
    ShowWin(3);
    RunSeconds(1.5f);  // the stars have popped in, no-thanks is shown
    ASSERT_TRUE(window->shown());
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "win_window.png").string()));

    const Rgb gold{255, 204, 51};
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Ink("Safe/Panel/Stars/Star" + std::to_string(i), gold, 30), 1500) << "star " << i;
    // Each number is a floor on matching pixels: a label that is missing or has the wrong colour
    // fails, while a small shift of the text does not.
    EXPECT_GT(Ink("Safe/Panel/Ribbon/Title", Rgb{255, 255, 255}), 300) << "title ink";
    EXPECT_GT(Ink("Safe/Panel/Reward/Amount", Rgb{115, 71, 31}), 150) << "reward ink";
    EXPECT_GT(Ink("Safe/Bottom/Bar/Claim/Caption", Rgb{255, 255, 255}), 200) << "claim caption ink";
    EXPECT_GT(Ink("Safe/Bottom/Bar/Claim/Extra", Rgb{255, 242, 140}), 60) << "the bar's +coins ink";
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(Ink("Safe/Bottom/Bar/Cells/Cell" + std::to_string(i) + "/Label", Rgb{255, 255, 255}), 40)
            << "cell " << i << " multiplier ink";
    EXPECT_GT(Ink("Safe/Bottom/Buttons/NoThanks/Label", Rgb{107, 92, 87}), 100) << "no-thanks ink";
    EXPECT_GT(Ink("Safe/Bottom/Buttons/X2/Label", Rgb{255, 255, 255}), 150) << "x2 ink";
    // Cells run X2 X3 X5 X3 X2 from the left, so Cell2 is the middle one and Cell0 the leftmost.
    EXPECT_GT(Ink("Safe/Bottom/Bar/Cells/Cell2", Rgb{250, 133, 51}), 400) << "the X5 cell";
    EXPECT_GT(Ink("Safe/Bottom/Bar/Cells/Cell0", Rgb{84, 168, 242}), 400) << "an X2 cell";
    EXPECT_FALSE(Active("Safe/Bottom/Buttons/Restart")) << "no restart after three stars";

    glm::vec2 safeLo, safeHi;
    Box("Safe", safeLo, safeHi);
    EXPECT_GE(safeLo.x, 0.0f);
    EXPECT_GE(safeLo.y, 0.0f);
    EXPECT_LE(safeHi.x, 540.0f);
    EXPECT_NEAR(safeHi.y, kSafeTop, 1.0f) << "the safe area leaves the notch out";
    // Only rectangles are compared here, so a hidden button counts too: Restart is off after three
    // stars, yet its place must still lie inside the safe area.
    for (const char* button : {"Safe/Bottom/Buttons/X2", "Safe/Bottom/Buttons/NoThanks", "Safe/Bottom/Buttons/Restart",
                               "Safe/Bottom/Bar/Claim", "Safe/Home"}) {
        glm::vec2 lo, hi;
        Box(button, lo, hi);
        EXPECT_GE(lo.x, safeLo.x) << button;
        EXPECT_GE(lo.y, safeLo.y) << button;
        EXPECT_LE(hi.x, safeHi.x) << button;
        EXPECT_LE(hi.y, safeHi.y) << button;
        EXPECT_GT(hi.x - lo.x, 40.0f) << button << " is big enough to press";
    }
}

TEST_F(WinWindowPicture, OneStarShowsOneGoldStarAndTheRestartButton) {
    ShowWin(1);
    RunSeconds(1.5f);
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "win_window_one_star.png").string()));
    const Rgb gold{255, 204, 51};
    EXPECT_GT(Ink("Safe/Panel/Stars/Star0", gold, 30), 1500);
    // A limit of 50 rather than zero leaves room for a few stray pixels close to gold, and is
    // still far below the 1500 a lit star has to pass.
    EXPECT_LT(Ink("Safe/Panel/Stars/Star1", gold, 30), 50);
    EXPECT_LT(Ink("Safe/Panel/Stars/Star2", gold, 30), 50);
    // The counterpart of the three-star picture, where the same button has to be off.
    EXPECT_TRUE(Active("Safe/Bottom/Buttons/Restart"));
    EXPECT_GT(Ink("Safe/Bottom/Buttons/Restart/Label", Rgb{255, 255, 255}), 100) << "restart ink";
}

}  // namespace
