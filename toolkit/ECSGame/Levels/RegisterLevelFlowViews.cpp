/*
 * Makes the level-flow components known to the reflection registry under fixed string names, with
 * their bases and the methods that can be called by name. The location, skin and money views are
 * registered first, then the skins window gets its way back to the menu, then the classes of this
 * namespace follow, base windows ahead of the windows derived from them.
 */
#include "toolkit/ECSGame/Levels/RegisterLevelFlowViews.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/Levels/CoreGameView.h"
#include "toolkit/ECSGame/Levels/GainedRewardView.h"
#include "toolkit/ECSGame/Levels/LoseLevelWindow.h"
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"
#include "toolkit/ECSGame/Levels/PointerDownTrigger.h"
#include "toolkit/ECSGame/Levels/RewardProgressWindow.h"
#include "toolkit/ECSGame/Levels/StarView.h"
#include "toolkit/ECSGame/Levels/UnlockProgressSkinWindow.h"
#include "toolkit/ECSGame/Levels/WinLevelWindow.h"
#include "toolkit/ECSGame/Locations/RegisterLocationViews.h"
#include "toolkit/ECSGame/Money/RegisterMoneyViews.h"
#include "toolkit/ECSGame/Skins/RegisterSkinViews.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"

namespace KestruneTools::ECSGame::Levels {

namespace {
// Drops the window pointer that Show returns, which gives SetReturnToMenu a plain function without
// a result.
void ReturnToMainMenu() { MainMenuWindow::Show(); }
}  // namespace

void RegisterLevelFlowViews(reflect::Registry& reg) {
    RegisterLocationViews(reg);
    RegisterSkinViews(reg);
    Player::Money::RegisterMoneyViews(reg);
    SkinsWindow::SetReturnToMenu(&ReturnToMainMenu);

    // The names are string literals, so renaming a C++ class does not change its registered name;
    // a template that uses a name depends on the exact text.
    const std::string ns = "KestruneTools.ECSGame.Levels.";
    engine::RegisterComponent<PointerDownTrigger>(reg, ns + "PointerDownTrigger");
    engine::RegisterComponent<MainMenuWindow>(reg, ns + "MainMenuWindow")
        .Base<UI::Window>()
        .Method("OnPlayPressed", &MainMenuWindow::OnPlayPressed);
    // Abstract, as only derived windows are meant to be created. It goes through reg.Class instead
    // of RegisterComponent, so the types of its Ref fields are collected by the separate call
    // below.
    reg.Class<EndLevelWindow>(ns + "EndLevelWindow").Base<UI::Window>().Abstract();
    engine::detail::CollectRefFieldTypes<EndLevelWindow>();
    // OnRestartLevelPressed is virtual, so the base member pointer still reaches an override in
    // the derived window.
    engine::RegisterComponent<LoseLevelWindow>(reg, ns + "LoseLevelWindow")
        .Base<EndLevelWindow>()
        .Method("OnRestartLevelPressed", &EndLevelWindow::OnRestartLevelPressed)
        .Method("OnContinueAdWatched", &LoseLevelWindow::OnContinueAdWatched);
    engine::RegisterComponent<WinLevelWindow>(reg, ns + "WinLevelWindow")
        .Base<EndLevelWindow>()
        .Method("NextPressed", &WinLevelWindow::NextPressed)
        .Method("OnRestartLevelPressed", &EndLevelWindow::OnRestartLevelPressed);
    engine::RegisterComponent<GainedRewardView>(reg, ns + "GainedRewardView");
    engine::RegisterComponent<StarView>(reg, ns + "StarView");
    // This name has no "Levels." part, unlike the others here, so `ns` must not be used for it.
    engine::RegisterComponent<CoreGameView>(reg, "KestruneTools.ECSGame.CoreGameView");
    // A nested type is joined to its outer class with "+", not with a dot.
    reg.Enum<RewardProgressWindow::AdType>(ns + "RewardProgressWindow+AdType");
    engine::RegisterComponent<RewardProgressWindow>(reg, ns + "RewardProgressWindow")
        .Base<EndLevelWindow>()
        .Method("OnNextLevelPressed", &RewardProgressWindow::OnNextLevelPressed)
        .Method("OnMultiplyRewardPressed", &RewardProgressWindow::OnMultiplyRewardPressed);
    engine::RegisterComponent<UnlockProgressSkinWindow>(reg, ns + "UnlockProgressSkinWindow")
        .Base<UI::Window>()
        .Method("OnAdWatched", &UnlockProgressSkinWindow::OnAdWatched);
}

}  // namespace KestruneTools::ECSGame::Levels
