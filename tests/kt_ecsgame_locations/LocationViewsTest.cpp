// The locations view in both modes, level names and the caption, location balance configs,
// the change-location icon and window, driven by a real root.
#include "tests/support/FrameworkViewsFixture.h"
#include "toolkit/ECSGame/LocationSettings.h"
#include "toolkit/ECSGame/Locations/ChangeLocationIcoT.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/Locations/LevelView.h"
#include "toolkit/ECSGame/Locations/LevelsView.h"
#include "toolkit/ECSGame/Locations/RegisterLocationViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fwviews;

// Drives a levels view through a real root and checks what it shows, what it reports and what its
// helpers read from the current location. The test subclasses append their callbacks to one shared
// log; a test changes the location index or wins a level, steps a frame, and compares the drained
// log in exact order. The log is static and outlives a single test, so it has to be emptied before
// a measured step. Views are built with AddLevels before StartRoot, and index changes reach the
// view's display on the next step.
std::vector<std::string>& Heard() {
    static std::vector<std::string> log;
    return log;
}

class TestLevelView : public LevelView {
public:
    void OnLocationShown() override { Heard().push_back("view shown " + name()); }
};

// ShowLocation logs first and then runs the base, so "show" precedes the "view shown" entry that
// the base triggers. The other two overrides do not call the base: an offer to change location
// leaves a log entry and opens no window by itself.
class RecordingLevels : public LevelsView<TestLevelView> {
public:
    LocationView* ShowLocation(int i) override {
        Heard().push_back("show " + std::to_string(i));
        return LevelsView<TestLevelView>::ShowLocation(i);
    }
    void OnLocationChanged(int i) override { Heard().push_back("changed " + std::to_string(i)); }
    void ShowChangeLocationWindow() override { Heard().push_back("can change"); }
};

// Location balance configs.
class Tuning : public LocationSettings<Tuning> {
public:
    int speed = 1;
    // Describes speed as the public member and gives an empty base list, so a walk over the
    // described bases of Tuning does not reach LocationSettings.
    BOOST_DESCRIBE_CLASS(Tuning, (), (speed), (), ())
};
// Inherits instance() from LocationSettings<Tuning>, yet an object of this class must not be
// returned as the Tuning of its location. The balance test relies on that difference.
class FineTuning : public Tuning {};

class TestChangeIco : public ChangeLocationIcoT<ChangeLocationsWindow> {};

class LocationViewsTest : public FrameworkViewsTest {
protected:
    void RegisterViews(reflect::Registry& reg) override {
        KestruneTools::ECSGame::RegisterLocationViews(reg);
        // This is the test type that template mode copies. The other test components are added by
        // hand and stay unregistered.
        engine::RegisterComponent<TestLevelView>(reg, "Test.TestLevelView").Base<LevelView>();
    }

    // A levels view with `count` locations: children of the view (mode 1) or inactive
    // templates elsewhere (mode 0).
    RecordingLevels& AddLevels(LocationsView::Mode mode, int count) {
        engine::SceneObject& o = engine::SceneObject::Create("Levels");
        // The object stays inactive until the mode and the list are filled in. Activating it
        // earlier would let the view's creation step run on an empty list, and the children would
        // not be hidden at creation.
        o.SetActive(false);
        levels = &o.AddComponent<RecordingLevels>();
        levels->mode = mode;
        engine::SceneObject& holder = engine::SceneObject::Create("Templates");
        holder.SetActive(false);
        for (int i = 0; i < count; ++i) {
            // In mode 1 the levels must be children of the view, which toggles them in place. In
            // mode 0 they hang under the inactive holder, so the templates themselves never become
            // active in the scene and the view's child count covers just the copies.
            engine::Transform* parent = mode == LocationsView::Mode::showHideSceneTemplates ? &o.transform() : &holder.transform();
            engine::SceneObject& level = engine::SceneObject::Create("L" + std::to_string(i), parent);
            levels->locationsList.emplace_back(&level.AddComponent<TestLevelView>());
        }
        o.SetActive(true);
        return *levels;
    }
    static void SetIndex(int i) {
        // Writes the index straight into the data, past the controller's own moves. LocationName
        // and the balance lookups see it at once; the shown location follows on the next step.
        ECSUtils::ModifyComponent<LocationsData>(LocationsController::e(), [i](LocationsData& d) { d.currLocationInd = i; });
    }
    std::vector<std::string> Take() {
        auto out = Heard();
        Heard().clear();
        return out;
    }
    RecordingLevels* levels = nullptr;
};

