/*
 * Builds the debug page that changes the running game and carries out its clicks. AwakePlaying
 * creates the controls in display order and attaches handlers, which write to the scene's config
 * objects or call the SDK, the levels view and the flow links. Config objects are looked up anew
 * when a handler runs, so a missing one costs a log line and not the page. The button lists filled
 * at creation are what the marking methods later walk to show the current choice.
 */
#include "game/App/Debug/BrodixDebugPanelTab.h"

#include "game/App/BrodixGeneralConfig.h"
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Levels/BrodixFlowLinks.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/render/RenderQuality.h"
#include "platform/services/PublisherSdk.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/HcUtils/Cameras/CameraSwitch.h"
#include "toolkit/HcUtils/Themes/ThemeSet.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Brodix {

namespace {
services::IPublisherSdk& Sdk() { return services::PublisherSdk::Get(); }

// Returns null after logging, with the caller's text as the start of the message, so callers only
// need to test the pointer.
GameConfig* Config(const char* what) {
    GameConfig* config = GameConfig::instance();
    if (!config) engine::Log::Error("{0}: there is no GameConfig in the scene", what);
    return config;
}

// The count may be negative, as the -3 button uses it; it is handed on unchanged, and any lower
// limit is up to the controller.
void AddTips(int count) {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    BrodixTipsCountController* tips = root ? root->Get<BrodixTipsCountController>() : nullptr;
    if (!tips) {
        engine::Log::Error("hints cannot be changed: there is no hints-count controller");
        return;
    }
    tips->AddTips(count);
}
}  // namespace

void BrodixDebugPanelTab::AwakePlaying() {
    // 1. Theme sets.
    const HcUtils::ThemeSet* themes = HcUtils::ThemeSet::instance();
    // The scene's count is kept within 0..16: 40 sets give 16 buttons, and a negative count gives
    // none. Without a theme set the default of 5 applies.
    const int sets = std::clamp(themes ? themes->setsCount : kDefaultThemeSets, 0, kMaxThemeSets);
    AddControl<DebugLabel>("Theme set").emphasis = true;
    for (int i = 0; i < sets; ++i) {
        DebugButton& b = AddControl<DebugButton>(std::to_string(i));
        b.sameLine = i > 0;
        b.onClick.Add([this, i] { SetSkinSet(i); });
        skinSetButtons.push_back(&b);
    }

    // 2. Cohorts, in the SDK's order; the first button is _abTestButton itself.
    AddControl<DebugLabel>("Cohort").emphasis = true;
    _abTestButton = &AddControl<DebugButton>("A/B test");
    _abTestButtons.clear();
    const std::vector<std::string> cohorts = Sdk().CohortNames();
    for (std::size_t i = 0; i < cohorts.size(); ++i) {
        // The first cohort takes over the button made above, so that with three cohorts only two
        // more are added and _abTestButton is also entry 0 of the list.
        DebugButton& b = i == 0 ? *_abTestButton : AddControl<DebugButton>();
        b.text = cohorts[i];
        // The name is copied into the handler because the cohorts vector ends with this method.
        b.onClick.Add([this, name = cohorts[i]] { ForceCohort(name); });
        _abTestButtons.push_back(&b);
        UpdateAbTestButtons();
    }

    // 3-5. Switches, each showing its state before its handler is attached.
    _ignoreAdsToggle = &AddControl<DebugToggle>("Ignore ads");
    // SetIsOnWithoutNotify is used even though no handler is attached yet; without a GameConfig
    // the switch keeps its initial state.
    if (const GameConfig* config = GameConfig::instance()) _ignoreAdsToggle->SetIsOnWithoutNotify(config->ignoreAds);
    _ignoreAdsToggle->onValueChanged.Add([](bool on) {
        if (GameConfig* config = Config("ignore ads")) config->ignoreAds = on;
        // Only switching on touches the banner; switching off does not bring it back from here.
        // The banner is hidden even when no GameConfig was found.
        if (on) Sdk().HideBanner();
    });
    _antialisingToggle = &AddControl<DebugToggle>("Anti-aliasing");
    _antialisingToggle->SetIsOnWithoutNotify(render::RenderQuality::antiAliasing() > 0);
    _antialisingToggle->onValueChanged.Add([](bool on) { render::RenderQuality::SetAntiAliasing(on ? 1 : 0); });
    _showFpsToggele = &AddControl<DebugToggle>("Show FPS");
    _showFpsToggele->SetIsOnWithoutNotify(false);
    _showFpsToggele->onValueChanged.Add([](bool on) { Sdk().ShowFpsOverlay(on); });

    // 6. The toys closet.
    useClosetButton = &AddControl<DebugButton>("Switch Closet");
    useClosetButton->onClick.Add([this] { UseClosetButtonClick(); });

    // 7. Hints.
    tipsButton = &AddControl<DebugButton>("+3 hints");
    tipsButton->onClick.Add([] { AddTips(3); });
    substractTipsButton = &AddControl<DebugButton>("-3 hints");
    substractTipsButton->sameLine = true;
    substractTipsButton->onClick.Add([] { AddTips(-3); });

    // 8. The SDK's log.
    _showLogs = &AddControl<DebugToggle>("SDK logs");
    _showLogs->SetIsOnWithoutNotify(Sdk().Logging());
    _showLogs->onValueChanged.Add([this](bool on) { OnShowLogsToggleValueChanged(on); });

    // 9. Floor and sew chain.
    unlockClosetFloorButton = &AddControl<DebugButton>("Unlock closet floor");
    unlockClosetFloorButton->onClick.Add([this] { UnlockClosetFloor(); });
    _sewChainButton = &AddControl<DebugButton>("Sew chain");
    _sewChainButton->sameLine = true;
    _sewChainButton->onClick.Add([this] { OnSewChainButtonPressed(); });

    // Cameras.
    AddControl<DebugLabel>("Camera").emphasis = true;
    previousCameraButton = &AddControl<DebugButton>("<");
    previousCameraButton->onClick.Add([this] { ChangeCameraIndex(-1); });
    const BrodixGeneralConfig* general = BrodixGeneralConfig::instance();
    cameraIndex = &AddControl<DebugLabel>(std::to_string(general ? general->CameraIndex : 0));
    cameraIndex->sameLine = true;
    nextCameraButton = &AddControl<DebugButton>(">");
    nextCameraButton->sameLine = true;
    nextCameraButton->onClick.Add([this] { ChangeCameraIndex(1); });

    BuildLanguageList();
}

