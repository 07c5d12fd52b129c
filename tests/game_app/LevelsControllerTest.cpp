// The levels controller on the game's real root: the records it creates at start, the bonus
// pick with and without priority, the bonus offer, the win coins and the result events.
#include "game/App/Levels/BonusLevelCheker.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixMoneyConfig.h"
#include "game/App/Levels/ILevelTemplates.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/LocationsView.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using Brodix::BrodixLevelsController;
using Brodix::LevelType;
namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

// A levels view that only answers template counts per kind (a kind missing from the map has
// no template list).
class CountingLevelsView : public KestruneTools::ECSGame::LocationsView, public Brodix::ILevelTemplates {
public:
    std::map<LevelType, int> counts;
    // The regular kind stands for the location count, which makes it 40 in this fixture.
    int locationsCount() const override { return GetLocationsCount(LevelType::Regular); }
    int GetLocationsCount(LevelType type) const override {
        auto found = counts.find(type);
        // The -1 for a missing list is kept apart from 0 for a list that exists but is empty; the
        // division test feeds both to the controller.
        return found == counts.end() ? -1 : found->second;
    }
    void CloseCurrentLevel() override {}
    // Showing a level is refused, so nothing is loaded and the tests see the controller's own
    // state and events alone.
    bool ShowLevel(LevelType, int) override { return false; }
    bool ShowLevelTemplate(const engine::TemplateAsset&) override { return false; }
};

// The fixture runs the real root over a simulated SDK and a view that only counts templates. SDK,
// view and config are put in place before CreateRoot, so they are there when the controller
// starts. The tests then drive the controller through its public calls and write the bonus number
// straight into its ECS record, which lets them jump to a given number without playing up to it.
class LevelsControllerTest : public testsupport::GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        services::SimulatedSdkSettings settings;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        // The scope refers to the simulated SDK, so TearDown ends it first while the SDK object
        // itself lives on through the root's teardown.
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        view = &engine::SceneObject::Create("Levels").AddComponent<CountingLevelsView>();
        // The three bonus kinds add up to 4 + 3 + 5 = 12 templates. Changing a count here shifts
        // the expected rows of the pick and offer tests. Bonus_Harder is left out on purpose of
        // the missing-list checks.
        view->counts = {{LevelType::Regular, 40},
                        {LevelType::Bonus_StarChain, 4},
                        {LevelType::Bonus_FakeHoles, 3},
                        {LevelType::Bonus_SewChain, 5}};
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        root = &CreateRoot();
        levels = root->Get<BrodixLevelsController>();
        ASSERT_NE(levels, nullptr);
    }
    void TearDown() override {
        scope.reset();
        GameRootTest::TearDown();
    }
    static int BonusNumber() {
        return ECSUtils::GetComponentData<Brodix::BonusLevelIndexTag>(BrodixLevelsController::e()).levelIndex;
    }
    static void SetBonusNumber(int n) {
        ECSUtils::ModifyComponent<Brodix::BonusLevelIndexTag>(BrodixLevelsController::e(),
                                                               [&](Brodix::BonusLevelIndexTag& t) { t.levelIndex = n; });
    }
    std::pair<LevelType, int> Pick(int offset = 0) {
        LevelType type = LevelType::Bonus_Harder;
        // Both outputs start with values that no expected row holds as a pair, so a pick that
        // returned without writing them would show up, even where the answer is Regular and -1.
        int index = 77;
        levels->GetBonusLevelTemplateIndex(type, index, offset);
        return {type, index};
    }
    void SetLocation(int index) { levels->SetLocation(index); }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    CountingLevelsView* view = nullptr;
    Brodix::GameConfig* config = nullptr;
    Brodix::BrodixRoot* root = nullptr;
    BrodixLevelsController* levels = nullptr;
};

// The expected picks below are worked out from this order as well as from the counts in SetUp.
const std::vector<LevelType> kSequence{LevelType::Bonus_StarChain, LevelType::Bonus_FakeHoles, LevelType::Bonus_SewChain};

