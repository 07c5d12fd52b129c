// BrodixHalcyraManager: the player's cohort turned into game rules. Every applier but
// SetABTest1 starts from the baseline, so applying a cohort after another (the debug tab's
// forced cohort) leaves nothing of the first behind. Names compare exactly (case-sensitive);
// a name that matches none leaves the baseline.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/PublisherSdk.h"

namespace Brodix {

namespace {
// The live config; cohorts change it for every reader. Without one (logged) the cohort's
// config fields go to a scratch config that nothing reads, and only the pacing, the bonus
// sequence and the level views take effect.
GameConfig* Config() {
    // Callers must handle null. SetABTest5 and SetABTest6 switch to Scratch() so that their later
    // steps still run.
    if (GameConfig* live = GameConfig::instance()) return live;
    engine::Log::Error("cohort applied without a GameConfig in the scene; its config values are not applied");
    return nullptr;
}
// Gives SetABTest5 and SetABTest6 one code path with or without a live config. The object keeps
// its values from call to call, so a field that is read back, such as earlyEasyLevelsAb5, has to
// be written first in the same call.
GameConfig& Scratch() {
    // Never destroyed, as GameConfig::Current()'s defaults: a component outlives no engine
    // state at exit.
    static GameConfig* const scratch = new GameConfig();
    return *scratch;
}
}  // namespace

// Of the numbered tests only SetABTest6 gets the SDK's cohort here. _cohortSet is raised after the
// rules are in place, and also when the name matched no branch.
void BrodixHalcyraManager::OnCohortChanged() {
    const std::string cohort = services::PublisherSdk::Get().PlayerCohort();
    SetABTest6(cohort);
    _cohortSet = true;
    engine::Log::Info("Player cohort is {0}", cohort);
}

// The whole list is passed on every call. One cohort change can run the hook several times:
// "LevelMap" in SetABTest5 runs it three times, once from the baseline, once before the branches
// and once inside its own.
void BrodixHalcyraManager::SetBonusSequence(const std::vector<LevelType>& sequence) {
    BrodixHalcyraLinks::setBonusSequence.Run(sequence);
}

// The two views get opposite states. A reference that is not set is skipped, so a scene may have
// just one of them.
void BrodixHalcyraManager::SetLevelViewsActive(bool easier) {
    if (engine::Component* regular = _regularLevels.get()) regular->gameObject().SetActive(!easier);
    if (engine::Component* easy = _easierLevels.get()) easy->gameObject().SetActive(easier);
}

// Accepts null: the config fields are then skipped, while pacing and bonus sequence are still
// reset. Fields not listed here are left alone, which is why SetABTest3, SetABTest5 and SetABTest6
// write starting values of their own right after calling it. It must run before any cohort branch,
// or it would overwrite the branch's values.
void BrodixHalcyraManager::ApplyBaseline(GameConfig* c) {
    if (c) {
        c->showMidLevelInterstitials = false;
        c->undoType = Sewing::UndoType::UNDO_FSeach3Undo;
        c->showUndo = true;
        c->restartPrice = 0;
        c->tightByPriority = true;
        c->offerBonusLevel = true;
        c->needleVisible = false;
        c->useCloset = false;
        c->showHints = true;
        c->easierLevelsAB3 = false;
        c->hintPrice = -1;
        c->autoTighting = false;
        c->autoTightAtTheEnd = false;
        c->buttonTighting = false;
        c->fsBeforeWinScreen = true;
        c->popupHints = true;
        c->popupHintStartDelay = 20;
        c->popupHintInterval = 20;
        c->popupHintDuration = 7;
        c->bonusLevelInterruption = false;
    }
    _adSettings = AdSettings(30, 30, 3, 5);
    SetBonusSequence({LevelType::Bonus_Harder});
}

// The baseline with no cohort on top; the level views are not switched.
void BrodixHalcyraManager::ABTestResults() { ApplyBaseline(Config()); }

// Works in layers: baseline, this test's own defaults, the one matching branch, then the level
// views. "60_NewBonus", for example, ends with the three new bonus kinds, interruption and the
// simple tutorial on, period 5 and pacing 60/60/3/5.
void BrodixHalcyraManager::SetABTest6(const std::string& cohort) {
    GameConfig* c = Config();
    // Gets the pointer, not the scratch object, because null is what tells the baseline to leave
    // the config out.
    ApplyBaseline(c);
    GameConfig& g = c ? *c : Scratch();
    g.earlyEasyLevelsAb5 = false;
    g.showSimpleTutorialOnBonusLevels = false;
    // Stays 5 for every cohort except "AllBonusLevels", which lowers it to 4.
    g.showSpecialPeriod = 5;

    // Leaves out Bonus_Harder, so the two NewBonus cohorts replace the baseline's kind, whereas
    // "AllBonusLevels" keeps it in front of these three.
    const std::vector<LevelType> newBonus{LevelType::Bonus_StarChain, LevelType::Bonus_FakeHoles,
                                          LevelType::Bonus_SewChain};
    if (cohort == "LevelMap_Fix") {
        g.useCloset = true;
        SetBonusSequence({LevelType::Bonus_Harder});
    } else if (cohort == "30_NewBonus" || cohort == "60_NewBonus") {
        g.bonusLevelInterruption = true;
        SetBonusSequence(newBonus);
        g.showSimpleTutorialOnBonusLevels = true;
        // The "30" cohort has the same pacing as the baseline; only "60" differs, in the first two
        // values.
        _adSettings = cohort == "30_NewBonus" ? AdSettings(30, 30, 3, 5) : AdSettings(60, 60, 3, 5);
    } else if (cohort == "EarlyEasyLevels") {
        g.earlyEasyLevelsAb5 = true;
    } else if (cohort == "AllBonusLevels") {
        g.showSimpleTutorialOnBonusLevels = true;
        g.showSpecialPeriod = 4;
        SetBonusSequence({LevelType::Bonus_Harder, LevelType::Bonus_StarChain, LevelType::Bonus_FakeHoles,
                          LevelType::Bonus_SewChain});
    }
    // Runs for every cohort, so leaving "EarlyEasyLevels" brings the regular levels back. It reads
    // g and not c, so the views also switch without a live config.
    SetLevelViewsActive(g.earlyEasyLevelsAb5);
}

// Sets only the ad pacing and the mid-level flag; everything else keeps the values it had before
// the call. "FS 30/60/3" gives AdSettings(30, 60, 3, 5), and an unknown name gives 30, 30, 3, 5.
void BrodixHalcyraManager::SetABTest1(const std::string& cohort) {
    if (GameConfig* c = Config()) c->showMidLevelInterstitials = false;
    if (cohort == "FS 45/45/3") {
        _adSettings = AdSettings(45, 45, 3, 5);
    } else if (cohort == "FS 30/60/3") {
        _adSettings = AdSettings(30, 60, 3, 5);
    } else {
        _adSettings = AdSettings(30, 30, 3, 5);
        // Shares the default pacing, so it sits inside the fallback branch and only adds the flag
        // that was cleared at the top.
        if (cohort == "FS 30/30/3 Mid") {
            if (GameConfig* c = Config()) c->showMidLevelInterstitials = true;
        }
    }
}

// Turns off two features that the baseline has on, then lets a cohort hand one back: "Super Help"
// regains tightByPriority and "Special Harder Level" regains offerBonusLevel.
void BrodixHalcyraManager::SetABTest2(const std::string& cohort) {
    GameConfig* c = Config();
    ApplyBaseline(c);
    if (!c) return;
    c->offerBonusLevel = false;
    c->tightByPriority = false;
    c->undoType = Sewing::UndoType::UNDO_FSeach3Undo;
    c->showUndo = true;
    c->restartPrice = 0;
    if (cohort == "FS 60/60/3") {
        _adSettings = AdSettings(60, 60, 3, 5);
    } else if (cohort == "Super Help") {
        c->tightByPriority = true;
    } else if (cohort == "Special Harder Level") {
        c->offerBonusLevel = true;
    } else if (cohort == "Sell Undos") {
        // Only the undo type changes; showUndo stays true, unlike in "Sell Restart", which hides
        // undo and raises the restart price from 0 to 100.
        c->undoType = Sewing::UndoType::UNDO_3UndoPerLevel;
    } else if (cohort == "Sell Restart") {
        c->showUndo = false;
        c->restartPrice = 100;
    }
}

// Hints are on in the baseline and off here, so only the two hint cohorts have them, and both give
// up undo in exchange.
void BrodixHalcyraManager::SetABTest3(const std::string& cohort) {
    GameConfig* c = Config();
    ApplyBaseline(c);
    if (!c) return;
    c->needleVisible = false;
    c->useCloset = false;
    c->showHints = false;
    c->easierLevelsAB3 = false;
    c->hintPrice = -1;
    c->autoTighting = false;
    // ApplyBaseline does not reset the two hole fields. Without these lines the "Needle" values
    // 1.4 and 0.55 would stay in force when this test is applied again with another cohort.
    c->holeSizeMult = _startHoleSizeMult;
    c->holeMagnetDistance = _startholeMagnet;
    if (cohort == "Needle") {
        c->needleVisible = true;
        c->holeSizeMult = 1.4f;
        c->holeMagnetDistance = 0.55f;
    } else if (cohort == "Hints (+no Undo)") {
        c->showUndo = false;
        c->showHints = true;
    } else if (cohort == "Counter") {
        c->tightByPriority = false;
        c->offerBonusLevel = false;
    } else if (cohort == "Easier Levels") {
        c->easierLevelsAB3 = true;
    } else if (cohort == "Hints For Money") {
        c->showUndo = false;
        c->showHints = true;
        c->hintPrice = 500;
    } else if (cohort == "AutoTighting") {
        c->autoTighting = true;
        if (Sewing::SewingLineConfig* line = Sewing::SewingLineConfig::instance()) line->tightThread = false;
    }
    // Called for each cohort, so the regular levels return when the name is no longer "Easier
    // Levels".
    SetLevelViewsActive(c->easierLevelsAB3);
}

// Clears five baseline or test features first, so each branch lists just what its cohort has on.
void BrodixHalcyraManager::SetABTest4(const std::string& cohort) {
    GameConfig* c = Config();
    ApplyBaseline(c);
    if (!c) return;
    c->fsBeforeWinScreen = false;
    c->autoTightAtTheEnd = false;
    c->popupHints = false;
    c->buttonTighting = false;
    c->showHints = false;
    if (cohort == "Autotight after All Holes") {
        c->autoTightAtTheEnd = true;
    } else if (cohort == "Popup Hints") {
        c->showHints = true;
        c->popupHints = true;
        c->popupHintStartDelay = 20;
        c->popupHintInterval = 20;
        c->popupHintDuration = 7;
    } else if (cohort == "FS Before Win Screen") {
        c->fsBeforeWinScreen = true;
    } else {
        // Any other name ends in the same state as "Autotight after All Holes".
        c->autoTightAtTheEnd = true;
    }
}

// "Counter" is the branch that takes features away: an unmatched name keeps the baseline's popup
// hints, hints and fsBeforeWinScreen, and "Counter" loses all three.
void BrodixHalcyraManager::SetABTest5(const std::string& cohort) {
    GameConfig* c = Config();
    ApplyBaseline(c);
    GameConfig& g = c ? *c : Scratch();
    g.useCloset = false;
    g.bonusLevelInterruption = false;
    SetBonusSequence({LevelType::Bonus_Harder});
    g.showSpecialPeriod = 5;
    const std::vector<LevelType> newBonus{LevelType::Bonus_StarChain, LevelType::Bonus_FakeHoles,
                                          LevelType::Bonus_SewChain};
    if (cohort == "Counter") {
        g.fsBeforeWinScreen = false;
        g.popupHints = false;
        g.showHints = false;
    } else if (cohort == "LevelMap") {
        g.useCloset = true;
        SetBonusSequence({LevelType::Bonus_Harder});
    } else if (cohort == "New Bonus Every 3") {
        g.bonusLevelInterruption = true;
        // Overrides the 5 set above. The "Every 5" cohort has no such line because that 5 already
        // fits it.
        g.showSpecialPeriod = 3;
        SetBonusSequence(newBonus);
    } else if (cohort == "New Bonus Every 5 FS 60/60/3") {
        g.bonusLevelInterruption = true;
        SetBonusSequence(newBonus);
        _adSettings = AdSettings(60, 60, 3, 5);
    }
}

}  // namespace Brodix
