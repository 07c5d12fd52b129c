/*
 * Registers the UI layer's components first and then the toolkit's own input components, each
 * under a fixed prefix plus its class name.
 */
#include "toolkit/Input/RegisterInputComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/Input/Joystick.h"
#include "toolkit/Input/TouchMovedRecently.h"
#include "toolkit/Input/TouchView.h"
#include "toolkit/Input/TouchesManager.h"
#include "toolkit/Input/TouchesView.h"
#include "toolkit/Input/UIUnderPos.h"

namespace KestruneTools {

void RegisterInputComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    // Prefix and name together are the key that templates use, so changing either string breaks
    // templates that still carry the old one.
    const std::string ns = "KestruneTools.";
    engine::RegisterComponent<TouchesManager>(reg, ns + "TouchesManager");
    engine::RegisterComponent<TouchesView>(reg, ns + "TouchesView");
    engine::RegisterComponent<TouchView>(reg, ns + "TouchView");
    engine::RegisterComponent<UIUnderPos>(reg, ns + "UIUnderPos");
    engine::RegisterComponent<TouchMovedRecently>(reg, ns + "TouchMovedRecently");
    engine::RegisterComponent<Joystick>(reg, ns + "Joystick");
}

}  // namespace KestruneTools
