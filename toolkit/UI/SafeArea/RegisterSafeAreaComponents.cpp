/*
 * Enters the five safe-area components into a type registry under their full dotted names, once
 * the canvas UI types are in.
 */
#include "toolkit/UI/SafeArea/RegisterSafeAreaComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/UI/SafeArea/NotchRect.h"
#include "toolkit/UI/SafeArea/OrientationFromRect.h"
#include "toolkit/UI/SafeArea/SafeRect.h"
#include "toolkit/UI/SafeArea/ScaleDownToFitInParent.h"
#include "toolkit/UI/SafeArea/TopShiftForNotch.h"

namespace KestruneTools::UI {

void RegisterSafeAreaComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    // Templates find a component by this string, so it must stay the same even if the C++ class is
    // renamed or moved. A new safe-area component needs its own line here before a template can
    // carry it.
    engine::RegisterComponent<SafeRect>(reg, "KestruneTools.UI.SafeRect");
    engine::RegisterComponent<NotchRect>(reg, "KestruneTools.UI.NotchRect");
    engine::RegisterComponent<TopShiftForNotch>(reg, "KestruneTools.UI.TopShiftForNotch");
    engine::RegisterComponent<OrientationFromRect>(reg, "KestruneTools.UI.OrientationFromRect");
    engine::RegisterComponent<ScaleDownToFitInParent>(reg, "KestruneTools.UI.ScaleDownToFitInParent");
}

}  // namespace KestruneTools::UI
