/*
 * Builds the counter's switch and label in Awake, then feeds every frame's delta from the engine
 * clock through Update into Tick, which works out the rate. The label is reached by two pointers:
 * showFPSParent for visibility and text for the writing.
 */
#include "toolkit/DebugTools/Performance/Views/ShowFPS.h"

#include "platform/engine/Time/Time.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <fmt/format.h>

namespace KestruneTools::DebugTools {

void ShowFPS::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    fpsToggle = &owner.AddControl<DebugToggle>("Show FPS");
    fpsToggle->SetIsOnWithoutNotify(true);
    DebugLabel& label = owner.AddControl<DebugLabel>("FPS=0");
    label.emphasis = true;
    text._text = &label;
    showFPSParent = &label;
    fpsToggle->onValueChanged.Add([this](bool) { ApplyToggle(); });
}

void ShowFPS::Start() { ApplyToggle(); }

void ShowFPS::ApplyToggle() {
    if (fpsToggle && showFPSParent) showFPSParent->visible = fpsToggle->isOn();
}

void ShowFPS::Update() { Tick(engine::Time::unscaledDeltaTime(), engine::Time::realtimeSinceStartup()); }

void ShowFPS::Tick(float unscaledDelta, float now) {
    dts.push_back(unscaledDelta);
    if (now < updateTime) return;
    updateTime = now + updateInterval;
    float sum = 0.0f;
    std::size_t taken = 0;
    // The delta that reaches the period still counts. With deltas of 0.8 s and a period of 3, the
    // sum goes 0.8, 1.6, 2.4, 3.2, so four are taken and the rate is 4 / 3.2 = 1.25, shown as 1.
    for (auto it = dts.rbegin(); it != dts.rend() && sum < integrationPeriod; ++it) {
        sum += *it;
        ++taken;
    }
    dts.erase(dts.begin(), dts.end() - static_cast<std::ptrdiff_t>(taken));
    // Deltas that are all zero give a rate of 0 instead of a division by zero.
    fpsFloat_ = sum > 0.0f ? static_cast<float>(taken) / sum : 0.0f;
    fps_ = Utils::RoundToInt(fpsFloat_);
    if (text.isSet()) text.SetText(fmt::format("FPS={0}", fps_));
}

}  // namespace KestruneTools::DebugTools
