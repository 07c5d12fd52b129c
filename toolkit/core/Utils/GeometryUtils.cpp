/*
 * Line and segment distances rest on one parameter: GetProjectionBarycentric computes it, then the
 * nearest point is rebuilt from it and measured against pt. Results stay squared, so compare them
 * with squared limits.
 */
#include "toolkit/core/Utils/GeometryUtils.h"

#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools {

float GeometryUtils::GetProjectionBarycentric(const glm::vec3& pt, const glm::vec3& linePt1, const glm::vec3& linePt2) {
    const glm::vec3 d = linePt2 - linePt1;
    return Utils::Dot(pt - linePt1, d) / Utils::Dot(d, d);
}

float GeometryUtils::CalcDistSqrToLine(const glm::vec3& pt, const glm::vec3& linePt1, const glm::vec3& linePt2) {
    const float t = GetProjectionBarycentric(pt, linePt1, linePt2);
    return Utils::SqrLength(linePt1 + (linePt2 - linePt1) * t - pt);
}

float GeometryUtils::CalcDistSqrToSegment(const glm::vec3& pt, const glm::vec3& segmPt1, const glm::vec3& segmPt2) {
    // Clamping moves a projection beyond either end to that end point; t = 1.4 measures to
    // segmPt2.
    const float t = std::clamp(GetProjectionBarycentric(pt, segmPt1, segmPt2), 0.0f, 1.0f);
    return Utils::SqrLength(segmPt1 + (segmPt2 - segmPt1) * t - pt);
}

glm::vec3 GeometryUtils::Project(const glm::vec3& vector, const glm::vec3& projectOn) {
    return projectOn * Utils::Dot(vector, projectOn) / Utils::Dot(projectOn, projectOn);
}

glm::vec2 GeometryUtils::GetClosestPtFromPtToSquare(const glm::vec2& pt, const glm::vec2& squareCenter,
                                                    const glm::vec2& squareSize) {
    float k = 1.0f;
    // A zero offset on an axis gives infinity or NaN here, so that axis sets no limit. Size (4, 2)
    // and offset (4, 1) give kx = 0.5, ky = 1 and the result offset (2, 0.5).
    const float kx = (squareSize.x / 2.0f) / std::fabs(pt.x - squareCenter.x);
    const float ky = (squareSize.y / 2.0f) / std::fabs(pt.y - squareCenter.y);
    if (std::isfinite(kx)) {
        k = std::min(k, kx);
    }
    if (std::isfinite(ky)) {
        k = std::min(k, ky);
    }
    return squareCenter + (pt - squareCenter) * k;
}

}  // namespace KestruneTools
