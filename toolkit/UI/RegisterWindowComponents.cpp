#include "toolkit/UI/RegisterWindowComponents.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/UI/MessageWindow.h"
#include "toolkit/UI/MessageWindowCustomization.h"
#include "toolkit/UI/Window.h"
#include "toolkit/UI/WindowCustomization.h"
#include "toolkit/UI/Windows.h"
#include "toolkit/UI/YesNoWindow.h"

namespace KestruneTools::UI {

void RegisterWindowComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    const std::string ns = "KestruneTools.UI.";

    reg.Enum<WindowOrientation>(ns + "WindowOrientation");
    engine::RegisterComponent<Window>(reg, ns + "Window").Method("OnClosePressed", &Window::OnClosePressed);
    engine::RegisterComponent<Windows>(reg, ns + "Windows");
    engine::RegisterComponent<MessageWindow>(reg, ns + "MessageWindow").Base<Window>();
    engine::RegisterComponent<YesNoWindow>(reg, ns + "YesNoWindow")
        .Base<Window>()
        .Method("OnYesPressed", &YesNoWindow::OnYesPressed)
        .Method("OnNoPressed", &YesNoWindow::OnNoPressed);
    reg.Class<WindowCustomization>(ns + "WindowCustomization").Abstract();
    engine::RegisterComponent<MessageWindowCustomization>(reg, ns + "MessageWindowCustomization")
        .Base<WindowCustomization>();
}

}  // namespace KestruneTools::UI
