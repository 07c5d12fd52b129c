/*
 * Two ways to turn the raw points of a stroke into a smoother polyline. CatmullRom passes through
 * the given points and adds samples between them, while SmoothCurve walks the length at an even
 * step and then rounds the corners, so its inner points may leave the original ones. Both return a
 * new vector.
 */
#include "game/Line/LineCurves.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Line::Utils {

std::vector<glm::vec3> CatmullRom(const std::vector<glm::vec3>& points, int samplesPerSegment) {
    if (points.size() < 3) return points;
    const int samples = samplesPerSegment < 1 ? 1 : samplesPerSegment;
    std::vector<glm::vec3> out;
    out.reserve((points.size() - 1) * static_cast<std::size_t>(samples) + 1);
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // End segments use a mirrored neighbour, so the curve leaves and meets its ends straight.
        const glm::vec3 p1 = points[i];
        const glm::vec3 p2 = points[i + 1];
        const glm::vec3 p0 = i > 0 ? points[i - 1] : p1 * 2.0f - p2;
        const glm::vec3 p3 = i + 2 < n ? points[i + 2] : p2 * 2.0f - p1;
        // t stops short of 1, because a segment's end is the first sample of the next one; the
        // very last point is added after the loops. Four points with 5 samples give 3 * 5 + 1 = 16
        // points.
        for (int s = 0; s < samples; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(samples);
            const float t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    out.push_back(points.back());
    return out;
}

std::vector<glm::vec3> SmoothCurve(const std::vector<glm::vec3>& points, float step) {
    if (points.size() < 3 || !(step > 0.0f)) return points;
    std::vector<glm::vec3> resampled{points.front()};
    float carried = 0.0f;  // length walked since the last sample
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a = points[i], b = points[i + 1];
        const float len = glm::length(b - a);
        if (!(len > 0.0f)) continue;
        // The remainder of one segment counts towards the next. With step 2 and points at x = 0,
        // 3, 6, the first segment yields 2 and carries 1, so the second yields 4 and 6.
        float along = step - carried;
        while (along <= len) {
            resampled.push_back(a + (b - a) * (along / len));
            along += step;
        }
        carried = len - (along - step);
    }
    // The tolerance avoids a doubled end point when the last sample already landed there.
    if (glm::length(resampled.back() - points.back()) > 1e-6f) resampled.push_back(points.back());
    if (resampled.size() < 3) return resampled;
    std::vector<glm::vec3> out = resampled;
    // Reads from resampled and writes to out, so an averaged point does not feed into its
    // neighbour. Heights 0, 4, 0 turn the middle one into 2.
    for (std::size_t i = 1; i + 1 < resampled.size(); ++i)
        out[i] = (resampled[i - 1] + resampled[i] * 2.0f + resampled[i + 1]) * 0.25f;
    return out;
}

}  // namespace Line::Utils
