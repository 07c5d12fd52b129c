// The scripted finger on a real canvas, event system and window manager: a press reaches a
// button only through the pointer input (the click lands when the finger lifts), only on a
// shown, interactable, uncovered button, one gesture at a time; a drag goes down, moves and
// lifts one step per frame.
#include "game/App/Autoplay/ScriptedFinger.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/support/WindowsFixture.h"
#include "toolkit/ECSGame/Levels/CoreGameView.h"

#include <string>
#include <vector>

namespace {

using Brodix::Autoplay::ScriptedFinger;

// Records the finger's phase and position every frame it is down or lifted.
class TouchLog : public engine::Component {
public:
    // One entry per frame that had a touch, oldest first, so the size gives a gesture's length in
    // frames and the index gives the step.
    std::vector<std::pair<engine::TouchPhase, glm::vec2>> seen;

protected:
    // FindTouch(0) gives null while no finger is on the screen, so idle frames leave no entry and
    // a test can run spare frames without disturbing the count.
    void Update() override {
        if (const engine::Touch* t = engine::Input::FindTouch(0)) seen.emplace_back(t->phase, t->position);
    }
};

// Both windows hold a button named Play, one at y -300 and one at y 300, each with its own
// counter. A click therefore shows which window a name was resolved to, not just that something
// was hit.
class ScriptedFingerTest : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        menu = &AddWindow<windowstest::PlainWindow>("Menu", false);
        other = &AddWindow<windowstest::OtherWindow>("Other", false);
        play = &AddButton(*menu, "Play", {0, -300}, menuClicks);
        otherPlay = &AddButton(*other, "Play", {0, 300}, otherClicks);
        CreateManager();
        finger = &engine::SceneObject::Create("Finger").AddComponent<ScriptedFinger>();
        // One frame runs with everything in place before the test body makes its first gesture.
        Steps(1);
    }
    // The click handler keeps a reference to the counter, so the counter must live at least until
    // the last click can arrive. Tests pass either a fixture member or a local that outlasts their
    // steps.
    ui::Button& AddButton(engine::Component& parent, const std::string& name, glm::vec2 at, int& clicks) {
        ui::Image& image = MakeImage(parent, name, at, {300, 120});
        auto& button = image.gameObject().AddComponent<ui::Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }

    windowstest::PlainWindow* menu = nullptr;
    windowstest::OtherWindow* other = nullptr;
    ui::Button* play = nullptr;
    ui::Button* otherPlay = nullptr;
    ScriptedFinger* finger = nullptr;
    int menuClicks = 0;
    int otherClicks = 0;
};

TEST_F(ScriptedFingerTest, APressClicksOnceWhenTheFingerLifts) {
    menu->SetShown(true);
    Steps(1);
    ASSERT_TRUE(finger->Press("Play"));
    // Busy holds from the moment Press accepts, before a frame has run, so a second call in the
    // same frame is refused.
    EXPECT_TRUE(finger->busy());
    EXPECT_FALSE(finger->Press("Play")) << "one gesture at a time";
    Steps(1);
    EXPECT_EQ(menuClicks, 0) << "the finger is down, not lifted";
    Steps(2);
    EXPECT_EQ(menuClicks, 1);
    EXPECT_FALSE(finger->busy());
    // The refused second Press is not counted.
    EXPECT_EQ(finger->presses(), 1);
    ASSERT_TRUE(finger->Press("Play"));
    Steps(3);
    EXPECT_EQ(menuClicks, 2);
}

