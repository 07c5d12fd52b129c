#pragma once
// Curves through the points of a line, on the x/y plane (z is interpolated alongside).
#include <glm/vec3.hpp>

#include <vector>

namespace Line::Utils {

// An open Catmull-Rom curve through every point, `samplesPerSegment` points per segment (at
// least 1), ending exactly on the last point. Fewer than 3 points come back unchanged.
std::vector<glm::vec3> CatmullRom(const std::vector<glm::vec3>& points, int samplesPerSegment);
// The polyline resampled at a fixed step along its length, then each inner point averaged with
// its neighbours; the first and last points stay. A step <= 0 returns the points unchanged.
std::vector<glm::vec3> SmoothCurve(const std::vector<glm::vec3>& points, float step);

}  // namespace Line::Utils