TEST_F(LevelsControllerTest, StartCreatesTheBonusRecordsAndClearsPriority) {
    EXPECT_EQ(BonusNumber(), -1);
    const Brodix::BonusLevelPriority p = BrodixLevelsController::BonusPriorityData();
    EXPECT_FALSE(p.hasPriority);
    EXPECT_EQ(p.levelType, LevelType::Regular);
    EXPECT_EQ(p.priorityIndex, 0);
    EXPECT_EQ(p.currentTypeIndex, 0);
    // Until a sequence is set the controller has this single kind.
    EXPECT_EQ(levels->bonusTypeSequence, std::vector<LevelType>{LevelType::Bonus_Harder});
    EXPECT_EQ(levels->BonusLocationsCount(), -1);  // Bonus_Harder has no template list here
    EXPECT_FALSE(levels->isBonusLevel);
    EXPECT_FALSE(levels->LastGameIsWin());

    // A saved priority reads false after the next start; the saved bonus number stays.
    levels->ForceSetPriority(LevelType::Bonus_FakeHoles);
    SetBonusNumber(6);
    // A second OnInited stands for the next start of the game. It drops just the priority flag:
    // the kind stored beside it and the bonus number 6 stay.
    levels->OnInited();
    EXPECT_FALSE(BrodixLevelsController::BonusPriorityData().hasPriority);
    EXPECT_EQ(BrodixLevelsController::BonusPriorityData().levelType, LevelType::Bonus_FakeHoles);
    EXPECT_EQ(BonusNumber(), 6);
    // One entity after two starts shows that the existing record is reused instead of a second one
    // being created.
    EXPECT_EQ(ECSUtils::manager().EntitiesWith(reflect::TypeOf<Brodix::BonusLevelPriority>()).size(), 1u);
}

TEST_F(LevelsControllerTest, BonusPickWithoutPriorityTakesTurnsAndWraps) {
    levels->SetBonusSequence(kSequence);
    EXPECT_EQ(levels->BonusLocationsCount(), 12);
    // Without priority the kind is the number modulo 3 and the index is the number divided by 3,
    // modulo that kind's count. For 10 this gives 10 % 3 = 1, Bonus_FakeHoles, and 10 / 3 = 3,
    // which wraps to 0 among its 3 templates. For 14 it gives Bonus_SewChain and index 4, the last
    // of 5, and 17 wraps back to 0.
    const std::vector<std::pair<int, std::pair<LevelType, int>>> rows{
        {0, {LevelType::Bonus_StarChain, 0}}, {1, {LevelType::Bonus_FakeHoles, 0}}, {2, {LevelType::Bonus_SewChain, 0}},
        {3, {LevelType::Bonus_StarChain, 1}}, {4, {LevelType::Bonus_FakeHoles, 1}}, {5, {LevelType::Bonus_SewChain, 1}},
        {9, {LevelType::Bonus_StarChain, 3}}, {10, {LevelType::Bonus_FakeHoles, 0}}, {14, {LevelType::Bonus_SewChain, 4}},
        {17, {LevelType::Bonus_SewChain, 0}},
    };
    for (const auto& [number, expected] : rows) {
        SetBonusNumber(number);
        EXPECT_EQ(Pick(), expected) << "bonus number " << number;
    }
    // The offset is added to the bonus number (previews use 1).
    SetBonusNumber(-1);
    // The sum -1 + 1 = 0 is what counts, so a fresh record can be previewed although -1 alone is
    // not a valid number.
    EXPECT_EQ(Pick(1), (std::pair{LevelType::Bonus_StarChain, 0}));
}

