/*
 * Runs the main menu: Show fills in the level's name, difficulty, hint and icon, decides which
 * buttons appear and clears the result flags. A level starts through OnPlayPressed, reached either
 * from the pointer handler on the play button or from a touch outside the UI that LateUpdate
 * notices. Each accepted press sets one flag and then closes the window, so the flags can be read
 * once it has closed. _previousTouch keeps the touch that led to the menu from starting a level.
 */
#include "game/App/Flow/BrodixMainMenuWindow.h"

#include "game/App/Flow/IToysClosetFlow.h"
#include "game/App/Flow/MenuCommon.h"
#include "game/App/Level/BrodixHomeButton.h"
#include "game/App/Level/BrodixSettingsButton.h"
#include "game/App/Level/DifficultyLabel.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Levels/LevelConfig.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Windows.h"

namespace Brodix::UI {

namespace {
// The config flag alone is not enough: the closet must also exist and report itself visible.
bool ClosetShownOnTop() {
    if (!GameConfig::Current().useCloset) return false;
    const IToysClosetFlow* closet = IToysClosetFlow::Get();
    return closet && closet->ClosetVisible();
}
}  // namespace

std::string BrodixMainMenuWindow::LevelName() {
    if (LevelLinks::IsBonusLevel()) {
        // Without an installed SDK the translation key itself is shown.
        return services::PublisherSdk::installed() ? services::PublisherSdk::Get().Translate("UI_BonusLevel")
                                                   : std::string("UI_BonusLevel");
    }
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    return view ? view->LocationName() : std::string();
}

void BrodixMainMenuWindow::Awake() {
    Viv3AWindow::Awake();
    if (engine::SceneObject* play = playButton ? &playButton->gameObject() : nullptr) {
        PlayPointerDown* trigger = play->GetComponent<PlayPointerDown>();
        // An existing handler is reused, so a template that already carries one does not get a
        // second on the same button.
        if (!trigger) trigger = &play->AddComponent<PlayPointerDown>();
        trigger->menu = engine::Ref<BrodixMainMenuWindow>(this);
    }
    if (_skinsButton)
        _skinsButton->onClick.Add(engine::Ref<BrodixMainMenuWindow>(this), [this] { OnSkinsButtonPressed(); });
}

void BrodixMainMenuWindow::Show() {
    Viv3AWindow::Show();
    SetShown(true);
    if (levelText) levelText->SetText(LevelName());
    ShowLevelText(true);
    PlayButtonPressed = false;
    SkinsButtonPressed = false;
    HomeButtonPressed = false;
    const GameManager* level = GameManager::instance();
    if (_difficulityLabel) _difficulityLabel->SetDifficulty(level ? level->difficulity : 0);

    const GameConfig& config = GameConfig::Current();
    bool skins = false;
    if (config.useCloset) {
        const IToysClosetFlow* closet = IToysClosetFlow::Get();
        // A closet that is missing counts as no toys played, which hides the skins button and asks
        // for settings instead of home.
        const int played = closet ? closet->ToysPlayedCount() : 0;
        MenuCommon::ShowSettingsOrHome(played > 0);
        skins = played > 0;
    } else {
        MenuCommon::ShowSettingsOrHome(false);
        // Without the closet the skins button appears from level index 1 on; at index 0 it stays
        // hidden.
        skins = LevelLinks::LevelIndex() > 0;
    }
    if (_skinsButton) _skinsButton->gameObject().SetActive(skins);
    MenuCommon::ShowCoinCounter();
    // A finger still down at this moment is remembered and must be lifted before a touch can count
    // as play.
    _previousTouch = MenuCommon::AnyTouchDown();
    MenuCommon::ShowSkinMarkers(_skinsAvailableParent, _spark);

    const BrodixLevelsView* view = BrodixLevelsView::instance();
    const bool bonus = LevelLinks::IsBonusLevel();
    const LevelConfig* levelConfig =
        view ? (bonus ? view->GetActualBonusLevelConfig(0) : view->GetActualLevelConfig()) : nullptr;
    if (_hintText) {
        _hintText->SetText(levelConfig ? levelConfig->GetDescription() : std::string());
        // The description is written for either kind of level, but its label is visible only for a
        // bonus level.
        _hintText->gameObject().SetActive(bonus);
    }
    if (_levelIcon) {
        // Without a kind's icon the image stays off rather than showing an empty badge.
        const bool icon = levelConfig && levelConfig->icon.texture;
        if (icon) {
            _levelIcon->sprite = levelConfig->icon;
            _levelIcon->color = levelConfig->color;  // the kind's colour over a white icon
        }
        _levelIcon->gameObject().SetActive(icon);
    }
}

void BrodixMainMenuWindow::ShowLevelText(bool show) {
    // While the closet covers the menu, both showing and hiding are skipped, so the label keeps
    // its current state.
    if (ClosetShownOnTop()) return;
    if (levelText) levelText->gameObject().SetActive(show);
}

void BrodixMainMenuWindow::OnPlayPressed() {
    // The touch path in LateUpdate does not know about the closet, so this check keeps a tap on
    // the closet from starting a level.
    if (ClosetShownOnTop()) return;
    // One start per showing: a second press before the menu is shown again does nothing.
    if (!shown() || !TryPressButton()) return;
    engine::Log::Info("---Play Pressed");
    PlayButtonPressed = true;
    Close();
}

void BrodixMainMenuWindow::OnSkinsButtonPressed() {
    if (!shown() || !TryPressButton()) return;
    SkinsButtonPressed = true;
    Close();
}

void BrodixMainMenuWindow::Update() {
    // The mark is cleared only once no touch is down, so adding a second finger while the first is
    // held does not start a level.
    if (_previousTouch && !MenuCommon::AnyTouchDown()) _previousTouch = false;
}

void BrodixMainMenuWindow::LateUpdate() {
    if (_previousTouch || !MenuCommon::AnyTouchDown()) return;
    // Touches over the UI are left to the widgets there; the play button reaches OnPlayPressed
    // through PlayPointerDown.
    if (MenuCommon::AnyTouchOverUi()) return;
    OnPlayPressed();
}

void PlayPointerDown::OnPointerDown(ui::PointerEventData&) {
    // Play reacts to the pointer going down and does not wait for a full click.
    if (menu) menu->OnPlayPressed();
}

}  // namespace Brodix::UI
