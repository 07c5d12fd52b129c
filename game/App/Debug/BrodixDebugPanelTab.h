#pragma once
// The game's "HC" tab of the debug panel (priority 0, so it comes first): switches and buttons
// that change the running game at once. Theme set, player cohort (forcing one re-applies its
// GameConfig values through the SDK wrapper), ignore-ads (switching it on hides the banner),
// anti-aliasing, the SDK's frame-rate overlay, the toys closet, +3 / -3 hints, the SDK's log,
// the camera set-up (BrodixGeneralConfig.CameraIndex, 0..4 with wrap-around) and a forced
// language.
//
// Setting the page up changes nothing in the game: each switch takes its state before its
// change handler is attached. The cohort buttons are built once, from the SDK's list at the
// item's creation; `_abTestButton` is the first of them (with an empty list it keeps its text
// and does nothing). A selected button (the current theme set, cohort, closet on) is green.
//
// Calls into the screen flow and the toys closet go through BrodixFlowLinks and
// BrodixHalcyraLinks, which do nothing (logged) while those are not in the game.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Brodix {

class BrodixDebugPanelTab : public KestruneTools::DebugPanelItemView {
public:
    using DebugButton = KestruneTools::DebugButton;
    using DebugLabel = KestruneTools::DebugLabel;
    using DebugToggle = KestruneTools::DebugToggle;

    static constexpr int kCamerasCount = 5;
    // Theme-set buttons made when no theme set is in the scene (and the most ever made).
    static constexpr int kDefaultThemeSets = 5;
    static constexpr int kMaxThemeSets = 16;

    WhereToShow whereToShow() const override { return {"HC", "HC"}; }

    DebugLabel* cameraIndex = nullptr;
    std::vector<DebugButton*> skinSetButtons;
    DebugButton* _abTestButton = nullptr;
    DebugButton* useClosetButton = nullptr;
    DebugButton* tipsButton = nullptr;
    DebugButton* substractTipsButton = nullptr;
    DebugToggle* _showLogs = nullptr;
    DebugButton* unlockClosetFloorButton = nullptr;
    DebugButton* _sewChainButton = nullptr;
    // The language choice: option k is entry k of _languageCodes ("None" first).
    std::vector<DebugToggle*> languageDropdown;
    std::vector<std::string> _languageCodes;
    std::vector<DebugButton*> _abTestButtons;
    DebugToggle* _ignoreAdsToggle = nullptr;
    DebugToggle* _antialisingToggle = nullptr;
    DebugToggle* _showFpsToggele = nullptr;
    DebugButton* previousCameraButton = nullptr;
    DebugButton* nextCameraButton = nullptr;

    static void SetButtonSelected(DebugButton& button, bool selected) { button.selected = selected; }
    // Raises the theme-set change with index, then marks button index.
    void SetSkinSet(int index);
    // Marks the button of the SDK's current cohort.
    void UpdateAbTestButtons();
    // CameraIndex walks by the sign of step (-1, 0, +1) and wraps within 0..4; an index outside
    // 0..4 (a hand-edited balance file) is first brought into that range.
    void ChangeCameraIndex(int step);
    void UseClosetButtonClick();
    void UnlockClosetFloor();
    void OnSewChainButtonPressed() {}
    void OnShowLogsToggleValueChanged(bool on);
    // Option 0 ("None") changes nothing; option k forces language _languageCodes[k].
    void OnLanguageChanged(int option);

    BOOST_DESCRIBE_CLASS(BrodixDebugPanelTab, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;

private:
    void ForceCohort(const std::string& name);
    void BuildLanguageList();
    void MarkSkinSet(int index);
};

}  // namespace Brodix
