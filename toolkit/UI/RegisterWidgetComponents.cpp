#include "toolkit/UI/RegisterWidgetComponents.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/UI/BuildInfoView.h"
#include "toolkit/UI/DisablableLayoutElement.h"
#include "toolkit/UI/FillParentRect.h"
#include "toolkit/UI/FillParentRectAlways.h"
#include "toolkit/UI/InfoNotificationView.h"
#include "toolkit/UI/InternetProgressView.h"
#include "toolkit/UI/NestedLayoutsUpdater.h"

namespace KestruneTools::UI {

void RegisterWidgetComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);

    const std::string ns = "KestruneTools.UI.";
    engine::RegisterComponent<FillParentRect>(reg, ns + "FillParentRect");
    engine::RegisterComponent<FillParentRectAlways>(reg, ns + "FillParentRectAlways");
    engine::RegisterComponent<DisablableLayoutElement>(reg, ns + "DisablableLayoutElement");
    engine::RegisterComponent<NestedLayoutsUpdater>(reg, ns + "NestedLayoutsUpdater");
    engine::RegisterComponent<InternetProgressView>(reg, ns + "InternetProgressView");
    engine::RegisterComponent<InfoNotificationView>(reg, ns + "InfoNotificationView");

    engine::RegisterComponent<BuildInfoView>(reg, "KestruneTools.BuildInfoView");
}

}  // namespace KestruneTools::UI
