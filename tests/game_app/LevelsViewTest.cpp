// The levels view with the shipped level templates on the game's real root: lookups by kind,
// the regular template of levels past the designed list, one level object at a time, showing by
// template, the by-reference load that fails, the mid-level check and the developer key.
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Levels/RegisterLevelsTypes.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "game/App/Levels/LevelsConfig.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Input/Shortcuts.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/LevelBasedController.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

using namespace Brodix;

// Drives a levels view and the level controller of a real game root, checking what is counted,
// picked, shown and logged. Build fills the view's sequences while its object is inactive,
// activates it, and only then creates the root, from which it takes the controller. Tests then
// either call the view's show methods, which answer at once, or set the controller's location and
// run frames so the view follows by itself. The view instance, the interstitial callback and the
// shortcut switch are shared state, so a test that changes the callback or the switch sets it back
// at its end.
class LevelsViewTest : public testsupport::GameRootTest {
protected:
    // A levels view holding `regular` copies of the six shipped regular levels (in turn) and an
    // empty list of ordered-holes levels; the root comes after it, as in the main scene.
    void Build(int regular = 6) {
        RegisterLevelsTypes(reflect::Registry::Default());
        engine::SceneObject& object = engine::SceneObject::Create("LevelsView");
        // Inactive while being filled: activation reads the sequences, as the reference test below
        // shows when locationsTemplates already has its size straight after SetActive(true).
        object.SetActive(false);
        view = &object.AddComponent<BrodixLevelsView>();
        LevelsSequence sequence;
        // The remainder wraps the six files: i = 5 gives Level6, i = 6 gives Level1 again, and
        // with 40 copies i = 39 gives Level4.
        for (int i = 0; i < regular; ++i)
            sequence._levels.push_back(engine::Resources::LoadTemplate(fmt::format("templates/levels/Level{}", i % 6 + 1)));
        view->_levelSequences.push_back(sequence);
        // A kind with an empty list is not the same as a kind without a list: the first counts 0
        // templates, the second -1.
        view->_levelSequences.push_back(LevelsSequence{LevelType::Bonus_SewChain, {}});
        object.SetActive(true);
        root = &CreateRoot();
        levels = root->levels;
        ASSERT_NE(levels, nullptr);
    }
    // Shown levels are direct children of the view, so the child count is the number of level
    // objects alive.
    int LevelObjects() const { return static_cast<int>(view->transform().children().size()); }
    // Searches the whole scene, inactive objects included, so a manager left behind outside the
    // view would be counted too.
    static int SewingManagers() {
        int n = 0;
        for (engine::SceneObject* o : engine::SceneManager::GetActiveScene().rootObjects())
            n += static_cast<int>(o->GetComponentsInChildren<Sewing::SewingManager>(true).size());
        return n;
    }

    // These stay null until Build or the test itself sets them; the tests of the shipped templates
    // leave them null.
    BrodixLevelsView* view = nullptr;
    BrodixRoot* root = nullptr;
    BrodixLevelsController* levels = nullptr;
};

TEST_F(LevelsViewTest, LookupsByKind) {
    Build();
    EXPECT_EQ(BrodixLevelsView::instance(), view);
    EXPECT_EQ(view->GetLocationsCount(LevelType::Regular), 6);
    EXPECT_EQ(view->locationsCount(), 6);
    EXPECT_EQ(view->GetLocationsCount(LevelType::Bonus_SewChain), 0);
    EXPECT_EQ(view->GetLocationsCount(LevelType::Bonus_StarChain), -1);
    EXPECT_EQ(view->GetTemplateName(LevelType::Regular, 2), "templates/levels/Level3");
    // Valid indices are 0 to 5. One past the end, a negative index and a kind without a list all
    // give the text "null" instead of failing.
    EXPECT_EQ(view->GetTemplateName(LevelType::Regular, 6), "null");
    EXPECT_EQ(view->GetTemplateName(LevelType::Regular, -1), "null");
    EXPECT_EQ(view->GetTemplateName(LevelType::Bonus_StarChain, 0), "null");
    EXPECT_EQ(view->GetRegularLevelsTemplates().size(), 6u);
    // The controller counts its bonus templates through the view.
    levels->SetBonusSequence({LevelType::Bonus_SewChain, LevelType::Bonus_StarChain});
    // The -1 agrees with adding 0 for the empty kind and -1 for the kind without a list.
    EXPECT_EQ(levels->BonusLocationsCount(), -1);
    EXPECT_TRUE(view->GetBonusLevelsTemplates().empty());
}

