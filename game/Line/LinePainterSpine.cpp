/*
 * Grows a polyline behind the moving pen. The last point is a loose tail that sits on the pen, and
 * the points before it are fixed at segmentLength intervals. Each Update first adds points,
 * measures and trims the line, then rebuilds the smooth points from the result, so the order of
 * the two steps matters. Nothing happens until Init has placed the first two points.
 */
#include "game/Line/LinePainterSpine.h"

#include "game/Line/LineConfig.h"
#include "game/Line/LineCurves.h"
#include "game/Line/LinePainterSmoothener.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Line {

namespace {
float Dist2(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(b - a)); }
}  // namespace

void LinePainterSpine::Init() {
    // The first copy is the fixed start, the second the tail that CheckForAddPoint moves with the
    // pen.
    AddPoint(glm::vec2(GetPosition()));
    AddPoint(glm::vec2(GetPosition()));
}

void LinePainterSpine::Update() {
    CheckForAddPoint();
    UpdateGeometry();
}

void LinePainterSpine::CheckForAddPoint() {
    if (points.empty()) return;
    if (UseSmoothPoints) {
        // With smoothing on, the computed value overwrites segmentLength, whatever the scene had
        // set.
        smoothInfo = Utils::LinePainterSmoothener::CalcSmoothParams(GetSmoothValue());
        segmentLength = smoothInfo.segmentLength;
    }
    const glm::vec3 pen = GetPosition();
    if (points.size() >= 2 && segmentLength > 0.0f) {
        // Measures from the last fixed point, not from the tail. Each pass pins the tail one
        // segmentLength further and adds a new tail, so a fast move leaves no long gap: with
        // length 1 and a pen jumping from 0 to 2.5, points are fixed at 1 and 2 and the tail ends
        // at 2.5. A segmentLength of 0 would never end the loop, hence the check above.
        while (Dist2(points[points.size() - 2], pen) >= segmentLength) {
            const glm::vec3 q = points[points.size() - 2];
            const glm::vec2 dir = glm::normalize(glm::vec2(pen - q));
            points.back() = glm::vec3(glm::vec2(q) + dir * segmentLength, 0.0f);
            AddPoint(glm::vec2(points.back()));
        }
    }
    if (points.size() >= 2) {
        points.back() = glm::vec3(pen.x, pen.y, 0.0f);
        // CorrectLength compares the stored length, so it has to be measured again after the tail
        // has moved.
        CalcLength();
        if (!isEndless) CorrectLength();
    }
}

void LinePainterSpine::CalcLength() {
    float sum = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) sum += Dist2(points[i - 1], points[i]);
    SetCurrentLength(sum);
}

void LinePainterSpine::CorrectLength() {
    if (points.size() < 2 || !(CurrentLength() > maxLength)) return;
    float sum = 0.0f;
    // Walks from the pen back to the start, so the oldest part is what gets cut. With maxLength 2
    // and points at 0, 1, 2, 2.5, the sum is 1.5 when the first segment is reached, and its older
    // end moves from 0 to 0.5.
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        const glm::vec3 newer = points[i];
        const glm::vec3 older = points[i - 1];
        const float len = Dist2(older, newer);
        if (sum + len >= maxLength) {
            // A segment of zero length has no direction to shorten along, so its older point
            // stays.
            if (len > 0.0f) {
                const glm::vec2 dir = glm::vec2(newer - older) / len;
                points[i - 1] = glm::vec3(glm::vec2(newer) - dir * (maxLength - sum), 0.0f);
            }
            // Drops what lies before the shortened segment; its older end becomes the new start.
            points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(i - 1));
            break;
        }
        sum += len;
    }
    CalcLength();
}

glm::vec3 LinePainterSpine::GetPosition() const { return transform().position(); }

void LinePainterSpine::Reset() { points.clear(); }

void LinePainterSpine::AddPoint(glm::vec2 point) {
    points.emplace_back(point.x, point.y, 0.0f);
    CalcLength();
}

std::vector<glm::vec3> LinePainterSpine::CalcSmoothPoints(int smoothValue) {
    // A missing config means type 1, and any value other than 0 or 2 also ends at Catmull-Rom.
    const int type = LineConfig::instance() ? LineConfig::instance()->smoothType : 1;
    if (type == 0) return points;
    // The fixed step makes this type ignore smoothValue.
    if (type == 2) return Utils::SmoothCurve(points, 0.15f);
    return Utils::CatmullRom(points, smoothValue);
}

void LinePainterSpine::UpdateGeometry() {
    if (UseSmoothPoints) smoothPoints = CalcSmoothPoints(smoothInfo.smooth);
}

std::vector<glm::vec2> LinePainterSpine::PointsArray2() const {
    std::vector<glm::vec2> out;
    out.reserve(points.size());
    for (const auto& p : points) out.emplace_back(p);
    return out;
}

std::vector<glm::vec2> LinePainterSpine::SmoothPointsArray2() const {
    std::vector<glm::vec2> out;
    out.reserve(smoothPoints.size());
    for (const auto& p : smoothPoints) out.emplace_back(p);
    return out;
}

glm::vec2 LinePainterSpine::GetClosestPoint(glm::vec2 point) const {
    // Falls back to the raw points while no smooth ones have been built yet.
    const std::vector<glm::vec3>& line = UseSmoothPoints && !smoothPoints.empty() ? smoothPoints : points;
    if (line.empty()) return glm::vec2(0.0f);
    glm::vec2 best(line.front());
    float bestD = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const glm::vec2 a(line[i]);
        // The last point is paired with itself, so a line of a single point still gets a distance;
        // its zero length gives t = 0 below.
        const glm::vec2 b(i + 1 < line.size() ? line[i + 1] : line[i]);
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Projects the point onto the segment and clamps to its ends. For a segment from 0 to 4 on
        // x, a point at x = 6 gives 1.5, clamped to 1, so the end at 4 is taken.
        const float t = len2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec2 c = a + ab * t;
        const float d = glm::length(point - c);
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

}  // namespace Line