TEST_F(LocationViewsTest, SceneChildrenAreShownByIndex) {
    AddLevels(LocationsView::Mode::showHideSceneTemplates, 6);
    for (auto& l : levels->locationsList) EXPECT_FALSE(l->gameObject().activeSelf()) << "hidden at creation";
    FwRoot& r = StartRoot();
    Heard().clear();
    Steps(1);  // the first update: shown, no change, no offer
    // The first show after the start is not a change, so "changed 0" must not appear.
    EXPECT_EQ(Take(), (std::vector<std::string>{"show 0", "view shown L0"}));
    EXPECT_TRUE(levels->locationsList[0]->gameObject().activeSelf());
    EXPECT_EQ(levels->shownLocationView.get(), levels->locationsList[0].get());

    SetIndex(3);
    Steps(1);
    Take();
    SetIndex(4);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"show 4", "view shown L4", "changed 4"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(levels->locationsList[i]->gameObject().activeSelf(), i == 4);

    // Moving on becomes possible while index 2 is shown: offered once.
    SetIndex(2);
    Steps(1);
    Take();
    // The win makes a move possible but leaves the index at 2, so no "show" is expected. Three
    // steps are run to prove that the offer comes once and not once a frame.
    r.levels->DoWin();
    Steps(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"can change"}));

    // After a reset with the index unchanged the location is shown anew, with no change.
    SetIndex(5);
    Steps(1);
    Take();
    // Reset makes the view forget what it has shown. The same index 5 is then shown again, and as
    // it does not differ from the last one, no "changed" follows.
    levels->Reset();
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"show 5", "view shown L5"}));
    // The root's world reset does the same.
    r.onWorldInited.Invoke();
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"show 5", "view shown L5"}));

    // Hidden locations: every child inactive, nothing offered.
    r.levels->HideLocations();
    Steps(1);
    // Hidden locations go through the normal path with index -1, so ShowLocation must accept -1
    // and show nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"show -1", "changed -1"}));
    for (auto& l : levels->locationsList) EXPECT_FALSE(l->gameObject().activeSelf());
}

TEST_F(LocationViewsTest, TemplatesAreCopiedUnderTheView) {
    AddLevels(LocationsView::Mode::instantiateProjectTemplates, 3);
    FwRoot& r = StartRoot();
    Heard().clear();
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"show 0", "view shown L0"}));
    ASSERT_EQ(levels->transform().children().size(), 1u);
    TestLevelView* copy = levels->shownLocationView.get();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, levels->locationsList[0].get());
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_EQ(levels->currLocationView(), levels->locationsList[0].get()) << "the template, not the copy";

    // Past the designed list the endless levels pick a template by hash.
    SetIndex(7);
    Steps(1);
    // Index 7 lies past the 3 templates. The expected name is asked from GetTemplateInd instead of
    // being written down, so the test holds for whichever template the hash picks, while the
    // logged index stays 7.
    EXPECT_EQ(Take(), (std::vector<std::string>{"show 7", "view shown L" + std::to_string(r.levels->GetTemplateInd(7)),
                                                 "changed 7"}));
    EXPECT_EQ(levels->transform().children().size(), 1u) << "the old copy is gone at once";

    // Hidden: the copies go, nothing is instantiated.
    r.levels->HideLocations();
    Steps(1);
    EXPECT_EQ(levels->transform().children().size(), 0u);
    EXPECT_FALSE(levels->shownLocationView);

    // An empty list changes nothing.
    SetIndex(1);
    Steps(1);
    levels->locationsList.clear();
    // Called directly with a list emptied after a location was shown; the result is null and not
    // an access past the end.
    EXPECT_EQ(levels->ShowLocation(2), nullptr);
}

TEST_F(LocationViewsTest, LevelNamesAndTheCaption) {
    AddLevels(LocationsView::Mode::showHideSceneTemplates, 3);
    levels->locationsList[1]->_locationName = "Teddy";
    StartRoot();
    EXPECT_EQ(levels->LocationName(), "LEVEL 1");
    SetIndex(1);
    // No step is needed, because the name is computed from the current index on request. A set
    // _locationName wins; otherwise the number is the index plus one, so index 2 gives "LEVEL 3".
    EXPECT_EQ(levels->LocationName(), "Teddy");
    SetIndex(2);
    EXPECT_EQ(levels->LocationName(), "LEVEL 3") << "the number comes from the controller";
    // The template name is the object's name, so location 1 gives "L1" although its display name
    // is "Teddy". Index 3 is one past the 3 entries and throws.
    EXPECT_EQ(levels->GetTemplateName(1), "L1");
    EXPECT_THROW(levels->GetTemplateName(3), std::out_of_range);

    LevelBasedView::SetLevelText("nothing to write to");  // no caption yet: nothing happens
    engine::SceneObject& captionObject = engine::SceneObject::Create("Caption", &canvas->transform());
    ui::Label& label = captionObject.AddComponent<ui::Label>();
    captionObject.AddComponent<LevelBasedView>().levelText = &label;
    LevelBasedView::SetLevelText("LEVEL 3");
    EXPECT_EQ(label.text, "LEVEL 3");
}

