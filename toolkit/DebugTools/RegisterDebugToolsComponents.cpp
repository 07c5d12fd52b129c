/*
 * Binds debug component types to the dotted text names under which the registry can create them.
 * One function does it all in a plain run of RegisterComponent calls, with no condition and no
 * result: the panel and its small components come first, then the views and the performance
 * components. The type comes from the template argument and the name from a literal, and nothing
 * here compares the two, so each line has to be kept right by hand. A new component needs its
 * header included above as well as a line below.
 */
#include "toolkit/DebugTools/RegisterDebugToolsComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/DebugTools/ChromaKey/ChromaKeyBackground.h"
#include "toolkit/DebugTools/ChromaKey/ChromaKeyDebugView.h"
#include "toolkit/DebugTools/ChromaKey/DisablableSceneObject.h"
#include "toolkit/DebugTools/Config/ConfigDebugView.h"
#include "toolkit/DebugTools/Config/ConfigEditorFromComponent.h"
#include "toolkit/DebugTools/Framework/GameRootDebugView.h"
#include "toolkit/DebugTools/Framework/GameTimeDebugView.h"
#include "toolkit/DebugTools/Framework/LocationsDebugView.h"
#include "toolkit/DebugTools/Framework/PlayerMoneyDebugView.h"
#include "toolkit/DebugTools/Framework/HapticsDebugView.h"
#include "toolkit/DebugTools/Framework/HardCurrencyDebugView.h"
#include "toolkit/DebugTools/Framework/PlayerLevelDebugView.h"
#include "toolkit/DebugTools/Framework/BonusDebugView.h"
#include "toolkit/DebugTools/Framework/TutorialDebugView.h"
#include "toolkit/DebugTools/Framework/ECSCommonDebugView.h"
#include "toolkit/DebugTools/Logs/LogsCapturer.h"
#include "toolkit/DebugTools/Logs/LogsDebugView.h"
#include "toolkit/DebugTools/Modules/AdsDebugView.h"
#include "toolkit/DebugTools/Modules/BuildModesDebugView.h"
#include "toolkit/DebugTools/Modules/IAPDebugView.h"
#include "toolkit/DebugTools/Modules/InternetDebugView.h"
#include "toolkit/DebugTools/Modules/LocalizationDebugView.h"
#include "toolkit/DebugTools/Modules/RateAppAdvancedDebugView.h"
#include "toolkit/DebugTools/Modules/ShareDebugView.h"
#include "toolkit/DebugTools/Modules/TouchesDebugView.h"
#include "toolkit/DebugTools/Modules/WindowsDebugView.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemHeader.h"
#include "toolkit/DebugTools/Panel/DebugPanelTabView.h"
#include "toolkit/DebugTools/Panel/DebugShowDeviceModel.h"
#include "toolkit/DebugTools/Panel/DebugStopTime.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"
#include "toolkit/DebugTools/Panel/PasswordView.h"
#include "toolkit/DebugTools/Panel/PlayPauseView.h"
#include "toolkit/DebugTools/Performance/CPUTimeMeasuringFirstComponent.h"
#include "toolkit/DebugTools/Performance/CPUTimeMeasuringLastComponent.h"
#include "toolkit/DebugTools/Performance/DebugSleeps.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"
#include "toolkit/DebugTools/Performance/PerformanceTemplate.h"
#include "toolkit/DebugTools/Performance/Views/PerformanceDebugView.h"
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateDebugView.h"
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateEditorDebug.h"
#include "toolkit/DebugTools/View/DebugPanelGui.h"

