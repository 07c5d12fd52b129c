/*
 * Enters the toolkit's widget classes into the reflection registry, after the platform's own UI
 * components. Each class gets a string name, and derived classes are linked to the base whose
 * fields they share.
 */
#include "toolkit/UI/RegisterWidgetComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Animator.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Widgets/Toggle.h"
#include "toolkit/UI/BuildInfoView.h"
#include "toolkit/UI/DisablableLayoutElement.h"
#include "toolkit/UI/FillParentRect.h"
#include "toolkit/UI/FillParentRectAlways.h"
#include "toolkit/UI/HapticSettingsView.h"
#include "toolkit/UI/InfoNotificationView.h"
#include "toolkit/UI/InternetProgressView.h"
#include "toolkit/UI/KRTButton.h"
#include "toolkit/UI/LanguageButton.h"
#include "toolkit/UI/MultiplierButtonView.h"
#include "toolkit/UI/NestedLayoutsUpdater.h"
#include "toolkit/UI/RadioButtons.h"
#include "toolkit/UI/SwitchLanguagesView.h"
#include "toolkit/UI/TabView.h"
#include "toolkit/UI/ToggleView.h"

namespace KestruneTools::UI {

void RegisterWidgetComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);

    // The registered name is a plain string, separate from the C++ identifier: the prefix and
    // "TabView" give "KestruneTools.UI.TabView". Renaming a class in code therefore leaves its
    // registered name as it was until the string is edited too.
    const std::string ns = "KestruneTools.UI.";
    // The toggle view is abstract: its derived switches (here and in the game) carry its fields.
    reg.Class<ToggleView>(ns + "ToggleView").Abstract();
    // ToggleView does not go through RegisterComponent, so the types its reference fields point to
    // are collected by this separate call.
    engine::detail::CollectRefFieldTypes<ToggleView>();
    // Base links the switch to ToggleView, registered above; HapticSettingsView describes no
    // fields of its own.
    engine::RegisterComponent<HapticSettingsView>(reg, ns + "HapticSettingsView").Base<ToggleView>();
    engine::RegisterComponent<KRTButton>(reg, ns + "KRTButton");
    engine::RegisterComponent<RadioButtons>(reg, ns + "RadioButtons");
    engine::RegisterComponent<TabView>(reg, ns + "TabView");
    engine::RegisterComponent<FillParentRect>(reg, ns + "FillParentRect");
    engine::RegisterComponent<FillParentRectAlways>(reg, ns + "FillParentRectAlways");
    engine::RegisterComponent<DisablableLayoutElement>(reg, ns + "DisablableLayoutElement");
    engine::RegisterComponent<MultiplierButtonView>(reg, ns + "MultiplierButtonView");
    engine::RegisterComponent<InternetProgressView>(reg, ns + "InternetProgressView");
    engine::RegisterComponent<NestedLayoutsUpdater>(reg, ns + "NestedLayoutsUpdater");
    engine::RegisterComponent<InfoNotificationView>(reg, ns + "InfoNotificationView");

    // The names from here on have no "UI." part, so they are written out in full instead of using
    // ns.
    engine::RegisterComponent<BuildInfoView>(reg, "KestruneTools.BuildInfoView");
    // Entered as a plain class, not as a component, ahead of LanguageButton, which names it as its
    // base.
    reg.Class<WithLocalizationCallbackInRuntime>("KestruneTools.WithLocalizationCallbackInRuntime");
    engine::RegisterComponent<LanguageButton>(reg, "KestruneTools.LanguageButton")
        .Base<WithLocalizationCallbackInRuntime>();
    engine::RegisterComponent<SwitchLanguagesView>(reg, "KestruneTools.SwitchLanguagesView");
}

}  // namespace KestruneTools::UI
