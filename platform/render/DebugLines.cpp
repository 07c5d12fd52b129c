/*
 * Keeps the debug lines and their width in one state that the static methods share. Add stamps
 * each line with its end time, Collect copies the lines into a draw list without removing them,
 * and Expire has to follow the frame, or lines of zero duration would be drawn again.
 */
#include "platform/render/DebugLines.h"

#include "platform/engine/Time/Time.h"
#include "platform/render/DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace render {

namespace {

struct State {
    std::vector<DebugLine> lines;
    double lastSweep = 0.0;
    float width = 0.02f;
};

State& S() {
    static State s;
    return s;
}

// A line of zero duration ends at the very time it was added: the inclusive form removes it, while
// the exclusive form keeps it as long as the clock reads the same.
void DropBefore(double now, bool inclusive) {
    auto& lines = S().lines;
    std::erase_if(lines, [&](const DebugLine& l) { return inclusive ? l.expiresAt <= now : l.expiresAt < now; });
}

}  // namespace

void DebugLines::Add(const glm::vec3& start, const glm::vec3& end, const Color& color, float duration) {
    if (!(duration > 0.0f)) duration = 0.0f;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Sweeps at most once per clock value, so adding many lines in one frame does not scan the
    // list each time.
    if (now != S().lastSweep) {
        DropBefore(now, false);
        S().lastSweep = now;
    }
    S().lines.push_back({start, end, color, duration, now + static_cast<double>(duration)});
}

const std::vector<DebugLine>& DebugLines::lines() { return S().lines; }

void DebugLines::Clear() { S().lines.clear(); }

void DebugLines::Collect(DrawList& list) {
    for (const DebugLine& l : S().lines) {
        LineStyle style;
        style.widthMultiplier = S().width;
        style.tint = l.color;
        list.AddLine({l.start, l.end}, style, INT_MAX);
    }
}

void DebugLines::Expire(double now) { DropBefore(now, true); }

float DebugLines::width() { return S().width; }

void DebugLines::SetWidth(float width) {
    if (std::isfinite(width) && width > 0.0f) S().width = width;
}

}  // namespace render