TEST_F(LocationViewsTest, LocationBalanceConfigsByExactClass) {
    AddLevels(LocationsView::Mode::showHideSceneTemplates, 2);
    engine::SceneObject& inner = engine::SceneObject::Create("Inner", &levels->locationsList[1]->transform());
    // The config sits on an inactive object inside a hidden location, so the search has to include
    // inactive children.
    inner.SetActive(false);
    Tuning& tuning = inner.AddComponent<Tuning>();
    engine::SceneObject::Create("Fine", &levels->locationsList[0]->transform()).AddComponent<FineTuning>();
    StartRoot();
    EXPECT_EQ(Tuning::instance(), nullptr) << "location 0 holds only a subclass";
    SetIndex(1);
    EXPECT_EQ(Tuning::instance(), &tuning);
    EXPECT_EQ(levels->GetBalance<Tuning>(), &tuning);
    EXPECT_EQ(levels->GetBalance<FineTuning>(), nullptr);
    // With the index still 1 and no entries left, the lookup logs an error and returns null. The
    // capture has to exist before the call to catch that line.
    levels->locationsList.clear();
    engine::LogCapture log;
    EXPECT_EQ(Tuning::instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no location view at index 1"));
}

TEST_F(LocationViewsTest, ChangeLocationIconAndWindow) {
    AddLevels(LocationsView::Mode::showHideSceneTemplates, 3);
    engine::SceneObject& w = engine::SceneObject::Create("ChangeWindow", &managerObject->transform());
    w.SetActive(false);
    auto& window = w.AddComponent<ChangeLocationsWindow>();
    engine::SceneObject& okObject = engine::SceneObject::Create("Ok", &w.transform());
    window.okButton = &okObject.AddComponent<ui::Button>();

    engine::SceneObject& icoObject = engine::SceneObject::Create("Ico", &canvas->transform());
    engine::SceneObject& canChange = engine::SceneObject::Create("CanChange", &icoObject.transform());
    ui::Label& curr = engine::SceneObject::Create("Curr", &icoObject.transform()).AddComponent<ui::Label>();
    ui::Label& next = engine::SceneObject::Create("Next", &icoObject.transform()).AddComponent<ui::Label>();
    ui::Button& button = engine::SceneObject::Create("Button", &icoObject.transform()).AddComponent<ui::Button>();
    // Same order as in AddLevels: references are assigned while the object is inactive, and
    // activation comes last.
    icoObject.SetActive(false);
    auto& ico = icoObject.AddComponent<TestChangeIco>();
    ico.canChangeParent = &canChange;
    ico.currMultiplier = &curr;
    ico.nextMultiplier = &next;
    ico.changeLocationButton = &button;
    icoObject.SetActive(true);
    FwRoot& r = StartRoot();
    // Without looping, index 2 of 3 locations is an end with nothing after it. That is why the
    // last block expects an empty next label and no offer, even though a level has been won.
    r.levels->looping = false;
    Steps(2);
    EXPECT_FALSE(canChange.activeSelf());
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(curr.text, "x1");
    EXPECT_EQ(next.text, "x1");

    r.levels->DoWin();
    Steps(1);
    EXPECT_TRUE(canChange.activeSelf());
    EXPECT_TRUE(button.interactable);
    // RecordingLevels swallows the automatic offer, so the window can be open here just because of
    // this press. Both presses act at once, without a step, and together they move the index from
    // 0 to 1.
    button.Press();
    ASSERT_TRUE(window.shown());
    window.okButton->Press();
    EXPECT_FALSE(window.shown());
    EXPECT_EQ(LocationsController::currLocationInd(), 1);

    SetIndex(2);  // the last of a sequence that does not loop
    Steps(1);
    EXPECT_EQ(next.text, "");
    EXPECT_FALSE(canChange.activeSelf());
}

}  // namespace
