#pragma once
// Gizmos are shapes the editor shows in its scene view. The desktop run has no editor, so
// these calls draw nothing; they keep call sites that mark positions for the editor building.
#include "platform/render/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace KestruneTools {

class GizmosUtils {
public:
    static void DrawSphere(const glm::vec3& /*pos*/, float /*radius*/, const render::Color& /*col*/) {}
    static void DrawCube(const glm::vec3& /*pos*/, const glm::vec3& /*size*/, const glm::quat& /*rotation*/,
                         const render::Color& /*col*/, bool /*wire*/ = false) {}
    static void DrawCube(const glm::vec3& /*pos*/, const glm::vec3& /*size*/, const render::Color& /*col*/,
                         bool /*wire*/ = false) {}
    static void DrawWireCube(const glm::vec3& /*pos*/, const glm::vec3& /*size*/, const render::Color& /*col*/) {}
    static void DrawLine(const glm::vec3& /*pt1*/, const glm::vec3& /*pt2*/, float /*width*/,
                         const render::Color& /*col*/) {}
};

}  // namespace KestruneTools
