/*
 * Maps a drawing speed to a segment length and a sample count by one linear factor t between 0 and
 * 1. The spine asks for both values on each update while smoothing is on.
 */
#include "game/Line/LinePainterSmoothener.h"

#include "game/Line/LineConfig.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace Line::Utils {

SmoothInfo LinePainterSmoothener::CalcSmoothParams(float smoothValue) {
    // LineConfig's own defaults when no config exists.
    struct Values {
        float minSegmentLength = 1, maxSegmentLength = 10, minSmooth = 5, maxSmooth = 10;
        float minSpeedForSmooth = 15, maxSpeedForSmooth = 100, speedStepForSmooth = 10;
    } c;
    if (const LineConfig* cfg = LineConfig::instance()) {
        c = {cfg->minSegmentLength, cfg->maxSegmentLength, cfg->minSmooth, cfg->maxSmooth,
             cfg->minSpeedForSmooth, cfg->maxSpeedForSmooth, cfg->speedStepForSmooth};
    }
    // With the defaults a value of 65 gives 50 / 10 / 10 = 0.5, so the segment length is 5.5 and
    // the smoothness 7.5, cut to 7. Values up to minSpeedForSmooth give t = 0 and thus the
    // minimums.
    float t = std::max(0.0f, smoothValue - c.minSpeedForSmooth) / c.speedStepForSmooth /
              (c.maxSpeedForSmooth / c.speedStepForSmooth);
    if (!(t >= 0.0f)) t = 0.0f;  // NaN from a zero step or range
    t = std::clamp(t, 0.0f, 1.0f);
    SmoothInfo info;
    info.segmentLength = c.minSegmentLength + (c.maxSegmentLength - c.minSegmentLength) * t;
    info.smooth = KestruneTools::Utils::FloatToInt(std::trunc(c.minSmooth + (c.maxSmooth - c.minSmooth) * t));
    return info;
}

}  // namespace Line::Utils