void BrodixDebugPanelTab::OnEnablePlaying() {
    DebugPanelItemView::OnEnablePlaying();
    // The active set is read again at each enabling, so a set changed by other means is marked
    // correctly when the page comes back.
    MarkSkinSet(HcUtils::ThemeSet::activeSet());
}

void BrodixDebugPanelTab::SetSkinSet(int index) {
    // The event carries the change to its listeners; this method itself only moves the mark. An
    // index without a button leaves every button unmarked.
    HcUtils::ThemeSet::ThemeSetChanged().Invoke(index);
    MarkSkinSet(index);
}

void BrodixDebugPanelTab::MarkSkinSet(int index) {
    for (std::size_t i = 0; i < skinSetButtons.size(); ++i)
        SetButtonSelected(*skinSetButtons[i], static_cast<int>(i) == index);
}

void BrodixDebugPanelTab::UpdateAbTestButtons() {
    const int current = Sdk().CurrentCohortIndex();
    for (std::size_t i = 0; i < _abTestButtons.size(); ++i)
        SetButtonSelected(*_abTestButtons[i], static_cast<int>(i) == current);
}

void BrodixDebugPanelTab::ForceCohort(const std::string& name) {
    // The SDK has to hold the new cohort before the wrapper is told, since OnCohortChanged takes
    // no name and can only work from what is already set.
    Sdk().SetPlayerCohort(name);
    if (BrodixHalcyraManager* wrapper = BrodixHalcyraManager::instance()) {
        wrapper->OnCohortChanged();
    } else {
        engine::Log::Error("the cohort {0} is set in the SDK but not applied: there is no SDK wrapper", name);
    }
    // The mark follows the index the SDK reports, not the requested name, so a cohort the SDK did
    // not take is not shown as selected.
    UpdateAbTestButtons();
}

