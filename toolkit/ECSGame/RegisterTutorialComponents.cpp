/*
 * Registers the tutorial components with the type registry under their dotted names. The canvas UI
 * components go in first, and each RegisterComponent call then ties one C++ class to the string by
 * which it is known.
 */
#include "toolkit/ECSGame/RegisterTutorialComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/ECSGame/Highlighter.h"
#include "toolkit/ECSGame/TutorialAssistantView.h"
#include "toolkit/ECSGame/TutorialButton.h"

namespace KestruneTools::ECSGame::Tutorial {

void RegisterTutorialComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    const std::string ns = "KestruneTools.ECSGame.Tutorial.";
    engine::RegisterComponent<TutorialButton>(reg, ns + "TutorialButton");
    engine::RegisterComponent<Highlighter>(reg, ns + "Highlighter");
    engine::RegisterComponent<TutorialAssistantView>(reg, ns + "TutorialAssistantView");
}

}  // namespace KestruneTools::ECSGame::Tutorial
