// Pointer routing with scripted input through engine::Input: the top-most target gets the
// press, blocking canvas groups and disabled event systems, clicks, drags with their pointer
// ids, hover, and the "outside all UI" question.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Mask.h"
#include "platform/ui/Widgets/Toggle.h"

#include <vector>

using engine::InputScript;
using engine::TouchPhase;
using uitest::UiTest;

namespace {

// Records every pointer event it gets as "<object>.<event>#<pointer id>".
class Probe : public engine::Component,
              public ui::IPointerDownHandler,
              public ui::IPointerUpHandler,
              public ui::IPointerClickHandler,
              public ui::IPointerEnterHandler,
              public ui::IPointerExitHandler,
              public ui::IBeginDragHandler,
              public ui::IDragHandler,
              public ui::IEndDragHandler {
public:
    // Not owned: it points at the fixture's list, which all probes share, so entries from
    // different objects stay in the order they happened. While it is null nothing is recorded.
    std::vector<std::string>* log = nullptr;
    void Rec(const char* what, const ui::PointerEventData& e) {
        if (log) log->push_back(name() + "." + what + "#" + std::to_string(e.pointerId));
    }
    void OnPointerDown(ui::PointerEventData& e) override { Rec("down", e); }
    void OnPointerUp(ui::PointerEventData& e) override { Rec("up", e); }
    void OnPointerClick(ui::PointerEventData& e) override { Rec("click", e); }
    void OnPointerEnter(ui::PointerEventData& e) override { Rec("enter", e); }
    void OnPointerExit(ui::PointerEventData& e) override { Rec("exit", e); }
    void OnBeginDrag(ui::PointerEventData& e) override { Rec("beginDrag", e); }
    void OnDrag(ui::PointerEventData& e) override {
        Rec("drag", e);
        // Kept from the latest drag event, so a test can check that the press position stays at
        // the start while the pointer moves.
        lastDragPress = e.pressPosition;
    }
    void OnEndDrag(ui::PointerEventData& e) override { Rec("endDrag", e); }
    glm::vec2 lastDragPress{0.0f};
};

// Sets up two overlapping sibling images, each with a probe writing to one shared log. A test
// plays a script and then compares or counts the log lines, so it clears the log first when it
// needs to look at a single gesture.
class EventRouting : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system = &engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        canvas = &MakeCanvas();
        // Back: 600 x 600 at the centre; Front: 200 x 200 on top of it, drawn later.
        back = &MakeImage(*canvas, "Back", {0, 0}, {600, 600});
        front = &MakeImage(*canvas, "Front", {0, 0}, {200, 200});
        for (ui::Image* img : {back, front}) img->gameObject().AddComponent<Probe>().log = &log;
        // The log is cleared after this step, so each test starts from an empty one.
        Steps(1);  // components start
        log.clear();
    }
    std::vector<std::string> log;
    ui::EventSystem* system = nullptr;
    ui::Canvas* canvas = nullptr;
    ui::Image* back = nullptr;
    ui::Image* front = nullptr;
    const glm::vec2 centre{540, 960};
    // Back spans x 240 to 840 and Front 440 to 640, so x 790 meets Back alone.
    const glm::vec2 onBackOnly{540 + 250, 960};
};

TEST_F(EventRouting, RaycastAllListsHitsTopMostFirst) {
    std::vector<ui::RaycastResult> hits;
    ui::EventSystem::RaycastAll(centre, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), &front->gameObject());
    EXPECT_EQ(hits[1].gameObject.get(), &back->gameObject());
    // The same vector is passed again and must come back with one hit, so RaycastAll replaces its
    // contents and does not append.
    ui::EventSystem::RaycastAll(onBackOnly, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), &back->gameObject());
    // A canvas sorted above covers the first one.
    ui::Canvas& over = MakeCanvas("Over");
    over.sortingOrder = 1;
    ui::Image& cover = MakeImage(over, "Cover", {0, 0}, {100, 100});
    // The new canvas has to be laid out before it can be hit, and no engine step runs here to do
    // it.
    ui::Canvas::ForceUpdateCanvases();
    ui::EventSystem::RaycastAll(centre, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.get(), &cover.gameObject());
    // Graphics that are not raycast targets are not hit.
    cover.raycastTarget = false;
    EXPECT_EQ(ui::EventSystem::RaycastFirst(centre).gameObject.get(), &front->gameObject());
}