// Which button a name reaches, and when none: hidden windows, a window filter, a button that
// is not interactable, covered by another raycast target, or switched off.
TEST_F(ScriptedFingerTest, OnlyAShownInteractableUncoveredButtonIsPressable) {
    // An empty window name means no filter. The two click counts are what the row expects after
    // the gesture, and both zero means the press itself must be refused.
    struct Row {
        const char* what;
        bool menuShown, otherShown;
        const char* window;
        bool interactable, covered, active;
        int menuClicks, otherClicks;
    };
    const Row rows[] = {
        {"no window shown", false, false, "", true, false, true, 0, 0},
        {"the shown window's button", false, true, "", true, false, true, 0, 1},
        {"the named window only", true, true, "Menu", true, false, true, 1, 0},
        {"a named window that is hidden", false, true, "Menu", true, false, true, 0, 0},
        {"not interactable", true, false, "", false, false, true, 0, 0},
        {"covered by an image on top", true, false, "", true, true, true, 0, 0},
        {"switched off", true, false, "", true, false, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        menuClicks = otherClicks = 0;
        menu->SetShown(row.menuShown);
        other->SetShown(row.otherShown);
        play->interactable = row.interactable;
        play->gameObject().SetActive(row.active);
        // The cover is centred on the Play button and larger than it, 600 by 400 over 300 by 120,
        // and is added to the same window after it. No part of the button stays free to be hit.
        ui::Image* cover = row.covered ? &MakeImage(*menu, "Cover", {0, -300}, {600, 400}) : nullptr;
        Steps(1);
        // With the filter Menu and both windows shown the counts are 1 and 0, so a press is
        // expected; with Menu hidden they are 0 and 0, so CanPress and Press must both say no.
        const bool expected = row.menuClicks + row.otherClicks > 0;
        EXPECT_EQ(ScriptedFinger::CanPress("Play", row.window), expected);
        EXPECT_EQ(finger->Press("Play", row.window), expected);
        // The frames run for refused rows too, which would reveal a click that arrived although
        // Press returned false.
        Steps(3);
        EXPECT_EQ(menuClicks, row.menuClicks);
        EXPECT_EQ(otherClicks, row.otherClicks);
        // The rows share one scene, so the cover, the interactable flag and the active state are
        // put back before the next row.
        if (cover) engine::Destroy(&cover->gameObject());
        play->interactable = true;
        play->gameObject().SetActive(true);
    }
}

TEST_F(ScriptedFingerTest, TheLevelInterfaceIsSearchedWhenNoWindowHasTheButton) {
    // This object hangs directly under the canvas and belongs to no window; its CoreGameView marks
    // it as the level interface.
    engine::SceneObject& hudObject = engine::SceneObject::Create("LevelUI", &canvas->transform());
    hudObject.AddComponent<ui::RectTransform>();
    hudObject.AddComponent<KestruneTools::ECSGame::CoreGameView>();
    int restarts = 0;
    AddButton(hudObject.transform(), "Restart", {300, 700}, restarts);
    Steps(1);
    EXPECT_FALSE(ScriptedFinger::CanPress("Restart", "Menu")) << "a window filter never reaches the interface";
    ASSERT_TRUE(finger->Press("Restart"));
    Steps(3);
    EXPECT_EQ(restarts, 1);
}

TEST_F(ScriptedFingerTest, ADragGoesDownMovesOneStepPerFrameAndLifts) {
    auto& log = engine::SceneObject::Create("Log").AddComponent<TouchLog>();
    ASSERT_TRUE(finger->Drag({100, 100}, {500, 300}, 4));
    EXPECT_FALSE(finger->Tap({10, 10})) << "busy while dragging";
    // The gesture takes six frames: one down, four moves, one lift. The two spare frames show that
    // nothing is recorded after the lift.
    Steps(8);
    EXPECT_FALSE(finger->busy());
    ASSERT_EQ(log.seen.size(), 6u);
    EXPECT_EQ(log.seen.front().first, engine::TouchPhase::Began);
    EXPECT_EQ(log.seen.front().second, glm::vec2(100, 100));
    // Four steps cover 400 across and 200 up, so each adds 100 and 50: entry 2 is at (300, 200),
    // and entry 4 is already at the end point where the finger then lifts.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(log.seen[i].first, engine::TouchPhase::Moved);
        EXPECT_NEAR(log.seen[i].second.x, 100.0f + 100.0f * i, 1e-3);
        EXPECT_NEAR(log.seen[i].second.y, 100.0f + 50.0f * i, 1e-3);
    }
    EXPECT_EQ(log.seen.back().first, engine::TouchPhase::Ended);
    EXPECT_EQ(log.seen.back().second, glm::vec2(500, 300));
}

TEST_F(ScriptedFingerTest, AFingerDownIsLiftedWhenItsDriverGoes) {
    auto& log = engine::SceneObject::Create("Log").AddComponent<TouchLog>();
    ASSERT_TRUE(finger->Drag({100, 100}, {500, 300}, 10));
    // A drag of ten moves needs twelve frames, so after two the finger is still down.
    Steps(2);
    // Only the finger's object is switched off. The log sits on its own object and goes on
    // recording, so it can see the lift.
    finger->gameObject().SetActive(false);
    Steps(3);
    ASSERT_FALSE(log.seen.empty());
    EXPECT_EQ(log.seen.back().first, engine::TouchPhase::Ended);
    EXPECT_EQ(engine::Input::FindTouch(0), nullptr);
}

}  // namespace
