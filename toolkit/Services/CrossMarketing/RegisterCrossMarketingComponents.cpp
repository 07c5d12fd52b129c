/*
 * Adds CrossMarketingView to a reflection registry under its full type name, after the UI
 * components, whose button, label and image types the view's references name.
 */
#include "toolkit/Services/CrossMarketing/RegisterCrossMarketingComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/Services/CrossMarketing/CrossMarketingView.h"

namespace KestruneTools::CrossMarketing {

void RegisterCrossMarketingComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    engine::RegisterComponent<CrossMarketingView>(reg, "KestruneTools.CrossMarketing.CrossMarketingView");
}

}  // namespace KestruneTools::CrossMarketing