TEST_F(EventRouting, TheTopMostTargetGetsThePressAndOneClick) {
    struct Case {
        const char* name;
        int pointer;
        glm::vec2 at;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"mouse on front", -1, {540, 960},
         {"Front.enter#-1", "Front.down#-1", "Front.up#-1", "Front.click#-1"}},
        // Back is a sibling drawn below: covered, it hears nothing.
        {"finger on front", 3, {540, 960}, {"Front.enter#3", "Front.down#3", "Front.up#3", "Front.click#3", "Front.exit#3"}},
        {"finger on back", 0, {790, 960}, {"Back.enter#0", "Back.down#0", "Back.up#0", "Back.click#0", "Back.exit#0"}},
        {"finger on nothing", 0, {10, 10}, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        auto s = std::make_shared<InputScript>();
        s->Tap(0, c.at, c.pointer);
        Play(s, 3);
        std::vector<std::string> got = log;
        // The mouse case makes no claim about the end of hovering, so exit lines are removed
        // before comparing. A finger leaves the screen when it lifts, so its cases do expect an
        // exit after the click.
        if (c.pointer == -1) std::erase_if(got, [](const std::string& l) { return l.find("exit") != std::string::npos; });
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(EventRouting, ReleasingElsewhereIsNoClick) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 1, TouchPhase::Began, centre).Pointer(2, 1, TouchPhase::Moved, {10, 10}).Pointer(3, 1, TouchPhase::Ended, {10, 10});
    // The pointer travels about 1088 pixels, far beneath this threshold. The missing click is thus
    // due to where the release happened and not to a drag taking over.
    system->pixelDragThreshold = 100000;  // no drag either
    Play(s);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.down#1"), 1);
    // The release still goes to the object that was pressed, although the pointer is no longer
    // over it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.up#1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.click#1"), 0);
}

TEST_F(EventRouting, BlockingGroupsAndDisabledSystems) {
    // A group that does not block lets the press through to what lies behind.
    auto& group = front->gameObject().AddComponent<ui::CanvasGroup>();
    // Front stays visible and on top, but raycasts skip it, so Back gets the whole click.
    group.blocksRaycasts = false;
    auto tap = [&] {
        auto s = std::make_shared<InputScript>();
        s->Tap(0, centre, 0);
        Play(s);
    };
    tap();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Back.click#0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.click#0"), 0);

    // A blocking group over both: a graphic in it that is on top takes the press.
    group.blocksRaycasts = true;
    log.clear();
    tap();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.click#0"), 1);

    // A disabled event system routes nothing.
    system->SetEnabled(false);
    log.clear();
    tap();
    EXPECT_TRUE(log.empty());
    // Switching the system back on must be enough for the next tap to work, with nothing left over
    // from the ignored one.
    system->SetEnabled(true);
    log.clear();
    tap();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.click#0"), 1);
}

TEST_F(EventRouting, MasksKeepPressesOutsideThemFromWhatTheyClip) {
    // A 100 x 100 mask around a 600 x 100 strip: the strip answers only inside the mask.
    ui::Image& window = MakeImage(*canvas, "Window", {0, -700}, {100, 100});
    // The mask's own image must not answer, so the hit inside it can only be the strip.
    window.raycastTarget = false;
    window.gameObject().AddComponent<ui::Mask>();
    ui::Image& strip = MakeImage(window, "Strip", {0, 0}, {600, 100});
    ui::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(ui::EventSystem::RaycastFirst({540, 260}).gameObject.get(), &strip.gameObject());
    // x 740 lies within the strip, which spans 240 to 840, but outside the mask, which spans 490
    // to 590.
    EXPECT_FALSE(ui::EventSystem::RaycastFirst({540 + 200, 260}).isValid());
}

