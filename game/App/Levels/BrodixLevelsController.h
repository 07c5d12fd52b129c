#pragma once
// The game's level sequence in the entity world: the framework's endless, level-based
// controller (the location index is the regular level reached; only regular wins advance it)
// plus the bonus levels. It knows whether the level in play is a bonus level and of which
// kind, holds the bonus kinds in the order the player's cohort serves them, keeps the saved
// running bonus number (BonusLevelIndexTag.levelIndex on the locations entity, -1 before the
// first bonus level) and the saved priority record, picks the template of each bonus level,
// decides after a regular win whether a bonus level is offered, and computes a won level's
// coins. It never ends a level by itself: the level manager calls DoWin or DoLose.
//
// Template counts come from the scene's levels view (ILevelTemplates, the published locations
// view); without one every kind counts -1 (no template list).
//
// Order of a result: the framework's DoWin / DoLose records the state and counts the level as
// played, then LastGameIsWin is set, then Won / Lost is raised.
#include "game/App/BonusLevelIndexTag.h"
#include "game/App/BonusLevelPriority.h"
#include "game/App/LevelType.h"
#include "game/App/Levels/ILevelTemplates.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Template.h"
#include "toolkit/ECSGame/LevelBasedController.h"

#include <functional>
#include <utility>
#include <vector>

namespace Brodix {

class BrodixMoneyConfig;

class BrodixLevelsController : public KestruneTools::ECSGame::Locations::LevelBasedController {
public:
    // Raised after a win or a loss has been recorded (the screen flow opens its windows).
    engine::Event<> Won;
    engine::Event<> Lost;
    // Raised inside Play, in every level state, where the level manager starts its timers.
    engine::Event<> Played;

    // Run-time values (not saved: every run starts on a regular level).
    bool isBonusLevel = false;
    // The bonus kinds in the order they are served; the cohort replaces it (SetBonusSequence).
    std::vector<LevelType> bonusTypeSequence{LevelType::Bonus_Harder};
    // The kind of the level on screen, written by the levels view when it shows one by kind.
    LevelType currLevelType = LevelType::Regular;

    // Sends the analytics bonus-start event for a kind; set by the game's registration (the
    // analytics live above this module). Nothing is sent while it is empty.
    inline static std::function<void(LevelType)> bonusLevelStarted;

    bool LastGameIsWin() const { return lastGameIsWin_; }
    // Templates over the kinds of the sequence, recomputed whenever the sequence is set.
    int BonusLocationsCount() const { return bonusLocationsCount_; }

    // ---- framework overrides
    // Adds the framework's locations and level records when a loaded save lacks them, the
    // bonus number (-1) and the priority record when missing, sets the one-entry
    // sequence (Bonus_Harder) and clears the priority: a run always starts without one.
    void OnInited() override;
    // The framework's restart, then the levels view forgets what it showed.
    void RestartLocation() override;
    // The framework's jump, then the level state goes back to the menu as a regular level, and
    // the screen flow (BrodixFlowLinks) shows the main menu and goes to that level.
    void DebugChangeLocation(int newLocationInd) override;
    // The level manager's stars (0 without one).
    int winStarsCount() const override;
    // Never ends a level: (false, false).
    std::pair<bool, bool> CheckWinLose() override { return {false, false}; }
    void OnWin() override;
    void OnLose() override;
    // BrodixMoneyConfig's GetWinMoney for the current index, the stars and the bonus flag.
    int levelWinMoney() const override;
    // The framework's Play (only from the menu), then in every case Played, the SDK's
    // game-started event with the location index, and on a bonus level the bonus-start event.
    void Play() override;

    // ---- bonus levels
    static ecs::Entity BonusEntity();
    static BonusLevelPriority BonusPriorityData();
    static const BrodixMoneyConfig& moneyConfig();
    // Whether a bonus level is offered now (read after a regular win, when the index has moved
    // on): bonus offers on, not on a bonus level, the index a multiple of the period (a period
    // of 0 leaves the index itself as remainder) and the next bonus number within the templates.
    bool BonusLevelToOffer() const { return IsBonusLevelToShow(); }
    bool IsBonusLevelToShow() const;
    // The level manager's skip flag (false without one).
    static bool SkipUsed();

    // The list becomes the sequence (with priority, its kind moved to the front; a priority
    // whose kind the list lacks is cleared).
    void SetBonusSequence(std::vector<LevelType> list);
    // Sum of the kinds' template counts, -1 for a kind without a template list.
    static int GetBonusLocationsCount(const std::vector<LevelType>& bonusSequence);
    void ClearPriority();
    // Serves the kind on screen first from now on; the bonus number becomes the number of
    // complete passes through the sequence. Nothing when a priority is set.
    void TrySetBonusPriority();
    void ForceSetPriority(LevelType levelType);
    void IncrementBonusLevelIndex();
    static int GetBonusLevelIndex(int offset);
    // The kind and template index of bonus number (bonus number + offset). Regular and -1 when
    // there is none: with priority past every template; without priority for an empty
    // sequence, a negative number or a kind without templates (logged).
    void GetBonusLevelTemplateIndex(LevelType& levelType, int& levelIndex, int offset) const;
    // The framework's template index of (location index + offset).
    int GetRegularTemplateIndex(int offset) const;
    // Shows template `index` of the kind from the menu (the debug levels tab); the screen flow
    // then shows the main menu.
    void DebugChangeLocation(LevelType levelType, int index);
    // Sets the location index, then the levels view shows the template (the closet's toys).
    void StartLevel(const engine::TemplateAsset& level, int levelIndex);

    // The scene's levels view, or null.
    static ILevelTemplates* levelsView();
    static int TemplateCount(LevelType type);

private:
    static int bonusLevelIndex();
    static void SetBonusLevelIndex(int value);
    static void ModifyPriority(const std::function<void(BonusLevelPriority&)>& change);

    bool lastGameIsWin_ = false;
    int bonusLocationsCount_ = 0;
};

}  // namespace Brodix
