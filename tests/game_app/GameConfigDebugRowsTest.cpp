// The game's balance config as the debug panel's config tab shows it: every tuning field in
// declaration order with its editor, the undo policy as a label, and no row for the in-level
// button it refers to.
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/reflect/Registry.h"
#include "toolkit/DebugTools/Config/ConfigEditorFromComponent.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Kind = KestruneTools::DebugPanelConfigEditor::RowKind;

// A fresh GameConfig component is handed to a ConfigEditorFromComponent page, and the rows the
// page builds from it are compared with a written-out list. Control then runs the other way: text
// typed into one row's input field has to arrive in the same config object. Config and page sit on
// separate scene objects and are tied together by SetConfig alone, which therefore comes before
// the rows are read.
TEST(GameConfigDebugRows, EveryTuningFieldInDeclarationOrder) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    reflect::Registry registry;
    Sewing::RegisterSewingTypes(registry);
    auto& config = engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    auto& page = engine::SceneObject::Create("Page").AddComponent<KestruneTools::ConfigEditorFromComponent>();
    page.SetConfig(&config);

    // Order counts, because the vectors are compared element by element: a field that is added,
    // moved, renamed or given another type needs the matching change here. For the label row the
    // caption holds name and value together, so a new default for undoType also changes this list,
    // while the other entries hold just the name.
    const std::vector<std::pair<std::string, Kind>> golden = {
        {"holesHighlightDelay", Kind::Float}, {"holesFingerHighlightDelay", Kind::Float}, {"useSmoothLine", Kind::Bool},
        {"smoothValue", Kind::Int}, {"lineSpeed", Kind::Float}, {"tightMult", Kind::Float},
        {"tightByPriority", Kind::Bool}, {"buttonTighting", Kind::Bool}, {"autoTighting", Kind::Bool},
        {"autoTightAtTheEnd", Kind::Bool}, {"autotightingDelay", Kind::Float}, {"holeSizeMult", Kind::Float},
        {"useHoleActualSize", Kind::Bool}, {"holeMagnetDistance", Kind::Float}, {"threadHead", Kind::Int},
        {"threadHeadSize", Kind::Float}, {"holeDestinationToStar", Kind::Float}, {"needleVisible", Kind::Bool},
        {"needleSmoothRotate", Kind::Bool}, {"needleSize", Kind::Float}, {"dirtyWinTimer", Kind::Float},
        {"toyPartMoveThreshold", Kind::Float}, {"toyPartRotateThreshold", Kind::Float},
        {"showDebugDirtyWin", Kind::Bool}, {"useCloset", Kind::Bool}, {"closetOpenedFloors", Kind::Int},
        {"checkInternet", Kind::Bool}, {"checkInternetLevel", Kind::Int}, {"showAdsAfterLevel", Kind::Int},
        {"ignoreAds", Kind::Bool}, {"showMidLevelInterstitials", Kind::Bool},
        {"undoType = UNDO_FSeach3Undo", Kind::Label}, {"showUndo", Kind::Bool}, {"undoPrice", Kind::Int},
        {"undoPerLevelCount", Kind::Int}, {"undoForRvCount", Kind::Int}, {"restartPrice", Kind::Int},
        {"showSkipLevelAfterSeconds", Kind::Int}, {"fsBeforeWinScreen", Kind::Bool}, {"startHintsCount", Kind::Int},
        {"showHints", Kind::Bool}, {"hintPrice", Kind::Int}, {"useHintOnSkip", Kind::Bool},
        {"useCometInHints", Kind::Bool}, {"popupHints", Kind::Bool}, {"popupHintStartDelay", Kind::Int},
        {"popupHintInterval", Kind::Int}, {"popupHintDuration", Kind::Int}, {"hidestars", Kind::Bool},
        {"twoStarsMode", Kind::Bool}, {"winStarsByTornParts", Kind::Bool}, {"canGet0Stars", Kind::Bool},
        {"useOutlinesOnWinLose", Kind::Bool}, {"offerBonusLevel", Kind::Bool}, {"showSpecialPeriod", Kind::Int},
        {"bonusLevelInterruption", Kind::Bool}, {"bonusLevelInterruptionTime", Kind::Int},
        {"tutorialMoveFromTouch", Kind::Bool}, {"useSkinsShop", Kind::Bool}, {"easierLevelsAB3", Kind::Bool},
        {"earlyEasyLevelsAb5", Kind::Bool}, {"sewChainTighting", Kind::Bool}, {"showBonusBorders", Kind::Bool},
        {"showSimpleTutorialOnBonusLevels", Kind::Bool}, {"noThanksDelay", Kind::Float},
    };
    // Each row is reduced to its caption and kind, so a single comparison covers the number of
    // rows, their order, their names and their editors.
    std::vector<std::pair<std::string, Kind>> rows;
    for (const auto& r : page.rows()) {
        rows.emplace_back(r.control->text, r.kind);
        // Zero indent means no row is nested under another one. The caption is streamed because
        // the loop goes on after a failure.
        EXPECT_EQ(r.indent, 0) << r.control->text;
    }
    EXPECT_EQ(rows, golden);

    // Edits go into the live config.
    auto& delay = static_cast<KestruneTools::DebugInputField&>(*page.FindRow("holesFingerHighlightDelay")->control);
    // The untouched default is shown without decimals, although the field is a float.
    EXPECT_EQ(delay.value(), "8");
    // A comma has to work as the decimal separator; a parser that stopped at it would store 2.
    delay.Edit("2,5");
    delay.EndEdit();
    // The value is read from the object passed to SetConfig, so an editor working on a copy would
    // fail here. 2.5 has an exact float form, which makes plain equality fit.
    EXPECT_EQ(config.holesFingerHighlightDelay, 2.5f);
}

}  // namespace