TEST_F(EventRouting, DragsCarryTheirPointerIdAndTakeThePressOver) {
    auto s = std::make_shared<InputScript>();
    s->Drag(0, centre, centre + glm::vec2(0, 300), 5, 4);
    Play(s);
    std::vector<std::string> got;
    // The pointer passes from Front over Back, whose probe writes to the same log, so only Front's
    // lines are kept for the checks by index.
    for (const auto& l : log)
        if (l.rfind("Front.", 0) == 0) got.push_back(l);
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(got[0], "Front.enter#4");
    EXPECT_EQ(got[1], "Front.down#4");
    EXPECT_EQ(got[2], "Front.beginDrag#4");
    EXPECT_EQ(std::count(got.begin(), got.end(), "Front.endDrag#4"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Front.click#4"), 0);  // the drag ended over Back
    for (const auto& l : got) EXPECT_NE(l.find("#4"), std::string::npos) << l;
    // The last drag event still carries the place where the press began, 300 pixels from where the
    // pointer ended.
    EXPECT_EQ(front->GetComponent<Probe>()->lastDragPress, centre);

    // Two fingers drag at once, each with its own id.
    log.clear();
    auto two = std::make_shared<InputScript>();
    // Both drags start together and stay within the image they began on. Each must begin on its
    // own object under its own id, and neither may show up under the other's.
    two->Drag(0, centre, centre + glm::vec2(40, 0), 4, 0).Drag(0, onBackOnly, onBackOnly + glm::vec2(0, 40), 4, 1);
    Play(two);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.beginDrag#0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Back.beginDrag#1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front.beginDrag#1"), 0);
}

TEST_F(EventRouting, ButtonsClickOncePerPressAndRelease) {
    auto& button = front->gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The throwing handler sits between two counting ones. A full click adds 1 + 100 = 101, while
    // a click cut short by the exception would add only 1.
    button.onClick.Add([] { throw std::runtime_error("handler failure"); });
    button.onClick.Add([&] { clicks += 100; });
    Steps(1);
    auto tap = [&](int extra) {
        auto s = std::make_shared<InputScript>();
        s->Tap(0, centre, 0);
        Play(s, extra);
    };
    // The number of extra steps differs between taps, and the total must still grow by 101 each
    // time: idle frames after a release do not repeat the click.
    tap(5);
    EXPECT_EQ(clicks, 101);  // the failing handler is logged and the others run
    tap(1);
    EXPECT_EQ(clicks, 202);

    button.interactable = false;
    tap(2);
    EXPECT_EQ(clicks, 202);
    button.interactable = true;
    // The group is a second, separate switch: the button is interactable again, yet the group
    // alone must stop the click.
    auto& group = front->gameObject().AddComponent<ui::CanvasGroup>();
    group.interactable = false;
    tap(2);
    EXPECT_EQ(clicks, 202);
    group.interactable = true;
    tap(2);
    EXPECT_EQ(clicks, 303);
}

TEST_F(EventRouting, AHandlerMaySwitchRoutingOffWhileItRuns) {
    auto& button = front->gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.Add([&] {
        ++clicks;
        // The event system is disabled from inside its own dispatch, so it has to cope with losing
        // its state while a click is still being handled.
        system->SetEnabled(false);  // as a press gate would
    });
    Steps(1);
    auto s = std::make_shared<InputScript>();
    // Three taps are scripted, but the first one's handler turns routing off. The later tap on the
    // button must not count, so one click is expected.
    s->Tap(0, centre, 0).Tap(0, onBackOnly, 1).Tap(3, centre, 0);
    Play(s);
    EXPECT_EQ(clicks, 1);
    // A disabled system keeps no data for the pointer that was being handled.
    EXPECT_EQ(system->GetPointerData(0), nullptr);
    system->SetEnabled(true);
    // The count reaches 2 only if the interrupted tap left nothing behind that blocks a new press
    // by the same pointer id.
    auto again = std::make_shared<InputScript>();
    again->Tap(0, centre, 0);
    Play(again);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRouting, OutsideAllUiAnswersForPointsAndPointers) {
    EXPECT_TRUE(ui::EventSystem::IsPointOverUI(centre));
    EXPECT_FALSE(ui::EventSystem::IsPointOverUI({5, 5}));
    auto s = std::make_shared<InputScript>();
    // Neither pointer gets an Ended event, so both are still down when the questions below are
    // asked.
    s->Pointer(0, 2, TouchPhase::Began, centre).Pointer(0, 5, TouchPhase::Began, {5, 5});
    engine::Input::RunScript(s);
    Steps(1);
    EXPECT_TRUE(system->IsPointerOverGameObject(2));
    EXPECT_FALSE(system->IsPointerOverGameObject(5));
    EXPECT_FALSE(system->IsPointerOverGameObject(9));  // no such pointer
    // Inactive UI is outside all UI.
    front->gameObject().SetActive(false);
    back->gameObject().SetActive(false);
    // The point query runs without an engine step, so the canvases are brought up to date by hand
    // after the images are switched off.
    ui::Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(ui::EventSystem::IsPointOverUI(centre));
}

TEST_F(EventRouting, TogglesFlipAndGroupsKeepOneOn) {
    engine::SceneObject& groupObject = engine::SceneObject::Create("Group", &canvas->transform());
    auto& group = groupObject.AddComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at x 240, 540 and 840 and y 1560, which are the points that tap
        // aims at. They lie above Back, whose upper edge is at 1260.
        ui::Image& img = MakeImage(*canvas, "T" + std::to_string(i), {-300.0f + 300.0f * i, 600}, {200, 200});
        auto& t = img.gameObject().AddComponent<ui::Toggle>();
        t.group = &group;
        t.onValueChanged.Add([&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
        toggles.push_back(&t);
    }
    Steps(1);
    auto tap = [&](int i) {
        auto s = std::make_shared<InputScript>();
        s->Tap(0, {240.0f + 300.0f * i, 1560}, 0);
        Play(s);
    };
    tap(0);
    EXPECT_TRUE(toggles[0]->isOn);
    tap(1);
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    // Toggle 0 was switched on by its tap and then off by the group, which makes two changes.
    // Toggle 1 has only gone on.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    tap(1);  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn);
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    // With this set the group may have no toggle on, so the same tap that did nothing before now
    // turns toggle 1 off and brings its count to 2.
    group.allowSwitchOff = true;
    tap(1);
    EXPECT_FALSE(toggles[1]->isOn);
    // The silent setter must not reach the callback, so the third count stays 0.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<int>{2, 2, 0}));
}

}  // namespace
