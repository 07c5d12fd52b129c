/*
 * Registers the level screen's components in an order that puts base types ahead of the types that
 * name them. The shared button base goes first, then the buttons and the level host, then the
 * framework view groups, and last the views that build on or sit beside them. The names are what
 * templates refer to, so changing a string here breaks the templates that use it.
 */
#include "game/App/Level/RegisterLevelTypes.h"

#include "game/App/Level/BonusBorders.h"
#include "game/App/Level/BrodixCoreGameView.h"
#include "game/App/Level/BrodixHomeButton.h"
#include "game/App/Level/BrodixLevelHost.h"
#include "game/App/Level/BrodixPopupHintButton.h"
#include "game/App/Level/BrodixRestartButton.h"
#include "game/App/Level/BrodixSettingsButton.h"
#include "game/App/Level/BrodixSkipLevelButton.h"
#include "game/App/Level/BrodixTipButton.h"
#include "game/App/Level/BrodixUndoButton.h"
#include "game/App/Level/CoreGameTopButton.h"
#include "game/App/Level/DifficultyLabel.h"
#include "game/App/Level/UISpark.h"
#include "game/Sewing/Timer/LevelTimerView.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/Levels/RegisterLevelFlowViews.h"
#include "toolkit/ECSGame/Locations/RegisterLocationViews.h"
#include "toolkit/ECSGame/Money/RegisterMoneyViews.h"
#include "toolkit/UI/Effects/RegisterEffectComponents.h"
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterLevelTypes(reflect::Registry& registry) {
    // The first name stands for the whole set, which makes a second call harmless. It also means
    // that registering CoreGameTopButton on its own elsewhere would make this function skip all
    // the rest.
    if (engine::ComponentTypes::Find("Brodix.CoreGameTopButton")) return;
    engine::RegisterComponent<CoreGameTopButton>(registry, "Brodix.CoreGameTopButton");
    engine::RegisterComponent<UISpark>(registry, "Brodix.UISpark");
    engine::RegisterComponent<BrodixTipButton>(registry, "Brodix.BrodixTipButton").Base<CoreGameTopButton>();
    engine::RegisterComponent<BrodixPopupHintButton>(registry, "Brodix.BrodixPopupHintButton").Base<CoreGameTopButton>();
    engine::RegisterComponent<BrodixSkipLevelButton>(registry, "Brodix.BrodixSkipLevelButton").Base<CoreGameTopButton>();
    engine::RegisterComponent<BrodixUndoButton>(registry, "Brodix.BrodixUndoButton").Base<CoreGameTopButton>();
    // This type and the next are registered with no base, so the registry knows no link from them
    // to CoreGameTopButton.
    engine::RegisterComponent<BrodixHomeButton>(registry, "Brodix.BrodixHomeButton");
    engine::RegisterComponent<BrodixSettingsButton>(registry, "Brodix.BrodixSettingsButton");
    engine::RegisterComponent<BrodixRestartButton>(registry, "Brodix.BrodixRestartButton").Base<CoreGameTopButton>();
    engine::RegisterComponent<BrodixLevelHost>(registry, "Brodix.BrodixLevelHost");
    // The framework views the HUD is made of: the panel, the level caption, the coin counter.
    if (!engine::ComponentTypes::Find("KestruneTools.ECSGame.CoreGameView"))
        KestruneTools::ECSGame::Levels::RegisterLevelFlowViews(registry);
    // Each framework group is probed by one of its own names, so a group that is already
    // registered is not added again, and one being present does not hold back the others. A probe
    // name that its group did not register would leave the guard open.
    if (!engine::ComponentTypes::Find("KestruneTools.ECSGame.LevelBasedView"))
        KestruneTools::ECSGame::RegisterLocationViews(registry);
    if (!engine::ComponentTypes::Find("KestruneTools.UI.FadeText")) KestruneTools::UI::RegisterEffectComponents(registry);
    if (!engine::ComponentTypes::Find("KestruneTools.ECSGame.Player.Money.PlayerMoneyView"))
        KestruneTools::ECSGame::Player::Money::RegisterMoneyViews(registry);
    // Has to follow the level flow views above, which bring in the CoreGameView named here as its
    // base.
    engine::RegisterComponent<BrodixCoreGameView>(registry, "Brodix.BrodixCoreGameView")
        .Base<KestruneTools::ECSGame::CoreGameView>();
    engine::RegisterComponent<BonusBorders>(registry, "Brodix.BonusBorders");
    engine::RegisterComponent<DifficultyLabel>(registry, "Brodix.DifficultyLabel");
    engine::RegisterComponent<LevelTimerView>(registry, "Brodix.LevelTimerView");
}

}  // namespace Brodix
