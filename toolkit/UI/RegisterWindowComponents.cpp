/*
 * Enters the window system's types into a type registry under text names, so that templates and
 * button bindings can reach them as strings. The public function works in three stages on the
 * registry it is given: the canvas UI types, then the label and button types from a file-local
 * helper, then the window types. Among the window types a base is entered ahead of the types built
 * on it, so Window precedes the two dialogs and NativeWindow precedes the two native windows.
 */
#include "toolkit/UI/RegisterWindowComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/ButtonCall.h"
#include "toolkit/UI/MessageWindow.h"
#include "toolkit/UI/MessageWindowCustomization.h"
#include "toolkit/UI/NativeWindow.h"
#include "toolkit/UI/OpenWindowButton.h"
#include "toolkit/UI/RestorePurchasesNativeWindow.h"
#include "toolkit/UI/SpendMoneyNativeWindow.h"
#include "toolkit/UI/Window.h"
#include "toolkit/UI/WindowCustomization.h"
#include "toolkit/UI/Windows.h"
#include "toolkit/UI/YesNoWindow.h"

namespace KestruneTools::UI {
namespace {

// The labels and buttons the dialog templates carry; the canvas UI registration does not list
// them yet (registering a type again under the same name changes nothing).
void RegisterWidgetsOfTheDialogs(reflect::Registry& reg) {
    reg.Enum<ui::FontStyle>("ui.FontStyle");
    reg.Enum<ui::HorizontalWrapMode>("ui.HorizontalWrapMode");
    reg.Enum<ui::VerticalWrapMode>("ui.VerticalWrapMode");
    // Label names ui::Graphic as its base, which this helper does not enter itself; the caller
    // runs the canvas UI registration before it.
    engine::RegisterComponent<ui::Label>(reg, "ui.Label").Base<ui::Graphic>();
    reg.Enum<ui::Transition>("ui.Transition");
    reg.Struct<ui::ColorBlock>("ui.ColorBlock");
    reg.Struct<ui::SpriteState>("ui.SpriteState");
    reg.Struct<ui::AnimationTriggers>("ui.AnimationTriggers");
    // Entered as a plain class and not as a component, so that Button can name it as its base.
    reg.Class<ui::Selectable>("ui.Selectable");
    engine::RegisterComponent<ui::Button>(reg, "ui.Button").Base<ui::Selectable>();
}

}  // namespace

void RegisterWindowComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    RegisterWidgetsOfTheDialogs(reg);

    // The trailing dot belongs to the prefix: ns + "Window" gives "KestruneTools.UI.Window".
    // Templates refer to these strings, so a C++ class can be renamed freely but its string has to
    // stay.
    const std::string ns = "KestruneTools.UI.";
    engine::RegisterComponent<ButtonCall>(reg, ns + "ButtonCall");

    reg.Enum<WindowOrientation>(ns + "WindowOrientation");
    engine::RegisterComponent<Window>(reg, ns + "Window").Method("OnClosePressed", &Window::OnClosePressed);
    engine::RegisterComponent<Windows>(reg, ns + "Windows");
    engine::RegisterComponent<MessageWindow>(reg, ns + "MessageWindow").Base<Window>();
    // Only the two answers are added here; OnClosePressed is entered on Window and not repeated.
    engine::RegisterComponent<YesNoWindow>(reg, ns + "YesNoWindow")
        .Base<Window>()
        .Method("OnYesPressed", &YesNoWindow::OnYesPressed)
        .Method("OnNoPressed", &YesNoWindow::OnNoPressed);
    reg.Class<WindowCustomization>(ns + "WindowCustomization").Abstract();
    engine::RegisterComponent<MessageWindowCustomization>(reg, ns + "MessageWindowCustomization")
        .Base<WindowCustomization>();
    engine::RegisterComponent<OpenWindowButton>(reg, ns + "OpenWindowButton").Method("Open", &OpenWindowButton::Open);
    engine::RegisterComponent<NativeWindow>(reg, ns + "NativeWindow")
        .Method("OnClosePressed", &NativeWindow::OnClosePressed)
        .Method("Close", &NativeWindow::Close);
    engine::RegisterComponent<SpendMoneyNativeWindow>(reg, ns + "SpendMoneyNativeWindow")
        .Base<NativeWindow>()
        .Method("OnOkSuccessPressed", &SpendMoneyNativeWindow::OnOkSuccessPressed);
    engine::RegisterComponent<RestorePurchasesNativeWindow>(reg, ns + "RestorePurchasesNativeWindow").Base<NativeWindow>();
}

}  // namespace KestruneTools::UI