void BrodixDebugPanelTab::ChangeCameraIndex(int step) {
    BrodixGeneralConfig* config = BrodixGeneralConfig::instance();
    if (!config) {
        engine::Log::Error("the camera cannot change: there is no BrodixGeneralConfig in the scene");
        return;
    }
    // Only the direction counts: a step of 7 moves one camera forward, just as a step of 1 does.
    const int sign = (step > 0) - (step < 0);
    // In 64 bits and with a non-negative remainder, so any stored index lands in 0..4.
    std::int64_t index = (static_cast<std::int64_t>(config->CameraIndex) + sign + kCamerasCount) % kCamerasCount;
    // The remainder in C++ keeps the sign of the dividend. From 0 a step back gives (0 - 1 + 5) %
    // 5 = 4 directly, but a stored -7 gives -3 % 5 = -3, which becomes 2 here.
    if (index < 0) index += kCamerasCount;
    config->CameraIndex = static_cast<int>(index);
    if (cameraIndex) cameraIndex->text = std::to_string(config->CameraIndex);
    // The index is stored and shown even without a camera switch in the scene; only the activation
    // is then left out.
    if (HcUtils::CameraSwitch* cameras = HcUtils::CameraSwitch::instance()) cameras->ActivateCamera(config->CameraIndex);
}

void BrodixDebugPanelTab::UseClosetButtonClick() {
    GameConfig* config = Config("the closet cannot be switched");
    if (!config) return;
    // The flag changes before a window is requested, because the main menu chooses its buttons by
    // useCloset while it is being shown.
    config->useCloset = !config->useCloset;
    const bool on = config->useCloset;
    if (useClosetButton) {
        SetButtonSelected(*useClosetButton, on);
        useClosetButton->text = on ? "Disable Closet" : "Enable Closet";
    }
    BrodixLevelsView* view = BrodixLevelsView::instance();
    if (on) {
        // The running level is closed before the closet appears; the way back shows the regular
        // location first and then the menu over it.
        if (view) view->CloseCurrentLevel();
        BrodixFlowLinks::ShowClosetWindow();
    } else {
        if (view) view->ShowRegularLocation(false);
        BrodixFlowLinks::ShowMainMenuWindow();
    }
    if (!view) engine::Log::Error("the closet switch found no levels view");
    // The closet is refreshed last, after the flag and the window have changed. A false result
    // from Run is only logged, and the switch stays in effect.
    if (!BrodixHalcyraLinks::updateToysCloset.Run())
        engine::Log::Info("UpdateState skipped: the toys closet is not in the game");
}

void BrodixDebugPanelTab::UnlockClosetFloor() { BrodixFlowLinks::UnlockClosetFloor(); }

void BrodixDebugPanelTab::OnShowLogsToggleValueChanged(bool on) { Sdk().SetLogging(on); }

void BrodixDebugPanelTab::BuildLanguageList() {
    // "None" takes index 0, so the SDK's languages start at 1 and an option number indexes both
    // vectors without an offset.
    _languageCodes = {"None"};
    for (const std::string& code : Sdk().LanguageCodes()) _languageCodes.push_back(code);
    AddControl<DebugLabel>("Language").emphasis = true;
    languageDropdown.clear();
    for (std::size_t k = 0; k < _languageCodes.size(); ++k) {
        DebugToggle& t = AddControl<DebugToggle>(_languageCodes[k]);
        t.radio = true;
        t.sameLine = k > 0;
        t.SetIsOnWithoutNotify(k == 0);
        // The new state is ignored: a click on the option already chosen would turn it off, and
        // OnLanguageChanged turns it on again.
        t.onValueChanged.Add([this, k](bool) { OnLanguageChanged(static_cast<int>(k)); });
        languageDropdown.push_back(&t);
    }
}

void BrodixDebugPanelTab::OnLanguageChanged(int option) {
    if (option < 0 || option >= static_cast<int>(_languageCodes.size())) return;
    // Exactly one option ends up on. Setting the states without notifying keeps this loop from
    // calling back into this method for each toggle.
    for (std::size_t k = 0; k < languageDropdown.size(); ++k)
        languageDropdown[k]->SetIsOnWithoutNotify(static_cast<int>(k) == option);
    if (option == 0) return;  // "None": a language forced earlier stays in force
    Sdk().ForceLanguage(_languageCodes[static_cast<std::size_t>(option)]);
}

}  // namespace Brodix