TEST_F(LevelsViewTest, ShippedLevelsViewListsTheRegularLevels) {
    RegisterLevelsTypes(reflect::Registry::Default());
    for (const char* name : {"templates/Levels/LevelsView", "templates/Levels/EasierLevelsView"}) {
        // Made anew in each round, so errors from one template are not charged to the next.
        testsupport::ErrorLog errors;
        const engine::TemplateAsset t = engine::Resources::LoadTemplate(name);
        ASSERT_NE(t, nullptr) << name;
        engine::SceneObject* object = engine::Instantiate(t);
        ASSERT_NE(object, nullptr) << name;
        auto* shipped = object->GetComponent<BrodixLevelsView>();
        ASSERT_NE(shipped, nullptr) << name;
        EXPECT_EQ(errors.count(), 0) << name << ": " << (errors.lines.empty() ? "" : errors.lines.front());
        // Every listed template exists and is a level the loader can build.
        for (const LevelsSequence& s : shipped->GetSequences())
            for (const engine::TemplateAsset& level : s.Levels()) {
                ASSERT_NE(level, nullptr) << name;
                EXPECT_FALSE(level->name().empty());
            }
        if (std::string(name) == "templates/Levels/LevelsView") {
            // These are lower limits, so adding levels to the shipped lists does not break the
            // test.
            EXPECT_GE(shipped->GetLocationsCount(LevelType::Regular), 12);
            EXPECT_EQ(shipped->GetTemplateName(LevelType::Regular, 0), "templates/levels/Level1");
            for (LevelType bonus : {LevelType::Bonus_Harder, LevelType::Bonus_StarChain, LevelType::Bonus_SewChain,
                                    LevelType::Bonus_FakeHoles})
                EXPECT_GE(shipped->GetLocationsCount(bonus), 2) << static_cast<int>(bonus);
        } else {
            EXPECT_GE(shipped->GetLocationsCount(LevelType::Regular), 4);
        }
        engine::DestroyImmediate(object);
    }
}

TEST_F(LevelsViewTest, ShippedLevelsConfigNamesAndDrawsEveryKindWithTemplates) {
    RegisterLevelsTypes(reflect::Registry::Default());
    testsupport::ErrorLog errors;
    engine::SceneObject* config = engine::Instantiate(engine::Resources::LoadTemplate("templates/Levels/LevelsConfig"));
    engine::SceneObject* shipped = engine::Instantiate(engine::Resources::LoadTemplate("templates/Levels/LevelsView"));
    ASSERT_NE(config, nullptr);
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(LevelsConfig::instance(), nullptr);
    // This local hides the fixture's member of the same name, which is still null here.
    auto* view = shipped->GetComponent<BrodixLevelsView>();
    for (const LevelsSequence& s : view->GetSequences()) {
        // A kind without templates may go without a config entry; one with templates needs a name,
        // texts and an icon.
        if (s.Levels().empty()) continue;
        const LevelConfig* kind = LevelsConfig::instance()->GetLevelTypeConfig(s.levelType);
        ASSERT_NE(kind, nullptr) << static_cast<int>(s.levelType);
        EXPECT_FALSE(kind->name.empty());
        EXPECT_FALSE(kind->GetTypeName().empty());
        EXPECT_FALSE(kind->GetDescription().empty());
        EXPECT_TRUE(kind->icon.texture) << kind->name << " has no icon";
    }
    // The level caption's word comes from the shipped localisation table, not its key.
    EXPECT_EQ(LevelConfig::Translate("UI_Header_Level"), "Level");
    EXPECT_EQ(errors.count(), 0) << (errors.lines.empty() ? "" : errors.lines.front());
    engine::DestroyImmediate(shipped);
    engine::DestroyImmediate(config);
}