TEST_F(LevelsControllerTest, BonusPickWithPriorityServesItsKindFirst) {
    levels->SetBonusSequence(kSequence);
    levels->ForceSetPriority(LevelType::Bonus_FakeHoles);
    levels->SetBonusSequence(kSequence);  // the priority kind moves to the front
    EXPECT_EQ(levels->bonusTypeSequence,
              (std::vector<LevelType>{LevelType::Bonus_FakeHoles, LevelType::Bonus_StarChain, LevelType::Bonus_SewChain}));
    // With priority each kind is used up before the next one begins: numbers 0 to 2 are the 3
    // fake-hole templates, 3 to 6 the 4 star chains, 7 to 11 the 5 sew chains. Number 11 is thus
    // 11 - 3 - 4 = 4. There is no wrapping in this mode: from 12 on the answer is Regular with -1.
    const std::vector<std::pair<int, std::pair<LevelType, int>>> rows{
        {0, {LevelType::Bonus_FakeHoles, 0}}, {1, {LevelType::Bonus_FakeHoles, 1}}, {2, {LevelType::Bonus_FakeHoles, 2}},
        {3, {LevelType::Bonus_StarChain, 0}}, {6, {LevelType::Bonus_StarChain, 3}}, {7, {LevelType::Bonus_SewChain, 0}},
        {11, {LevelType::Bonus_SewChain, 4}}, {12, {LevelType::Regular, -1}}, {40, {LevelType::Regular, -1}},
    };
    for (const auto& [number, expected] : rows) {
        SetBonusNumber(number);
        EXPECT_EQ(Pick(), expected) << "bonus number " << number;
    }
}

TEST_F(LevelsControllerTest, PriorityIsSetFromTheKindOnScreenOnce) {
    levels->SetBonusSequence(kSequence);
    levels->currLevelType = LevelType::Bonus_SewChain;
    // Without priority, number 8 is Bonus_SewChain with index 8 / 3 = 2. After the switch the
    // number is 2 and Bonus_SewChain stands first, which again gives its index 2, so the level on
    // screen stays the same across the change of mode.
    SetBonusNumber(8);
    levels->TrySetBonusPriority();
    EXPECT_TRUE(BrodixLevelsController::BonusPriorityData().hasPriority);
    EXPECT_EQ(BonusNumber(), 2);  // complete passes through a sequence of 3
    // TrySetBonusPriority reorders the sequence itself; no further SetBonusSequence is needed.
    EXPECT_EQ(levels->bonusTypeSequence.front(), LevelType::Bonus_SewChain);
    levels->currLevelType = LevelType::Bonus_StarChain;
    levels->TrySetBonusPriority();  // already set: nothing changes
    EXPECT_EQ(BrodixLevelsController::BonusPriorityData().levelType, LevelType::Bonus_SewChain);
    EXPECT_EQ(BonusNumber(), 2);
    // A new sequence without the priority kind clears the priority.
    levels->SetBonusSequence({LevelType::Bonus_StarChain});
    EXPECT_FALSE(BrodixLevelsController::BonusPriorityData().hasPriority);
}

TEST_F(LevelsControllerTest, BonusPickNeverDividesByZero) {
    struct Row {
        const char* name;
        std::vector<LevelType> sequence;
        int number;
    };
    // Bonus_Harder now has a list with nothing in it, while Bonus_DifferentThreads has no list at
    // all. Together with the empty sequence these are the divisors 0, -1 and 0 that a pick could
    // meet.
    view->counts[LevelType::Bonus_Harder] = 0;
    const Row rows[] = {
        {"empty sequence", {}, 3},
        {"kind without a template list", {LevelType::Bonus_DifferentThreads}, 3},
        {"kind with an empty list", {LevelType::Bonus_Harder}, 0},
        {"negative number", kSequence, -5},
    };
    for (const Row& r : rows) {
        levels->SetBonusSequence(r.sequence);
        SetBonusNumber(r.number);
        // The log starts after the sequence and number are set, so the one expected error belongs
        // to the pick.
        testsupport::ErrorLog errors;
        EXPECT_EQ(Pick(), (std::pair{LevelType::Regular, -1})) << r.name;
        EXPECT_EQ(errors.count(), 1) << r.name;
        if (r.number >= 0) {
            // This is asked after the error count was read, so whatever it logs can't disturb that
            // check.
            EXPECT_FALSE(levels->IsBonusLevelToShow()) << r.name;
        }
    }
    // Setting a priority over an empty sequence leaves the bonus number as it is.
    levels->SetBonusSequence({});
    SetBonusNumber(4);
    levels->TrySetBonusPriority();
    // The conversion divides by the sequence length, which is 0 here, so the number has to stay 4.
    EXPECT_EQ(BonusNumber(), 4);
}

