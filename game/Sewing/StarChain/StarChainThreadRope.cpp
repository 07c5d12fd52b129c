/*
 * Solves a rope with one walk from the tip while thread is paid out, and adds a walk from the
 * start once the tail is closed. A solve ends by storing the straight distance between the rope's
 * end points, and DecLength reads that value as its floor, so a shortening depends on the solve
 * before it.
 */
#include "game/Sewing/StarChain/StarChainThreadRope.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Sewing {

namespace {
constexpr float kEpsilon = 0.00001f;

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(b - a); }
}  // namespace

void StarChainThreadRope::SewingCorrect(std::optional<glm::vec3> newPos, std::optional<glm::vec3> startPos, bool) {
    // The base walks from the tip only when it is given no start.
    ThreadRope::SewingCorrect(newPos, std::nullopt, true);
    if (lastClosed && fixLastPoint && !isEndless && startPos) SewingCorrectBack(glm::vec2(startPos->x, startPos->y));
}

glm::vec3 StarChainThreadRope::ClosedTarget() const { return endHole ? *endHole : pen; }

void StarChainThreadRope::AfterSolve() {
    const auto& p = Points();
    SetPointsMaxLength(p.size() < 2 ? 0.0f : Distance(p.front(), p.back()));
}

void StarChainThreadRope::DecLength(float decValue) {
    if (!(decValue > 0.0f) || Points().empty()) return;
    float taken = decValue;
    bool reachesTight = false;
    if (fixMaxLength) {
        // A rope already shorter than its straight distance has no slack; a negative take
        // would create thread.
        const float slack = std::max(0.0f, LineLength() - PointsMaxLength());
        // With 3.0 of line over a floor of 2.5 the slack is 0.5: a value of 0.7 takes 0.5 and
        // reaches tight, while exactly 0.5 is taken whole and does not.
        taken = std::min(decValue, slack);
        reachesTight = slack < decValue;
    }
    SetCurrentLength(CurrentLength() - taken);

    std::vector<glm::vec3>& p = MutablePoints();
    float rest = taken;
    while (p.size() >= 3) {
        const float last = Distance(p[p.size() - 2], p.back());
        if (last > rest) break;
        p.pop_back();
        rest -= last;
    }
    // Taking 0.3 of 0.5 from three 0.2 segments drops one and leaves a rest of 0.1; the handler
    // gets 0.1 and 0.4, the 0.2 not taken plus the 0.2 dropped.
    RaiseDecreased(rest, decValue - rest);
    if (Points().size() < 2) return;  // a handler emptied the rope

    if (Points().size() > 2) {
        std::vector<glm::vec3>& q = MutablePoints();
        const std::size_t n = q.size();
        const glm::vec3 before = q[n - 2];
        const glm::vec3 d = q[n - 1] - before;
        const float len = glm::length(d);
        if (len > kEpsilon) q[n - 1] = before + d / len * std::max(0.0f, len - rest);
        // The tip walk measures the last segment before it moves the tip, so the shortened length
        // survives this solve.
        RecalcPoints();
    }
    if (reachesTight && !isTighten) BecomeTight();
}

}  // namespace Sewing