TEST_F(LevelsViewTest, LevelsPastTheListRepeatTemplatesByTheHashRule) {
    Build();
    // |low 32 bits of ToHash(12354 + index)| mod 6, worked out by hand for 6 to 13.
    const int expected[] = {5, 4, 3, 1, 0, 3, 2, 3};
    for (int index = 0; index < 14; ++index) {
        // The first six indices pick themselves. Index 6 reads expected[0] and gets template 5,
        // and index 13 reads expected[7] and gets template 3.
        const int t = index < 6 ? index : expected[index - 6];
        EXPECT_EQ(levels->GetTemplateInd(index), t) << index;
        // ShowRegularLocation takes no index, so the location has to be set first; the shown level
        // must then carry the folded template index, not the location.
        levels->SetLocation(index);
        BrodixLevelView* shown = view->ShowRegularLocation(false);
        ASSERT_NE(shown, nullptr) << index;
        EXPECT_EQ(shown->actualTemplateIndex, t);
        EXPECT_EQ(levels->GetTemplateInd(index), levels->GetTemplateInd(index));  // the same every time
    }
}

TEST_F(LevelsViewTest, FortyTemplatesGiveTheListedOneThenTheHashPick) {
    Build(40);
    // Index 39 is the last listed template and picks itself; 40 is the first one that goes through
    // the hash.
    EXPECT_EQ(levels->GetTemplateInd(39), 39);
    EXPECT_EQ(levels->GetTemplateInd(40), 12);
    EXPECT_EQ(levels->GetTemplateInd(41), 21);
    EXPECT_EQ(KestruneTools::ECSGame::Locations::LevelBasedController::TemplateIndFor(40, 40, 12354), 12);
}

TEST_F(LevelsViewTest, ShowingTwiceLeavesOneLevelObject) {
    Build();
    BrodixLevelView* first = view->ShowLocation(LevelType::Regular, 0);
    ASSERT_NE(first, nullptr);
    // The handle turns false once its object is destroyed, which the raw pointer cannot tell.
    engine::Ref<BrodixLevelView> firstRef(first);
    EXPECT_EQ(levels->currLevelType, LevelType::Regular);
    BrodixLevelView* second = view->ShowLocation(LevelType::Regular, 0);
    ASSERT_NE(second, nullptr);
    // The old level's tree is gone at once, in the same frame, before any frame runs.
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(LevelObjects(), 1);
    EXPECT_EQ(SewingManagers(), 1);
    EXPECT_EQ(view->shownLocationView.get(), second);
    // The shared GameManager must be the one inside the new level, so destroying the old level may
    // not leave the instance null or pointing at the old one.
    EXPECT_EQ(GameManager::instance(), second->gameObject().GetComponentInChildren<GameManager>(true));
    Steps(3);
    EXPECT_EQ(LevelObjects(), 1);

    // Another kind, then by template: still one level each time.
    view->ShowLocation(LevelType::Regular, 3);
    EXPECT_EQ(LevelObjects(), 1);
    const engine::TemplateAsset t = engine::Resources::LoadTemplate("templates/levels/Level2");
    // Set by hand to a kind other than the one last shown, so that a reset by the template
    // overload would be noticed.
    levels->currLevelType = LevelType::Bonus_Harder;
    BrodixLevelView* byTemplate = view->ShowLocation(t);
    ASSERT_NE(byTemplate, nullptr);
    EXPECT_EQ(byTemplate->actualTemplate, t);
    EXPECT_EQ(view->actualLevel, t);
    EXPECT_EQ(levels->currLevelType, LevelType::Bonus_Harder);  // by template the kind stays
    EXPECT_EQ(LevelObjects(), 1);
    view->RestartCurrentLevel();
    EXPECT_EQ(LevelObjects(), 1);
    view->CloseCurrentLevel();
    EXPECT_EQ(LevelObjects(), 0);
    EXPECT_EQ(SewingManagers(), 0);
}

TEST_F(LevelsViewTest, EmptyOrMissingKindShowsNothing) {
    Build();
    ASSERT_NE(view->ShowLocation(LevelType::Regular, 1), nullptr);
    EXPECT_EQ(view->ShowLocation(LevelType::Bonus_SewChain, 0), nullptr);  // empty list: nothing changes
    EXPECT_EQ(LevelObjects(), 1);
    EXPECT_EQ(levels->currLevelType, LevelType::Regular);
    // Opened after the empty-kind call, so the single error counted below belongs to the kind
    // without a list.
    testsupport::ErrorLog errors;
    EXPECT_EQ(view->ShowLocation(LevelType::Bonus_StarChain, 0), nullptr);  // no list: logged
    EXPECT_EQ(errors.count(), 1);
    // An index past the list is not folded here: ShowLocation takes a template index, and the hash
    // rule is applied by the controller's GetTemplateInd.
    EXPECT_EQ(view->ShowLocation(LevelType::Regular, 17), nullptr);
}

