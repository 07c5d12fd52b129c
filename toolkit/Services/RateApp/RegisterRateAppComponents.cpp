/*
 * Makes the rating button and the rating prompt known to the type registry, after the window
 * components that the prompt's base comes from.
 */
#include "toolkit/Services/RateApp/RegisterRateAppComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Services/RateApp/RateAppButton.h"
#include "toolkit/Services/RateApp/RateAppNativeWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools {

void RegisterRateAppComponents(reflect::Registry& reg) {
    UI::RegisterWindowComponents(reg);
    // The method is registered under a string, so renaming it in C++ does not change the
    // registered name.
    engine::RegisterComponent<RateAppButton>(reg, "KestruneTools.RateAppButton")
        .Method("OnRatePressed", &RateAppButton::OnRatePressed);
    engine::RegisterComponent<UI::RateAppNativeWindow>(reg, "KestruneTools.UI.RateAppNativeWindow").Base<UI::NativeWindow>();
}

}  // namespace KestruneTools
