/*
 * Builds a label, a number field and a button, and turns a press into a new engine frame rate. The
 * label is a snapshot: Show rewrites it on awake, on enable and after a press, so a change made
 * elsewhere appears at the next of these.
 */
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/DebugTools/Panel/DebugNumberText.h"

#include <algorithm>
#include <fmt/format.h>

namespace KestruneTools::DebugTools {

void TargetFrameRateView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    curr = &owner.AddControl<DebugLabel>();
    input = &owner.AddControl<DebugInputField>("Frame rate");
    input->numeric = true;
    set = &owner.AddControl<DebugButton>("Set frame rate");
    set->onClick.Add([this] { OnSetPressed(); });
    Show();
}

void TargetFrameRateView::Show() {
    if (curr) curr->text = fmt::format("TgtFrameRate = {0}", engine::Application::targetFrameRate());
}

void TargetFrameRateView::OnSetPressed() {
    int fps = 0;
    if (!input || !DebugNumberText::TryParseInt(input->value(), fps)) return;
    // Only positive numbers are bounded: 5 becomes 10 and 5000 becomes 1000, while 0 and -3 go to
    // the engine as typed.
    if (fps > 0) {
        const int bounded = std::clamp(fps, kMinFrameRate, kMaxFrameRate);
        if (bounded != fps)
            engine::Log::Error("target frame rate {0} is outside {1}..{2}; using {3}", fps, kMinFrameRate, kMaxFrameRate, bounded);
        fps = bounded;
    }
    // Logged before the set, while the engine still returns the old rate.
    engine::Log::Info("change targetFrameRate from {0} to {1}", engine::Application::targetFrameRate(), fps);
    engine::Application::SetTargetFrameRate(fps);
    Show();
}

}  // namespace KestruneTools::DebugTools
