#pragma once
// Distances and projections in single precision. Degenerate lines (two equal points) and
// projections onto a zero vector give NaN components, as the arithmetic does.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace KestruneTools {

class GeometryUtils {
public:
    // The parameter of the projection of pt on the line: 0 at linePt1, 1 at linePt2.
    static float GetProjectionBarycentric(const glm::vec3& pt, const glm::vec3& linePt1, const glm::vec3& linePt2);
    static float CalcDistSqrToLine(const glm::vec3& pt, const glm::vec3& linePt1, const glm::vec3& linePt2);
    static float CalcDistSqrToSegment(const glm::vec3& pt, const glm::vec3& segmPt1, const glm::vec3& segmPt2);
    static glm::vec3 Project(const glm::vec3& vector, const glm::vec3& projectOn);
    // pt itself inside the rectangle, else where the line from the centre to pt leaves it.
    static glm::vec2 GetClosestPtFromPtToSquare(const glm::vec2& pt, const glm::vec2& squareCenter,
                                                const glm::vec2& squareSize);
};

}  // namespace KestruneTools