TEST_F(LevelsControllerTest, BonusOfferFollowsPeriodAndTemplatesLeft) {
    levels->SetBonusSequence(kSequence);  // 12 templates
    struct Row {
        int period;
        int locationInd;
        int bonusNumber;
        bool offered;
    };
    // An offer needs a location index that the period divides and a next bonus number below the 12
    // templates. With period 5 and index 10, number 10 passes as 10 + 1 = 11, while 11 gives 12
    // and fails. Period 0 offers at index 0 alone, and a negative period acts like its positive
    // value, as 10 % -5 is 0 too.
    const Row rows[] = {
        {5, 5, -1, true},  {5, 10, 10, true}, {5, 10, 11, false}, {5, 4, -1, false}, {5, 15, 3, true},
        {5, 0, -1, true},  {0, 0, -1, true},  {0, 5, -1, false},  {0, 1, -1, false}, {4, 8, 0, true},
        {-5, 10, 0, true}, {-1, 7, 0, true},
    };
    for (const Row& r : rows) {
        config->showSpecialPeriod = r.period;
        SetLocation(r.locationInd);
        SetBonusNumber(r.bonusNumber);
        EXPECT_EQ(levels->BonusLevelToOffer(), r.offered)
            << "period " << r.period << ", index " << r.locationInd << ", bonus number " << r.bonusNumber;
    }
    // These values repeat the first row, which is offered, so the refusals below come from the one
    // flag changed each time.
    config->showSpecialPeriod = 5;
    SetLocation(5);
    SetBonusNumber(-1);
    levels->isBonusLevel = true;
    EXPECT_FALSE(levels->BonusLevelToOffer());
    // The flag is cleared again so that offerBonusLevel alone can be the reason for the second
    // refusal.
    levels->isBonusLevel = false;
    config->offerBonusLevel = false;
    EXPECT_FALSE(levels->BonusLevelToOffer());
}

TEST_F(LevelsControllerTest, WinCoinsAreBaseByStarsPlusHashBonus) {
    // The hash bonus |low 32 bits of ToHash(index + 72144)| mod 5, worked out by hand.
    const int bonus[10] = {4, 4, 3, 3, 2, 2, 1, 1, 3, 3};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Brodix::BrodixMoneyConfig::HashBonus(i), bonus[i]) << i;

    // No money config object exists in the scene yet, so these rows run on the default amounts.
    const Brodix::BrodixMoneyConfig& money = Brodix::BrodixMoneyConfig::Current();
    struct Row {
        int index;
        int stars;
        bool bonusLevel;
        int coins;
    };
    // The base is 15, 30 or 50 for one, two or three stars, and the hash bonus is added before a
    // bonus level multiplies by 5. Index 4 with one star gives (15 + 2) * 5 = 85, and index 7 with
    // three gives (50 + 1) * 5 = 255. Star counts outside 1 to 3 are paid as three: index 0 gives
    // 50 + 4 = 54 for 0, 4 and -1.
    const Row rows[] = {
        {7, 3, false, 51}, {7, 3, true, 255}, {7, 1, false, 16}, {7, 2, false, 31}, {0, 0, false, 54},
        {0, 4, false, 54}, {0, -1, false, 54}, {4, 1, true, 85},
    };
    for (const Row& r : rows)
        EXPECT_EQ(money.GetWinMoney(r.index, r.stars, r.bonusLevel), r.coins) << r.index << "/" << r.stars;
    // Always the same for the same level and stars, within the documented ranges.
    for (int i = 0; i < 200; ++i) {
        // Asking twice catches a random bonus; the amount has to depend on the arguments alone.
        EXPECT_EQ(money.GetWinMoney(i, 2, false), money.GetWinMoney(i, 2, false));
        EXPECT_GE(money.GetWinMoney(i, 1, false), 15);
        // The hash bonus runs from 0 to 4, hence 15 to 19 for one star.
        EXPECT_LE(money.GetWinMoney(i, 1, false), 19);
        EXPECT_EQ(money.GetWinMoney(i, 3, true), 5 * money.GetWinMoney(i, 3, false));
    }
    // Huge configured amounts are held at the int range instead of overflowing.
    auto& custom = engine::SceneObject::Create("MoneyConfig").AddComponent<Brodix::BrodixMoneyConfig>();
    // Adding the bonus or multiplying by 5 would overflow int here, which is undefined for signed
    // numbers, so the limit has to be applied before the result is stored in an int.
    custom.levelWinMoney3 = INT_MAX;
    EXPECT_EQ(Brodix::BrodixMoneyConfig::Current().GetWinMoney(0, 3, true), INT_MAX);

    // The controller asks for the current index, the level manager's stars and the bonus flag.
    custom.levelWinMoney3 = 50;
    // The manager is never passed to the controller, which has to find the star count by itself.
    auto& manager = engine::SceneObject::Create("Level").AddComponent<Brodix::GameManager>();
    manager.starsCount = 3;
    SetLocation(7);
    levels->isBonusLevel = true;
    EXPECT_EQ(levels->winStarsCount(), 3);
    // Same case as the row for index 7 with three stars on a bonus level: (50 + 1) * 5.
    EXPECT_EQ(levels->levelWinMoney(), 255);
}

