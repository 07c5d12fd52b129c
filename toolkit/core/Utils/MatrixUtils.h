#pragma once
// Decomposition of a 4x4 transformation matrix (glm is column-major: m[c][r] is row r,
// column c).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace KestruneTools {

class MatrixUtils {
public:
    static glm::vec3 ExtractPosition(const glm::mat4& matrix);
    // Lengths of the first three columns over all four rows.
    static glm::vec3 ExtractScale(const glm::mat4& matrix);
    // The rotation whose forward (+Z) is column 2 and whose up (+Y) is column 1.
    static glm::quat ExtractRotation(const glm::mat4& matrix);
};

}  // namespace KestruneTools
