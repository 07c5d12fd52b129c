/*
 * Makes the share button and the share dialog known to the type registry, both under one name
 * prefix.
 */
#include "toolkit/Services/Share/RegisterShareComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Services/Share/ShareButton.h"
#include "toolkit/Services/Share/ShareNativeWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::Share {

void RegisterShareComponents(reflect::Registry& reg) {
    // Comes first because ShareNativeWindow below names UI::NativeWindow, one of the window types,
    // as its base.
    UI::RegisterWindowComponents(reg);
    const std::string ns = "KestruneTools.Share.";
    engine::RegisterComponent<ShareButton>(reg, ns + "ShareButton").Method("OnSharePressed", &ShareButton::OnSharePressed);
    engine::RegisterComponent<ShareNativeWindow>(reg, ns + "ShareNativeWindow").Base<UI::NativeWindow>();
}

}  // namespace KestruneTools::Share
