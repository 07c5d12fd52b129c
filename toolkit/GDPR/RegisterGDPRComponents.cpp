/*
 * Registers the window system's components, then the consent window with Window as its base, and
 * the link view, which is registered without naming a base.
 */
#include "toolkit/GDPR/RegisterGDPRComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/GDPR/GDPRView.h"
#include "toolkit/GDPR/GDPRWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::UI {

void RegisterGDPRComponents(reflect::Registry& reg) {
    RegisterWindowComponents(reg);
    const std::string ns = "KestruneTools.UI.";
    engine::RegisterComponent<GDPRWindow>(reg, ns + "GDPRWindow").Base<Window>();
    engine::RegisterComponent<GDPRView>(reg, ns + "GDPRView");
}

}  // namespace KestruneTools::UI
