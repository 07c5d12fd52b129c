#pragma once
// The frame-rate counter: every frame it keeps the unscaled frame delta; once per
// updateInterval of real time (and in its very first frame) it takes the newest deltas up to
// the one that makes integrationPeriod seconds, forgets older ones, and shows their rate as
// "FPS={0}" (rounded half to even). An optional switch shows or hides the counter's label.
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"
#include "toolkit/DebugTools/Performance/Views/TextOrRichText.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"

#include <deque>

namespace KestruneTools::DebugTools {

class ShowFPS : public DebugItemPart {
public:
    float updateInterval = 1.0f;
    float integrationPeriod = 3.0f;
    TextOrRichText text;
    std::deque<float> dts;  // oldest first
    float updateTime = 0.0f;
    DebugToggle* fpsToggle = nullptr;
    DebugControl* showFPSParent = nullptr;

    int fps() const { return fps_; }
    float fpsFloat() const { return fpsFloat_; }

    void Awake(DebugPanelItemView& owner) override;
    void Start() override;
    void Update() override;
    // One frame of `unscaledDelta` seconds, at `now` seconds of real time.
    void Tick(float unscaledDelta, float now);

private:
    void ApplyToggle();
    int fps_ = 0;
    float fpsFloat_ = 0.0f;
};

}  // namespace KestruneTools::DebugTools
