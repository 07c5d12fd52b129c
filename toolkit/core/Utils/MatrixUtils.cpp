/*
 * Reads position, scale and rotation straight from the columns of a matrix, each method working
 * alone on its argument.
 */
#include "toolkit/core/Utils/MatrixUtils.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace KestruneTools {

glm::vec3 MatrixUtils::ExtractPosition(const glm::mat4& matrix) {
    return {matrix[3][0], matrix[3][1], matrix[3][2]};
}

glm::vec3 MatrixUtils::ExtractScale(const glm::mat4& matrix) {
    auto columnLength = [&](int c) {
        const glm::vec4& v = matrix[c];
        return std::sqrt(((v.x * v.x + v.y * v.y) + v.z * v.z) + v.w * v.w);
    };
    return {columnLength(0), columnLength(1), columnLength(2)};
}

glm::quat MatrixUtils::ExtractRotation(const glm::mat4& matrix) {
    const glm::vec3 forward = glm::normalize(glm::vec3(matrix[2]));
    // Crossing column 1 with forward leaves column 0 and any shear out of the result. Columns 1
    // and 2 must not be zero or parallel, or normalize divides by zero.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(matrix[1]), forward));
    const glm::vec3 up = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, up, forward));
}

}  // namespace KestruneTools
