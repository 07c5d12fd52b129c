// A shipped level with its in-level interface drawn headless on a phone screen with a notch:
// every button lies inside the safe area and inside the screen, the level caption and the
// button captions hold ink of their colour, the button faces show their tint and their drawn
// icons, and the host's set-up shows the hint and undo buttons from location index 1 on and
// keeps the skip button and the pop-up hint hidden until the timers bring them.
#include "game/App/GameRegistration.h"
#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/support/ErrorLog.h"
#include "tests/ui/DrawFixture.h"
#include "toolkit/UI/SafeArea/ScreenSettings.h"

#include <filesystem>
#include <string>

namespace {

using sewingtest::Rgb;

class LevelHudPicture : public uitest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // A portrait phone whose top 48 pixels are the notch.
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 540;
            s.height = 960;
            s.safeArea = {0, 0, 540, 912};
            return s;
        });
        Brodix::LevelLinks::Reset();
        Sewing::InLevelButtons::Reset();
        Brodix::LevelLinks::levelIndex = [] { return 1; };  // below the ads level
    }
    void TearDown() override {
        Brodix::LevelLinks::Reset();
        Sewing::InLevelButtons::Reset();
        Brodix::GameManager::SetHost(nullptr);
        DrawTest::TearDown();
    }
    engine::Transform& At(engine::SceneObject& root, const std::string& path) {
        engine::Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? *t : root.transform();
    }
    static void Box(engine::Transform& t, glm::vec2& lo, glm::vec2& hi) {
        const auto c = t.gameObject().GetComponent<ui::RectTransform>()->GetWorldCorners();
        lo = glm::vec2(c[0]);
        hi = glm::vec2(c[2]);
    }
};

TEST_F(LevelHudPicture, ButtonsInsideTheSafeAreaWithTheirInkAndFaces) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    Sewing::SewingLevelLoader::CreateShippedConfig();
    Brodix::GameConfig& config = *Brodix::GameConfig::instance();
    config.popupHints = false;  // the hint button stands in the row
    engine::SceneObject* level = Sewing::SewingLevelLoader::Build(2);
    ASSERT_NE(level, nullptr);
    testsupport::ErrorLog errors;
    const auto source = engine::Resources::LoadTemplate("templates/ui/LevelUI");
    ASSERT_TRUE(source);
    engine::SceneObject* hud = engine::Instantiate(source);
    ASSERT_NE(hud, nullptr);
    Steps(3);
    for (const std::string& line : errors.lines) ADD_FAILURE() << line;

    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "level_hud.png").string()));

    // The host set the level up: skip and pop-up hint wait for their timers, home stays off.
    EXPECT_FALSE(At(*hud, "Safe/Hud/Skip").gameObject().activeSelf());
    EXPECT_FALSE(At(*hud, "Safe/Hud/PopupHint").gameObject().activeSelf());
    EXPECT_FALSE(At(*hud, "Safe/Home").gameObject().activeSelf());
    EXPECT_TRUE(At(*hud, "Safe/Hud/Hint").gameObject().activeSelf());
    EXPECT_TRUE(At(*hud, "Safe/Hud/Undo").gameObject().activeSelf());

    // Inside the safe area: screen y from the bottom, the notch above 912.
    const glm::vec2 safeLo{0, 0}, safeHi{540, 912};
    for (const char* path : {"Safe/Settings", "Safe/Hud/Caption", "Safe/Hud/Hint", "Safe/Hud/Undo",
                             "Safe/Hud/Restart", "Safe/Hud/Skip", "Safe/Hud/PopupHint", "Safe/Hud/Timer"}) {
        glm::vec2 lo, hi;
        Box(At(*hud, path), lo, hi);
        EXPECT_GE(lo.x, safeLo.x) << path;
        EXPECT_GE(lo.y, safeLo.y) << path;
        EXPECT_LE(hi.x, safeHi.x) << path;
        EXPECT_LE(hi.y, safeHi.y) << path;
    }

    // The caption's ink, each visible button's face tint and caption ink.
    glm::vec2 lo, hi;
    Box(At(*hud, "Safe/Hud/Caption/Text"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{237, 242, 255}, 40), 150) << "caption ink";
    // The hint button is pressable and shows its face; the undo and restart buttons wait
    // for a capture, dimmed.
    Box(At(*hud, "Safe/Hud/Hint"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{250, 199, 64}, 24), 400) << "hint face";
    // The drawn icons: the hint's bulb in ink over its white badge, the settings gear in white
    // over the blue face, which shows between its teeth.
    Box(At(*hud, "Safe/Hud/Hint/Available/Icon/Glyph"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{64, 77, 115}, 30), 150) << "hint bulb";
    Box(At(*hud, "Safe/Settings/Glyph"), lo, hi);
    const int gear = CountNear(lo, hi, Rgb{255, 255, 255}, 30);
    EXPECT_GT(gear, 600) << "settings gear";
    EXPECT_LT(gear, (hi.x - lo.x) * (hi.y - lo.y) * 0.8f) << "a gear, not a white square";
    EXPECT_GT(CountNear(lo, hi, Rgb{89, 140, 217}, 30), 200) << "the face between the teeth";
    for (const char* path : {"Safe/Hud/Hint", "Safe/Hud/Undo", "Safe/Hud/Restart"}) {
        Box(At(*hud, std::string(path) + "/Caption"), lo, hi);
        EXPECT_GT(CountNear(lo, hi, Rgb{237, 242, 255}, 40), 40) << path << " caption ink";
    }

    // The first capture makes undo and restart pressable; their faces show their tint.
    auto* restart = At(*hud, "Safe/Hud/Restart").gameObject().GetComponent<ui::Button>();
    auto* undo = At(*hud, "Safe/Hud/Undo").gameObject().GetComponent<ui::Button>();
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(restart->interactable);
    EXPECT_FALSE(undo->interactable);
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    ASSERT_NE(manager, nullptr);
    manager->LineInHole(*manager->holes[1]);
    Steps(2);
    ASSERT_TRUE(target->WriteScreenshot((dir / "level_hud_after_capture.png").string()));
    EXPECT_TRUE(restart->interactable);
    EXPECT_TRUE(undo->interactable);
    Box(At(*hud, "Safe/Hud/Undo"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{115, 191, 242}, 24), 400) << "undo face";
    Box(At(*hud, "Safe/Hud/Restart"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{140, 217, 128}, 24), 400) << "restart face";
    Box(At(*hud, "Safe/Hud/Undo/Available/Icon/Glyph"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{64, 77, 115}, 30), 150) << "undo arrow";
}

}  // namespace
