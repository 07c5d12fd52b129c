#include "game/Sewing/Thread/ThreadRope.h"

#include "platform/base/Log.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Sewing {

namespace {

constexpr float kEpsilon = 0.00001f;
// Reserve no more than this many points up front; a longer rope (content error) still works,
// it just grows its storage as it pays out.
constexpr int kMaxReservedPoints = 1 << 16;

// Unit vector from a to b, zero when the two lie closer than kEpsilon.
glm::vec3 Direction(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    const float len = glm::length(d);
    return len < kEpsilon ? glm::vec3(0.0f) : d / len;
}

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(b - a); }

// (cos t, sin t) of the bearing t = atan2(to.y - from.y, to.x - from.x), without the trigonometry:
// the x/y direction from `from` to `to`, and (1, 0) when the two coincide (atan2(0, 0) = 0).
glm::vec2 Bearing(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec2 d(to.x - from.x, to.y - from.y);
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len > 0.0f ? d / len : glm::vec2(1.0f, 0.0f);
}

template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error("thread rope: {0} handler failed: {1}", what, e.what());
    } catch (...) {
        engine::Log::Error("thread rope: {0} handler failed", what);
    }
}

}  // namespace

void ThreadRope::Init(const glm::vec3& startHolePosition) {
    points_.push_back(glm::vec3(pen.x, pen.y, 0.0f));
    points_.push_back(glm::vec3(pen.x, pen.y, 0.0f));
    currentLength_ = LineLength();
    startHole = startHolePosition;
    // NaN or an absurd ratio becomes INT_MIN: such a rope is full at once instead of undefined.
    const std::int32_t segments = KestruneTools::Utils::FloatToInt(std::ceil(maxLength / sewingSegmentLength));
    segmentCount_ = (segments == INT_MIN || segments == INT_MAX) ? segments : segments + 1;
    if (segments == INT_MIN || !(sewingSegmentLength > 0.0f)) {
        engine::Log::Error("thread rope: bad length {0} or segment length {1}", maxLength, sewingSegmentLength);
    }
    points_.reserve(static_cast<size_t>(std::clamp(segmentCount_, 2, kMaxReservedPoints)));
}

void ThreadRope::SetEndPoint(std::optional<glm::vec3> endHolePosition) { endHole = endHolePosition; }

void ThreadRope::UpdatePointsMaxLength() {
    pointsMaxLength_ = (!withoutStartHole && startHole && endHole) ? Distance(*startHole, *endHole) : 0.0f;
}

void ThreadRope::Dispose() {
    lastClosed = true;
    manualRecalc = false;
}

void ThreadRope::UndoDispose() {
    lastClosed = false;
    isTighten = false;
    manualRecalc = true;
    movingOffsetMain_ = currentLength_;
    movingOffsetRemainder_ = 0.0f;
}

void ThreadRope::SetPoints(const std::vector<glm::vec3>& newPoints) {
    points_ = newPoints;
    currentLength_ = LineLength();
}

void ThreadRope::Update() {
    if (!manualRecalc) {
        RecalcPoints();
    }
}

void ThreadRope::RecalcPoints() {
    if (points_.empty()) {
        return;
    }
    const bool closed = IsClosed();
    const glm::vec3 target = closed ? ClosedTarget() : pen;

    if (!useMultipleRecalc) {
        SewingCorrect(target, startHole, false);
        CheckForAddPoint();
    } else {
        const glm::vec3 last = points_.back();
        const glm::vec2 delta(target.x - last.x, target.y - last.y);
        const float d = glm::length(delta);
        const glm::vec2 dir = d <= kEpsilon ? glm::vec2(0.0f) : delta / d;
        const std::int32_t steps = KestruneTools::Utils::FloatToInt(std::ceil(d / multipleRecalcValue));
        const int n = std::max(1, steps);
        for (int i = 0; i < n && !points_.empty(); ++i) {
            glm::vec3 stepTarget = target;
            if (!closed) {
                const float step = std::min(multipleRecalcValue, d - static_cast<float>(i) * multipleRecalcValue);
                const glm::vec3 tip = points_.back();
                stepTarget = glm::vec3(tip.x + dir.x * step, tip.y + dir.y * step, 0.0f);
            }
            SewingCorrect(stepTarget, startHole, false);
            CheckForAddPoint();
        }
    }
    AfterSolve();
}

