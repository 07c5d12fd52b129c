/*
 * Ties the input field to the stored delay in both directions.
 */
#include "toolkit/DebugTools/Modules/InternetDebugView.h"

#include "toolkit/DebugTools/Panel/DebugNumberText.h"
#include "toolkit/core/Settings/KRTSettings.h"

namespace KestruneTools {

void InternetDebugView::AwakePlaying() {
    input = &AddControl<DebugInputField>("Simulated delay, s");
    input->numeric = true;
    input->onValueChanged.Add([](const std::string& text) {
        float v = 0.0f;
        // The setting changes only after a successful parse: typing 1.5 stores 1, 1 and 1.5 in
        // turn.
        if (DebugNumberText::TryParseFloat(text, v)) KRTSettings::instance().simulatedInternetDelay = v;
    });
}

void InternetDebugView::OnEnablePlaying() {
    DebugPanelItemView::OnEnablePlaying();
    // SetText raises no onValueChanged, so showing the item does not store the value again.
    if (input) input->SetText(DebugNumberText::Format(KRTSettings::instance().simulatedInternetDelay));
}

}  // namespace KestruneTools
