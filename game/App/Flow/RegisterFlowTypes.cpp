/*
 * Registers the flow's component types under the text names that templates use, after the groups
 * of types from the game UI, boot and level code. A single guard covers the whole sequence, so
 * calling the function again changes nothing.
 */
#include "game/App/Flow/RegisterFlowTypes.h"

#include "game/App/Boot/RegisterBootTypes.h"
#include "game/App/Flow/BrodixClosetWindow.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/CollectorStar.h"
#include "game/App/Flow/LevelNameID.h"
#include "game/App/Flow/LoadingIcon.h"
#include "game/App/Flow/MainFaider.h"
#include "game/App/Flow/PointerDownTransfer.h"
#include "game/App/Flow/SimpleTutorial.h"
#include "game/App/Level/DifficultyLabel.h"
#include "game/App/Level/RegisterLevelTypes.h"
#include "game/App/Level/UISpark.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "game/App/UI/RegisterGameUiTypes.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterFlowTypes(reflect::Registry& registry) {
    // BrodixWindows is the first type this function itself registers, so finding it means an
    // earlier call got this far. The check depends on the same text as the registration below:
    // change one without the other and a second call would register everything again.
    if (engine::ComponentTypes::Find("Brodix.UI.BrodixWindows")) return;
    UI::RegisterGameUiTypes(registry);
    RegisterBootTypes(registry);
    RegisterLevelTypes(registry);
    engine::RegisterComponent<UI::BrodixWindows>(registry, "Brodix.UI.BrodixWindows").Base<KestruneTools::UI::Windows>();
    // The method names are plain text, separate from the C++ identifiers. Renaming a function
    // leaves the text as it was, while changing the text breaks whatever refers to the method by
    // that name.
    engine::RegisterComponent<UI::BrodixMainMenuWindow>(registry, "Brodix.UI.BrodixMainMenuWindow")
        .Base<UI::Viv3AWindow>()
        .Method("OnPlayPressed", &UI::BrodixMainMenuWindow::OnPlayPressed)
        .Method("OnSkinsButtonPressed", &UI::BrodixMainMenuWindow::OnSkinsButtonPressed);
    engine::RegisterComponent<UI::PlayPointerDown>(registry, "Brodix.UI.PlayPointerDown");
    engine::RegisterComponent<UI::BrodixClosetWindow>(registry, "Brodix.UI.BrodixClosetWindow")
        .Base<UI::Viv3AWindow>()
        .Method("OnSkinsButtonPressed", &UI::BrodixClosetWindow::OnSkinsButtonPressed);
    engine::RegisterComponent<UI::SimpleTutorial>(registry, "Brodix.UI.SimpleTutorial");
    engine::RegisterComponent<UI::MainFaider>(registry, "Brodix.UI.MainFaider");
    engine::RegisterComponent<UI::LevelNameID>(registry, "Brodix.UI.LevelNameID");
    engine::RegisterComponent<UI::LoadingIcon>(registry, "Brodix.UI.LoadingIcon");
    engine::RegisterComponent<UI::CollectorStar>(registry, "Brodix.UI.CollectorStar");
    engine::RegisterComponent<UI::PointerDownTransfer>(registry, "Brodix.UI.PointerDownTransfer");
}

}  // namespace Brodix