TEST_F(LevelsViewTest, FailedLoadByReferenceClearsTheLoadingFlag) {
    RegisterLevelsTypes(reflect::Registry::Default());
    engine::SceneObject& object = engine::SceneObject::Create("LevelsView");
    object.SetActive(false);
    view = &object.AddComponent<BrodixLevelsView>();
    view->loadByReference = true;
    // Slots match the regular levels by index: location 0 names a template that does not exist,
    // location 1 a real one.
    view->locationsReferences = {"templates/levels/NoSuchLevel", "templates/levels/Level2"};
    LevelsSequence regular;
    regular._levels = {nullptr, nullptr};  // two regular levels, both loaded by reference
    view->_levelSequences.push_back(regular);
    object.SetActive(true);
    EXPECT_EQ(view->locationsTemplates.size(), 2u);
    root = &CreateRoot();
    levels = root->levels;

    testsupport::ErrorLog errors;
    Steps(2);  // the view shows location 0 by itself: its template does not load
    EXPECT_FALSE(view->isLoading);
    // -2 is no location index, so the failed location 0 is not recorded as shown.
    EXPECT_EQ(view->prevLocationInd, -2);
    EXPECT_GE(errors.count(), 1);
    EXPECT_EQ(LevelObjects(), 0);

    levels->SetLocation(1);  // a later load still works
    Steps(1);
    EXPECT_FALSE(view->isLoading);
    EXPECT_EQ(view->prevLocationInd, 1);
    EXPECT_EQ(LevelObjects(), 1);
    // The loaded template is kept in the slot of its location, under the name given in the
    // reference.
    ASSERT_NE(view->locationsTemplates[1], nullptr);
    EXPECT_EQ(view->locationsTemplates[1]->name(), "templates/levels/Level2");
}

TEST_F(LevelsViewTest, MidLevelCheckAsksOnceAtSixtyPercent) {
    Build();
    int asked = 0;
    // The callback is static and the replacement captures a local counter by reference, so the
    // saved one must be back before this test's frame ends.
    const auto shipped = BrodixLevelView::askMidLevelInterstitial;
    BrodixLevelView::askMidLevelInterstitial = [&] { ++asked; };
    BrodixLevelView* shown = view->ShowLocation(LevelType::Regular, 0);
    ASSERT_NE(shown, nullptr);
    auto* sewing = shown->gameObject().GetComponentInChildren<Sewing::SewingManager>(true);
    ASSERT_NE(sewing, nullptr);
    shown->OnLocationShown();
    Steps(1);
    // Just under the limit. 70 steps are enough for one check, so 150 steps cover at least two
    // that must not ask.
    sewing->LevelCompletePercent = 59.0f;
    Steps(150);
    EXPECT_EQ(asked, 0);
    sewing->LevelCompletePercent = 60.0f;
    Steps(70);  // the next check, a second of game time later
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(shown->midLevelAsked());
    // Neither a higher percentage nor a second OnLocationShown asks again, because the level
    // object remembers that it has asked.
    sewing->LevelCompletePercent = 90.0f;
    shown->OnLocationShown();
    Steps(130);
    EXPECT_EQ(asked, 1);
    BrodixLevelView::askMidLevelInterstitial = shipped;
}

TEST_F(LevelsViewTest, DeveloperKeyShowsTheFirstLevelOnlyWhenShortcutsAreLive) {
    Build();
    // Location and shown level agree on 4, so running frames does not switch levels and only the
    // key can bring up level 0.
    levels->SetLocation(4);
    view->ShowLocation(LevelType::Regular, 4);
    // The dead pass has to come first: after the live pass level 0 is already up, and an ignored
    // key would look the same as a working one.
    for (const bool live : {false, true}) {
        engine::Shortcuts::SetLive(live);
        auto script = std::make_shared<engine::InputScript>();
        // Key down on frame 0 and up on frame 1; the three steps below cover both.
        script->Key(0, SDLK_l, true).Key(1, SDLK_l, false);
        engine::Input::RunScript(script);
        Steps(3);
        ASSERT_NE(view->shownLocationView.get(), nullptr);
        EXPECT_EQ(view->shownLocationView->actualTemplateIndex, live ? 0 : 4) << live;
        EXPECT_EQ(view->prevLocationInd == 0, live);
    }
    engine::Shortcuts::SetLive(false);
    EXPECT_EQ(LevelObjects(), 1);
}

}  // namespace
