#pragma once
// The math of one camera: where it stands, how it projects, and the pixel viewport it draws to.
//
// World space: x right, y up, z away from the viewer. A camera with no rotation looks along +z,
// so for a camera at z = -10 looking at the plane z = 0, points with negative z lie in front of
// that plane (nearer the camera).
//
// Screen space is in pixels with the origin at the bottom-left of the render target and y
// growing upwards. The z of a screen point is the distance in world units in front of the
// camera, measured along its forward axis. The drawing code turns y into SDL's top-down rows
// only when it hands vertices to SDL.
#include "platform/render/Ray.h"

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace render {

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;  // from the bottom of the target
    float width = 0.0f;
    float height = 0.0f;
};

struct CameraView {
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    PixelRect viewport{0.0f, 0.0f, 540.0f, 960.0f};
    // The layers whose objects it draws: bit k stands for layer k (all by default).
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

    float Aspect() const;
    glm::vec3 Forward() const;

    // World to eye space as GL expects it (right-handed, looking down -z).
    glm::mat4 ViewMatrix() const;
    // Eye space to clip space, depth -1..1.
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Clip-space point to screen pixels (y up) and the camera depth given by the clip w.
    glm::vec3 ClipToScreen(const glm::vec4& clip) const;

    // Distance of a world point in front of the camera along its forward axis.
    float Depth(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // screen.z is the distance in front of the camera at which to place the point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the near plane through a screen point (screen z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
};

}  // namespace render
