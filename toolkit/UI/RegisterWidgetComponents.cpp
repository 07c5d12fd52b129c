#include "toolkit/UI/RegisterWidgetComponents.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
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

namespace {
// The canvas UI layer's labels, selectables and event system, for a layer whose own list does
// not carry them yet; nothing is done once it does.
void RegisterUiWidgetsIfMissing(reflect::Registry& reg) {
    if (!engine::ComponentTypes::Find("ui.Label")) {
        reg.Enum<ui::FontStyle>("ui.FontStyle");
        reg.Enum<ui::HorizontalWrapMode>("ui.HorizontalWrapMode");
        reg.Enum<ui::VerticalWrapMode>("ui.VerticalWrapMode");
        engine::RegisterComponent<ui::Label>(reg, "ui.Label").Base<ui::Graphic>();
    }
    if (!engine::ComponentTypes::Find("ui.Button")) {
        reg.Enum<ui::Transition>("ui.Transition");
        reg.Struct<ui::ColorBlock>("ui.ColorBlock");
        reg.Struct<ui::SpriteState>("ui.SpriteState");
        reg.Struct<ui::AnimationTriggers>("ui.AnimationTriggers");
        reg.Class<ui::Selectable>("ui.Selectable").Abstract();
        engine::detail::CollectRefFieldTypes<ui::Selectable>();
        engine::RegisterComponent<ui::Button>(reg, "ui.Button").Base<ui::Selectable>();
    }
    if (!engine::ComponentTypes::Find("ui.Toggle")) {
        engine::RegisterComponent<ui::ToggleGroup>(reg, "ui.ToggleGroup");
        engine::RegisterComponent<ui::Toggle>(reg, "ui.Toggle").Base<ui::Selectable>();
    }
    if (!engine::ComponentTypes::Find("ui.EventSystem")) engine::RegisterComponent<ui::EventSystem>(reg, "ui.EventSystem");
}
}  // namespace

void RegisterWidgetComponents(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    RegisterUiWidgetsIfMissing(reg);

    const std::string ns = "KestruneTools.UI.";
    // The toggle view is abstract: its derived switches (here and in the game) carry its fields.
    reg.Class<ToggleView>(ns + "ToggleView").Abstract();
    engine::detail::CollectRefFieldTypes<ToggleView>();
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

    engine::RegisterComponent<BuildInfoView>(reg, "KestruneTools.BuildInfoView");
    reg.Class<WithLocalizationCallbackInRuntime>("KestruneTools.WithLocalizationCallbackInRuntime");
    engine::RegisterComponent<LanguageButton>(reg, "KestruneTools.LanguageButton")
        .Base<WithLocalizationCallbackInRuntime>();
    engine::RegisterComponent<SwitchLanguagesView>(reg, "KestruneTools.SwitchLanguagesView");
}

}  // namespace KestruneTools::UI