namespace KestruneTools {

// A name is the type's full namespace path with dots for the colons:
// DebugTools::ChromaKey::ChromaKeyDebugView inside KestruneTools becomes
// "KestruneTools.DebugTools.ChromaKey.ChromaKeyDebugView". Since creation goes by this text, a
// class can be renamed in C++ without touching data that names it, as long as the literal stays.
// Changing the literal cuts off any data that still holds the old name.
void RegisterDebugToolsComponents(reflect::Registry& registry) {
    using engine::RegisterComponent;
    RegisterComponent<DebugPanel>(registry, "KestruneTools.DebugPanel");
    // The drawing component finds its DebugPanel with GetComponent on its own object, so the two
    // belong on the same scene object; without the panel beside it, it builds no picture.
    RegisterComponent<DebugPanelGui>(registry, "KestruneTools.DebugPanelGui");
    RegisterComponent<PasswordView>(registry, "KestruneTools.PasswordView");
    // The literal repeats the spelling of the class, and data has to use exactly this text. The
    // component is looked up on the panel's debugMenuParent object; where it is absent, the page
    // is drawn unturned at the size of the screen.
    RegisterComponent<LanscapeDebugPanelView>(registry, "KestruneTools.LanscapeDebugPanelView");
    RegisterComponent<DebugPanelTabView>(registry, "KestruneTools.DebugPanelTabView");
    // In a listed page this may sit on an object with or without a DebugPanelItemView beside it:
    // the header text is drawn first, then the item if there is one.
    RegisterComponent<DebugPanelItemHeader>(registry, "KestruneTools.DebugPanelItemHeader");
    RegisterComponent<PlayPauseView>(registry, "KestruneTools.PlayPauseView");
    RegisterComponent<DebugStopTime>(registry, "KestruneTools.DebugStopTime");
    RegisterComponent<DebugShowDeviceModel>(registry, "KestruneTools.DebugShowDeviceModel");
    RegisterComponent<ConfigEditorFromComponent>(registry, "KestruneTools.ConfigEditorFromComponent");
    RegisterComponent<LogsCapturer>(registry, "KestruneTools.LogsCapturer");

    RegisterComponent<ConfigDebugView>(registry, "KestruneTools.ConfigDebugView");
    RegisterComponent<LogsDebugView>(registry, "KestruneTools.LogsDebugView");
    RegisterComponent<BuildModesDebugView>(registry, "KestruneTools.BuildModesDebugView");
    RegisterComponent<TouchesDebugView>(registry, "KestruneTools.TouchesDebugView");
    RegisterComponent<InternetDebugView>(registry, "KestruneTools.InternetDebugView");
    RegisterComponent<WindowsDebugView>(registry, "KestruneTools.WindowsDebugView");
    RegisterComponent<ShareDebugView>(registry, "KestruneTools.ShareDebugView");
    RegisterComponent<RateAppAdvancedDebugView>(registry, "KestruneTools.RateAppAdvancedDebugView");
    RegisterComponent<LocalizationDebugView>(registry, "KestruneTools.LocalizationDebugView");
    RegisterComponent<IAPDebugView>(registry, "KestruneTools.IAPDebugView");
    RegisterComponent<AdsDebugView>(registry, "KestruneTools.AdsDebugView");

    // From here the types come from the nested DebugTools namespace, which adds one more part to
    // their names.
    RegisterComponent<DebugTools::PerformanceBudgetManager>(registry, "KestruneTools.DebugTools.PerformanceBudgetManager");
    RegisterComponent<DebugTools::CPUTimeMeasuringFirstComponent>(registry, "KestruneTools.DebugTools.CPUTimeMeasuringFirstComponent");
    RegisterComponent<DebugTools::CPUTimeMeasuringLastComponent>(registry, "KestruneTools.DebugTools.CPUTimeMeasuringLastComponent");
    RegisterComponent<DebugTools::PerformanceTemplate>(registry, "KestruneTools.DebugTools.PerformanceTemplate");
    RegisterComponent<DebugTools::DebugSleeps>(registry, "KestruneTools.DebugTools.DebugSleeps");
    RegisterComponent<DebugTools::TargetFrameRateEditorDebug>(registry, "KestruneTools.DebugTools.TargetFrameRateEditorDebug");
    RegisterComponent<DebugTools::PerformanceDebugView>(registry, "KestruneTools.DebugTools.PerformanceDebugView");
    // Only the view as a whole is created by name. Its rows, such as TargetFrameRateView and
    // VSyncView, are members held by value that come into being with it, so they have no lines
    // here.
    RegisterComponent<DebugTools::TargetFrameRateDebugView>(registry, "KestruneTools.DebugTools.TargetFrameRateDebugView");
    // The header lies in the ChromaKey folder, but the class belongs directly to DebugTools, so
    // its name has no ChromaKey part, unlike the next two.
    RegisterComponent<DebugTools::DisablableSceneObject>(registry, "KestruneTools.DebugTools.DisablableSceneObject");
    RegisterComponent<DebugTools::ChromaKey::ChromaKeyBackground>(registry, "KestruneTools.DebugTools.ChromaKey.ChromaKeyBackground");
    RegisterComponent<DebugTools::ChromaKey::ChromaKeyDebugView>(registry, "KestruneTools.DebugTools.ChromaKey.ChromaKeyDebugView");
    // Back to types directly in KestruneTools: their names have no DebugTools part, though their
    // headers lie under that folder. The namespace decides the name, not the path.
    RegisterComponent<GameRootDebugView>(registry, "KestruneTools.GameRootDebugView");
    RegisterComponent<GameTimeDebugView>(registry, "KestruneTools.GameTimeDebugView");
    RegisterComponent<LocationsDebugView>(registry, "KestruneTools.LocationsDebugView");
    RegisterComponent<PlayerMoneyDebugView>(registry, "KestruneTools.PlayerMoneyDebugView");
    RegisterComponent<HapticsDebugView>(registry, "KestruneTools.HapticsDebugView");
    RegisterComponent<HardCurrencyDebugView>(registry, "KestruneTools.HardCurrencyDebugView");
    RegisterComponent<PlayerLevelDebugView>(registry, "KestruneTools.PlayerLevelDebugView");
    RegisterComponent<BonusDebugView>(registry, "KestruneTools.BonusDebugView");
    RegisterComponent<TutorialDebugView>(registry, "KestruneTools.TutorialDebugView");
    RegisterComponent<ECSCommonDebugView>(registry, "KestruneTools.ECSCommonDebugView");
}

}  // namespace KestruneTools