TEST_F(LevelsControllerTest, ResultsRaiseTheirEventsAfterTheStateIsRecorded) {
    using KestruneTools::ECSGame::Level;
    // Each listener notes the win flag as it is when the event fires, so the texts prove that the
    // result was recorded first. Raising the event too early would give "won false".
    std::vector<std::string> seen;
    levels->Won.Add([&] { seen.push_back(std::string("won ") + (levels->LastGameIsWin() ? "true" : "false")); });
    levels->Lost.Add([&] { seen.push_back(std::string("lost ") + (levels->LastGameIsWin() ? "true" : "false")); });
    // The count is taken as a baseline, so the check doesn't depend on what the root has already
    // recorded.
    const int played = BrodixLevelsController::levelsPlayed();
    levels->Play();
    levels->DoWin();
    EXPECT_EQ(BrodixLevelsController::state(), Level::State::win);
    // The second round goes through the menu, because Play changes the state only from there.
    levels->GoToMenu();
    levels->Play();
    levels->DoLose();
    EXPECT_EQ(BrodixLevelsController::state(), Level::State::lose);
    levels->DoLose();  // only while playing
    EXPECT_EQ(seen, (std::vector<std::string>{"won true", "lost false"}));
    // A win and a loss each count as one level played; the repeated DoLose adds nothing.
    EXPECT_EQ(BrodixLevelsController::levelsPlayed(), played + 2);
    EXPECT_EQ(levels->CheckWinLose(), (std::pair{false, false}));
}

TEST_F(LevelsControllerTest, PlayOutsideTheMenuStillStartsTheLevel) {
    using KestruneTools::ECSGame::Level;
    std::vector<LevelType> bonusStarts;
    const auto shipped = BrodixLevelsController::bonusLevelStarted;
    // The hook is static and is swapped for one that records the kind, so the test can tell a
    // bonus start from a regular one.
    BrodixLevelsController::bonusLevelStarted = [&](LevelType t) { bonusStarts.push_back(t); };
    int played = 0;
    levels->Played.Add([&] { ++played; });
    SetLocation(12);
    levels->Play();
    levels->DoWin();
    levels->isBonusLevel = true;
    levels->currLevelType = LevelType::Bonus_SewChain;
    levels->Play();  // state win: unchanged, but the level still starts
    EXPECT_EQ(BrodixLevelsController::state(), Level::State::win);
    EXPECT_EQ(played, 2);
    // Both starts carry the location index 12 as text: a bonus level doesn't move the current
    // location.
    const auto started = sdk->callLog().Of("GameStarted");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].name, "12");
    EXPECT_EQ(started[1].name, "12");
    // Just the second Play ran with isBonusLevel set, so a single kind is recorded.
    EXPECT_EQ(bonusStarts, std::vector<LevelType>{LevelType::Bonus_SewChain});
    // The static hook outlives this test while the lambda refers to the local vector, hence the
    // shipped callback is put back.
    BrodixLevelsController::bonusLevelStarted = shipped;
}