glm::vec3 ThreadRope::ClosedTarget() const {
    if (!endHole) return pen;
    if (isTighten && startHole) {
        const glm::vec3& s = *startHole;
        return s + Direction(s, *endHole) * (Distance(s, *endHole) + tightPower);
    }
    return *endHole;
}

void ThreadRope::SewingCorrect(std::optional<glm::vec3> newPos, std::optional<glm::vec3> startPos, bool isSecondStep) {
    if (points_.size() < 2) {
        return;
    }
    std::vector<glm::vec3>& p = points_;
    const size_t k = p.size() - 1;
    float c = std::min(sewingSegmentLength, Distance(p[k - 1], p[k]));
    if (newPos) {
        p[k] = *newPos;
    }
    const size_t stop = lastClosed ? 0 : 1;
    for (size_t i = k; i-- > stop;) {
        const glm::vec2 a = Bearing(p[i + 1], p[i]);  // of the old p[i] from the new p[i + 1]
        const float next = i == 1 ? Distance(p[0], p[1]) : sewingSegmentLength;
        p[i] = glm::vec3(p[i + 1].x + c * a.x, p[i + 1].y + c * a.y, 0.0f);
        if (pointHook_) p[i] = OnPointPlaced(p[i + 1], p[i]);
        c = next;
    }

    if (!fixLastPoint || isEndless || !startPos) {
        return;
    }
    const glm::vec2 start(startPos->x, startPos->y);
    if (lastClosed) {
        SewingCorrectBack(start);
    } else if (!isSecondStep) {
        SewingCorrectBack(start);
        if (UsesSecondTipWalk()) SewingCorrect(newPos, startPos, true);
    }
}

void ThreadRope::SewingCorrectBack(const glm::vec2& pos) {
    if (points_.size() < 2) {
        return;
    }
    std::vector<glm::vec3>& p = points_;
    const size_t k = p.size() - 1;
    float c = std::min(sewingSegmentLength, Distance(p[1], p[0]));
    p[0] = glm::vec3(pos.x, pos.y, 0.0f);
    for (size_t i = 1; i <= k; ++i) {
        const glm::vec2 a = Bearing(p[i - 1], p[i]);
        const float next = i + 1 == k ? Distance(p[i], p[k]) : sewingSegmentLength;
        p[i] = glm::vec3(p[i - 1].x + c * a.x, p[i - 1].y + c * a.y, 0.0f);
        if (pointHook_) p[i] = OnPointPlaced(p[i - 1], p[i]);
        c = next;
    }
}

void ThreadRope::CheckForAddPoint() {
    if (points_.size() < 2 || lastClosed) {
        return;
    }
    const float m0 = movingOffsetMain_;
    const float r0 = movingOffsetRemainder_;
    glm::vec3 v = points_[1] - points_[0];
    movingOffsetRemainder_ = std::max(r0, glm::length(v));

    const bool capped = !isEndless && movingOffsetRemainder_ + m0 > maxLength;
    if (capped) {
        movingOffsetRemainder_ = maxLength - m0;
    }
    // The last of the thread: the tail slides to where the remaining length ends.
    const auto closeIfFull = [this] {
        if (static_cast<long long>(points_.size()) < segmentCount_ || isEndless) {
            return false;
        }
        lastClosed = true;
        points_[0] = points_[1] - Direction(points_[0], points_[1]) * movingOffsetRemainder_;
        return true;
    };
    if (capped || glm::length(v) >= sewingSegmentLength) {
        do {
            if (closeIfFull()) {
                break;
            }
            const glm::vec3 u = Direction(points_[0], points_[1]);
            points_.insert(points_.begin(), points_[0]);
            movingOffsetMain_ += sewingSegmentLength;
            movingOffsetRemainder_ -= sewingSegmentLength;
            points_[1] = points_[2] - u * sewingSegmentLength;
            v = points_[1] - points_[0];
        } while (sewingSegmentLength > 0.0f && glm::length(v) >= sewingSegmentLength);
        // A capped payout that filled the rope closes it now, not on the next solve: until
        // then its first segment would be longer than the thread left for it.
        if (capped && !lastClosed) {
            closeIfFull();
        }
    }

    const float delta = (movingOffsetMain_ + movingOffsetRemainder_) - (m0 + r0);
    currentLength_ += delta;
    if (delta > 0.0f) {
        RaiseIncreased(delta);
    }
}

