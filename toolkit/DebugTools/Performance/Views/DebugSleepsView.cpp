/*
 * Shows the current debug sleep in a label and lets a typed value replace it, with Show redrawing
 * the label after each accepted press.
 */
#include "toolkit/DebugTools/Performance/Views/DebugSleepsView.h"

#include "platform/base/Log.h"
#include "toolkit/DebugTools/Panel/DebugNumberText.h"
#include "toolkit/DebugTools/Performance/DebugSleeps.h"

#include <fmt/format.h>

namespace KestruneTools::DebugTools {

void DebugSleepsView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    curr = &owner.AddControl<DebugLabel>();
    input = &owner.AddControl<DebugInputField>("Sleep ms");
    input->numeric = true;
    set = &owner.AddControl<DebugButton>("Set sleep");
    set->onClick.Add([this] { OnSetPressed(); });
    Show();
}

void DebugSleepsView::Show() {
    if (curr) curr->text = fmt::format("sleep = {0}", DebugSleeps::sleepMS());
}

void DebugSleepsView::OnSetPressed() {
    int ms = 0;
    if (!input || !DebugNumberText::TryParseInt(input->value(), ms)) return;
    // Logged before the set, while sleepMS still returns the old value.
    engine::Log::Info("change sleep from {0} to {1}", DebugSleeps::sleepMS(), ms);
    DebugSleeps::SetSleepMS(ms);
    // The label reads the value back from DebugSleeps, so it shows what was stored even where that
    // differs from the typed number in the log.
    Show();
}

}  // namespace KestruneTools::DebugTools