TEST_F(LevelsControllerTest, RestartAndDebugJumpReturnToTheMenu) {
    using KestruneTools::ECSGame::Level;
    SetLocation(3);
    // The view's last index is set equal to the current one, as if that level were already on
    // display. A restart keeps the location, so only a changed previous index can tell the view to
    // build it again.
    view->prevLocationInd = 3;
    levels->RestartLocation();
    EXPECT_EQ(BrodixLevelsController::currLocationInd(), 3);
    EXPECT_EQ(view->prevLocationInd, -2);  // the view shows the level anew
    levels->Play();
    // The jump is made out of a running bonus level, so both the state and the bonus flag have
    // something to reset.
    levels->isBonusLevel = true;
    levels->DebugChangeLocation(9);
    EXPECT_EQ(BrodixLevelsController::currLocationInd(), 9);
    EXPECT_EQ(BrodixLevelsController::state(), Level::State::inMenu);
    EXPECT_FALSE(levels->isBonusLevel);
    // The argument is added to the current location 9. The sum 9 + 0 is a valid index among 40
    // templates and is used directly, while 9 + 31 = 40 is one past the last, 39, and goes to the
    // hash pick.
    EXPECT_EQ(levels->GetRegularTemplateIndex(0), 9);
    EXPECT_EQ(levels->GetRegularTemplateIndex(31), 12);  // index 40 of 40 templates: the hash pick
}

TEST_F(LevelsControllerTest, BonusLookOnBonusLevelsAndOnTheDeveloperKey) {
    const render::Color bonus{0.2f, 0.1f, 0.5f, 1.0f};
    auto make = [&](const char* name) -> Brodix::BonusLevelCheker& {
        engine::SceneObject& level = engine::SceneObject::Create(name);
        // The object is inactive while its components are added, so the checker's creation waits
        // until the background and material are set. Adding the checker to an active object would
        // run it without them.
        level.SetActive(false);
        auto& background = level.AddComponent<render::MeshRenderer>();
        auto& checker = level.AddComponent<Brodix::BonusLevelCheker>();
        checker._background = engine::Ref<render::MeshRenderer>(&background);
        checker._bonusLevelMaterial.color = bonus;
        level.SetActive(true);  // created now
        return checker;
    };
    Brodix::BonusLevelCheker& regular = make("Regular");
    EXPECT_FALSE(regular.bonusLookApplied());
    EXPECT_EQ(regular._background->color, render::Color::White());
    // The flag is raised between the two objects: the look is decided at creation, so the first
    // checker keeps its plain background.
    levels->isBonusLevel = true;
    Brodix::BonusLevelCheker& special = make("Bonus");
    EXPECT_TRUE(special.bonusLookApplied());
    EXPECT_EQ(special._background->color, bonus);

    // The pass with shortcuts off comes first, while the regular checker still has no bonus look;
    // the same key press must then do nothing. In the second pass it applies the look.
    for (const bool live : {false, true}) {
        engine::Shortcuts::SetLive(live);
        auto script = std::make_shared<engine::InputScript>();
        script->Key(0, SDLK_b, true).Key(1, SDLK_b, false);
        engine::Input::RunScript(script);
        // Three steps are enough to play the press at 0 and the release at 1.
        Steps(3);
        EXPECT_EQ(regular.bonusLookApplied(), live);
    }
    // The switch is static, so it is turned off again for the tests that follow.
    engine::Shortcuts::SetLive(false);
}

}  // namespace