bool ThreadRope::GetIsPulling() {
    if (IsClosed() || !fixLastPoint || !startHole) {
        return false;
    }
    const float dist = Distance(*startHole, pen);
    if (dist <= maxLength) {
        return false;
    }
    pullingDirection_ = Direction(*startHole, pen);
    pullingForce_ = dist - maxLength;
    return true;
}

void ThreadRope::DecLength(float decValue) {
    // NaN fails this test too: it would otherwise spread into every length of the seam.
    if (!(decValue > 0.0f) || points_.size() < 2) {
        return;
    }
    float taken = decValue;
    bool reachesTight = false;
    if (fixMaxLength) {
        // A rope already shorter than the straight distance between its holes has no slack:
        // it takes nothing and hands the whole amount on (a negative take would create thread).
        const float slack = std::max(0.0f, LineLength() - pointsMaxLength_);
        taken = std::min(decValue, slack);
        reachesTight = slack < decValue;
    }
    currentLength_ -= taken;

    if (withoutStartHole && points_.size() == 2 && taken > 0.0f) {
        // The loose tail is pulled out completely: no slack is left, so the stitch counts as
        // fully tight. Were it left slack, its joints would hold its parts where they stood and
        // stop every pull from reaching the stitches before it, and the level could not be won.
        points_.clear();
        if (!isTighten && endHole) {
            isTighten = true;
            RaiseFullTight();
        }
        return;
    }

    float rest = taken;
    while (points_.size() >= 3) {
        const float last = Distance(points_[points_.size() - 2], points_.back());
        if (last > rest) {
            break;
        }
        points_.pop_back();
        rest -= last;
    }
    RaiseDecreased(rest, decValue - taken);
    if (points_.size() < 2) {
        return;  // a handler emptied the rope
    }

    if (points_.size() > 2) {
        const size_t n = points_.size();
        const glm::vec3 before = points_[n - 2];
        const float len = Distance(before, points_[n - 1]);
        points_[n - 1] = before + Direction(before, points_[n - 1]) * (len - rest);
        RecalcPoints();
    }
    if (reachesTight && !isTighten) {
        BecomeTight();
    }
}

void ThreadRope::BecomeTight() {
    if (!endHole || points_.empty()) {
        return;  // only a closed rope can be tight
    }
    points_.back() = *endHole;
    isTighten = true;
    RaiseFullTight();
}

float ThreadRope::LineLength() {
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        sum += Distance(points_[i], points_[i + 1]);
    }
    actualLength_ = sum;
    return sum;
}

glm::vec3 ThreadRope::StartPoint() const { return points_.empty() ? glm::vec3(0.0f) : points_.front(); }
glm::vec3 ThreadRope::LastPoint() const { return points_.empty() ? glm::vec3(0.0f) : points_.back(); }

glm::vec2 ThreadRope::Rotate(const glm::vec2& v, float delta) {
    const float c = std::cos(delta);
    const float s = std::sin(delta);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool ThreadRope::IsMaxLength() const { return maxLength <= currentLength_ + kEpsilon; }

void ThreadRope::RaiseIncreased(float amount) {
    if (onIncreased) {
        Guarded("increase", [&] { onIncreased(*this, amount); });
    }
}

void ThreadRope::RaiseDecreased(float cut, float rest) {
    if (onDecreased) {
        Guarded("decrease", [&] { onDecreased(*this, cut, rest); });
    }
}

void ThreadRope::RaiseFullTight() {
    if (onFullTight) {
        Guarded("full tight", [&] { onFullTight(*this); });
    }
}

}  // namespace Sewing
